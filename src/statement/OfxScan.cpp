/*
 * Walks each line's tags in order, recording the first line of a few elements and a few values as
 * written. Two flags mark whether a tag lies inside a <STMTTRN> or a <LEDGERBAL>, so DTPOSTED and
 * TRNAMT are taken only inside a transaction, and BALAMT and DTASOF only inside the ledger
 * balance. A value is what follows its tag's '>' up to the next '<' on the same line, trimmed.
 */
#include "statement/OfxScan.h"

#include "common/TextFile.h"

namespace {

// Compares without case, so <stmttrn> counts as <STMTTRN>.
bool is(QStringView tag, const char16_t* name) {
    return tag.compare(QStringView(name), Qt::CaseInsensitive) == 0;
}

} // namespace

OfxScan scanOfx(const QByteArray& bytes) {
    OfxScan scan;
    TextFile::Lines lines(bytes);
    int lineNo = 0;
    bool inTransaction = false;
    bool inLedger = false;
    bool firstLine = true;
    while (const std::optional<QStringView> text = lines.next()) {
        ++lineNo;
        if (firstLine) {
            scan.xml = text->trimmed().startsWith(u"<?xml", Qt::CaseInsensitive);
            // firstLine stays true across blank lines, so xml is decided by the first line with
            // text.
            firstLine = text->trimmed().isEmpty();
        }
        if (scan.nulLine == 0 && text->contains(QChar(0))) {
            scan.nulLine = lineNo;
        }
        qsizetype at = text->indexOf(QLatin1Char('<'));
        while (at >= 0) {
            const qsizetype close = text->indexOf(QLatin1Char('>'), at + 1);
            // A '<' with no '>' after it on the same line ends that line's scan.
            if (close < 0) {
                break;
            }
            const QStringView tag = text->sliced(at + 1, close - at - 1).trimmed();
            qsizetype next = text->indexOf(QLatin1Char('<'), close + 1);
            const QStringView value =
                text->sliced(close + 1, (next < 0 ? text->size() : next) - close - 1).trimmed();
            if (is(tag, u"OFX") && scan.ofxLine == 0) {
                scan.ofxLine = lineNo;
            } else if (is(tag, u"STMTTRN")) {
                // Later DTPOSTED and TRNAMT fill this entry, and back() always has one since
                // inTransaction is only set here.
                scan.transactions.push_back({lineNo, QString(), QString()});
                inTransaction = true;
            } else if (is(tag, u"/STMTTRN")) {
                inTransaction = false;
            } else if (inTransaction && is(tag, u"DTPOSTED")) {
                scan.transactions.back().posted = value.toString();
            } else if (inTransaction && is(tag, u"TRNAMT")) {
                scan.transactions.back().amount = value.toString();
            } else if (is(tag, u"INVSTMTRS") && scan.investmentLine == 0) {
                scan.investmentLine = lineNo;
            } else if (is(tag, u"DTSTART") && scan.start.isEmpty()) {
                scan.start = value.toString();
            } else if (is(tag, u"LEDGERBAL")) {
                inLedger = true;
            } else if (is(tag, u"/LEDGERBAL")) {
                inLedger = false;
            } else if (inLedger && is(tag, u"BALAMT") && scan.ledger.isEmpty()) {
                scan.ledger = value.toString();
            } else if (inLedger && is(tag, u"DTASOF") && scan.ledgerDate.isEmpty()) {
                scan.ledgerDate = value.toString();
            } else if (is(tag, u"/BANKTRANLIST")) {
                inTransaction = false;
            }
            at = next;
        }
    }
    scan.lines = lineNo;
    return scan;
}
