/*
 * Reads a QIF export into PendingLines, then resolves the lines and hands them to finishStatement.
 * Lines starting with ! go to header, which sets the section. Inside a Transactions section each
 * line's first character is a field code for field, which fills m_open until a ^, the next header
 * or the end of the file calls close to check and queue the transaction. Only one account section
 * is accepted, and list sections are passed over. The first error stops reading with its line. For
 * a resolve failure, fieldText scans the bytes again for the text to quote.
 */
#include "statement/QifStatement.h"

#include "common/TextFile.h"
#include "statement/PendingLines.h"
#include "statement/StatementFinish.h"

#include <QCoreApplication>

namespace {

// None lasts until the first header. Lines in AccountList and OtherList are ignored, because read
// parses fields only in Transactions and complains only in None.
enum class Section { None, Transactions, AccountList, OtherList };

// The lists a QIF file may carry beside the transactions; nothing in them is
// a transaction.
bool isList(QStringView type) {
    // Compared without case, so "!Type:cat" is a list as much as "!Type:Cat".
    for (const char16_t* list : {u"Cat", u"Class", u"Memorized", u"Prices", u"Security"}) {
        if (type.compare(QStringView(list), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

// Holds references to the bytes and the options, so it must not outlive them.
class QifReader {
public:
    QifReader(const QByteArray& bytes, const StatementOptions& options)
        : m_bytes(bytes), m_options(options) {}

    StatementRead read();

private:
    // One transaction's fields, gathered until its ^ line.
    struct Open {
        int line = 0; // the first line of the transaction; 0 before it starts
        bool dated = false;
        PendingLine pending;
        // The T and U amounts, kept apart because close takes T whenever both are present.
        AmountReading t;
        AmountReading u;
        QString payee;
        QString memo;
    };

    QString header(QStringView text, int lineNo);
    StatementError field(QChar code, QStringView value, int lineNo);
    StatementError close();
    // The text of a transaction's first line of one of the codes, for a message.
    QString fieldText(int line, QStringView codes) const;

    const QByteArray& m_bytes;
    const StatementOptions& m_options;
    Section m_section = Section::None;
    // The line of the account's !Type header; 0 means none was seen, and read then refuses the
    // file.
    int m_typeLine = 0;
    // Set only when a transaction is queued, so a repeated !Type:Bank before any transaction just
    // moves m_typeLine.
    bool m_transactionsSeen = false;
    Open m_open;
    PendingLines m_pending;
};

// Gives an empty string when the header is accepted, else the reason to refuse the file.
QString QifReader::header(QStringView text, int lineNo) {
    if (text.startsWith(u"!Type:", Qt::CaseInsensitive)) {
        // sliced(6) skips the six characters of "!Type:".
        const QStringView type = text.sliced(6).trimmed();
        const bool account = type.compare(u"Bank", Qt::CaseInsensitive) == 0 ||
                             type.compare(u"Oth L", Qt::CaseInsensitive) == 0;
        if (account) {
            // A second account header is refused only after transactions have been queued under
            // the first.
            if (m_transactionsSeen) {
                return QCoreApplication::translate(
                           "QifStatement", "a second account's transactions start here (the first "
                                           "start at line %1): the file mixes two accounts. Export "
                                           "each account to a file of its own.")
                    .arg(m_typeLine);
            }
            m_section = Section::Transactions;
            m_typeLine = lineNo;
            return QString();
        }
        if (isList(type)) {
            m_section = Section::OtherList;
            return QString();
        }
        // Any other type, such as "!Type:Invst", refuses the whole file rather than being skipped.
        return QCoreApplication::translate(
                   "QifStatement", "\"%1\" is not a bank or loan account; the statement must be of "
                                   "!Type:Bank or !Type:Oth L.")
            .arg(text);
    }
    // Matches any header that begins with "!Account", and everything up to the next header is then
    // ignored.
    if (text.startsWith(u"!Account", Qt::CaseInsensitive)) {
        m_section = Section::AccountList;
        return QString();
    }
    // Accepted but leaves the section as it was, so the lines after it are read as before.
    if (text.startsWith(u"!Option:", Qt::CaseInsensitive) ||
        text.startsWith(u"!Clear:", Qt::CaseInsensitive)) {
        return QString();
    }
    return QCoreApplication::translate("QifStatement", "\"%1\" is not a QIF header line.")
        .arg(text);
}

StatementError QifReader::field(QChar code, QStringView value, int lineNo) {
    // The first field after a close starts a transaction and records its line for the messages.
    if (m_open.line == 0) {
        m_open.line = lineNo;
    }
    switch (code.unicode()) {
    case 'D':
        // A second D means the previous transaction lacked its ^, which would otherwise merge two
        // transactions into one.
        if (m_open.dated) {
            return {lineNo, QCoreApplication::translate(
                                "QifStatement",
                                "a second date in one transaction (the transaction from line "
                                "%1 has no ^ line to end it).")
                                .arg(m_open.line)};
        }
        // With no configured format the order is left open; the date only has to read one way or
        // the other here, and the vote chooses later.
        m_open.pending.date = m_options.dateFormat.isEmpty()
                                  ? WrittenDate::read(value)
                                  : WrittenDate::read(value, m_options.dateFormat);
        if (!m_open.pending.date.readsAs(DateOrder::DayFirst) &&
            !m_open.pending.date.readsAs(DateOrder::MonthFirst)) {
            return {
                lineNo,
                QCoreApplication::translate("QifStatement", "\"%1\" is not a date.").arg(value)};
        }
        m_open.dated = true;
        return {};
    case 'T':
    case 'U': {
        const AmountReading reading = readAmount(value);
        // A T or U with nothing after the code.
        if (reading.empty) {
            return {lineNo, QCoreApplication::translate("QifStatement", "the amount is missing.")};
        }
        // Neither decimal mark gives a number, as with "abc".
        if (!reading.point && !reading.comma) {
            return {
                lineNo,
                QCoreApplication::translate("QifStatement", "\"%1\" is not an amount.").arg(value)};
        }
        (code == QLatin1Char('T') ? m_open.t : m_open.u) = reading;
        return {};
    }
    case 'P':
        m_open.payee = value.trimmed().toString();
        return {};
    case 'M':
        m_open.memo = value.trimmed().toString();
        return {};
    case '^':
        return close();
    default: // number, cleared, category, address, splits: nothing the check needs
        return {};
    }
}

// Ends the open transaction; a lone ^ ends nothing.
StatementError QifReader::close() {
    // m_open is reset before the checks, so nothing of a refused transaction is left behind.
    Open open = std::exchange(m_open, Open());
    // A transaction made only of ignored codes, such as "N101" then "^", is dropped without
    // complaint.
    const bool onlyEnd =
        !open.dated && open.t.empty && open.u.empty && open.payee.isEmpty() && open.memo.isEmpty();
    if (open.line == 0 || onlyEnd) {
        return {};
    }
    if (!open.dated) {
        return {open.line, QCoreApplication::translate("QifStatement",
                                                       "the transaction has no date (no D line).")};
    }
    if (open.t.empty && open.u.empty) {
        return {open.line, QCoreApplication::translate("QifStatement",
                                                       "the amount is missing (no T or U line).")};
    }
    // Checked before adding, so at most kMaxStatementLines transactions are ever queued.
    if (m_pending.size() >= size_t(kMaxStatementLines)) {
        return {open.line,
                QCoreApplication::translate("QifStatement",
                                            "the file holds more than %1 transactions, more than "
                                            "any statement; export a shorter period.")
                    .arg(kMaxStatementLines)};
    }
    PendingLine& pending = open.pending;
    pending.line = open.line;
    // T wins over U when both are present.
    pending.amount = open.t.empty ? open.u : open.t;
    pending.description = open.payee;
    // The memo follows the payee after a space unless the two are equal: P "Interest" and M "May"
    // give "Interest May"; P and M both "Interest" give "Interest".
    if (!open.memo.isEmpty() && open.memo != open.payee) {
        pending.description +=
            (pending.description.isEmpty() ? QString() : QStringLiteral(" ")) + open.memo;
    }
    m_transactionsSeen = true;
    m_pending.add(std::move(pending));
    return {};
}

// Scans the bytes again from the start, skipping to the transaction's first line, and returns the
// value of its first line whose code is in codes; it stops at the transaction's ^, so it never
// reaches the next transaction, and gives an empty string when nothing matches.
QString QifReader::fieldText(int line, QStringView codes) const {
    TextFile::Lines lines(m_bytes);
    int lineNo = 0;
    while (const std::optional<QStringView> text = lines.next()) {
        ++lineNo;
        const QStringView trimmed = text->trimmed();
        if (lineNo < line || trimmed.isEmpty()) {
            continue;
        }
        if (trimmed.front() == QLatin1Char('^')) {
            break;
        }
        if (codes.contains(trimmed.front())) {
            return trimmed.sliced(1).trimmed().toString();
        }
    }
    return QString();
}

StatementRead QifReader::read() {
    // '^' ends a transaction, so room is reserved per transaction rather than per text line.
    m_pending.expect(m_bytes, '^');
    TextFile::Lines lines(m_bytes);
    int lineNo = 0;
    bool any = false;
    while (const std::optional<QStringView> text = lines.next()) {
        ++lineNo;
        // A NUL anywhere in a line refuses the file before the line is trimmed or parsed.
        if (text->contains(QChar(0))) {
            return StatementRead::refused(lineNo, nulReason());
        }
        const QStringView line = text->trimmed();
        if (line.isEmpty()) {
            continue;
        }
        any = true;
        StatementError error;
        // A header first closes any open transaction, so one that lacks its ^ before the next
        // section is still queued; an error from close takes precedence over the header.
        if (line.front() == QLatin1Char('!')) {
            error = close();
            if (error.reason.isEmpty()) {
                error = {lineNo, header(line, lineNo)};
            }
        } else if (m_section == Section::Transactions) {
            error = field(line.front(), line.sliced(1), lineNo);
        } else if (m_section == Section::None) {
            error = {lineNo, QCoreApplication::translate(
                                 "QifStatement", "a transaction line before the !Type:Bank or "
                                                 "!Type:Oth L line.")};
        }
        if (!error.reason.isEmpty()) {
            return {std::nullopt, error};
        }
    }
    if (!any) {
        return StatementRead::refused(
            0, QCoreApplication::translate("QifStatement", "The file is empty."));
    }
    // The last transaction may end with the file instead of a ^ line.
    if (const StatementError error = close(); !error.reason.isEmpty()) {
        return {std::nullopt, error};
    }
    if (m_typeLine == 0) {
        return StatementRead::refused(
            0, QCoreApplication::translate("QifStatement",
                                           "The file has no !Type:Bank or !Type:Oth L line."));
    }
    PendingLines::Resolved resolved = m_pending.resolve();
    if (resolved.failure) {
        const PendingLines::Failure& failure = *resolved.failure;
        // A date failure quotes the D line, any other failure the first T or U line.
        const bool date = failure.field == PendingLines::Failure::Field::Date;
        return StatementRead::refused(
            failure.line, failureReason(failure, fieldText(failure.line, date ? u"D" : u"TU")));
    }
    FinishRequest request;
    request.statement.format = StatementFormat::Qif;
    request.statement.lines = std::move(resolved.lines);
    request.account = m_options.account;
    request.pattern = m_options.interest;
    request.interestSource =
        QCoreApplication::translate("QifStatement",
                                    "no payee or memo matches the interest pattern \"%1\"")
            .arg(m_options.interest.text());
    return finishStatement(std::move(request));
}

} // namespace

// Builds the reader and reads once, so its references to bytes and options last only for this
// call.
StatementRead readQifStatement(const QByteArray& bytes, const StatementOptions& options) {
    return QifReader(bytes, options).read();
}
