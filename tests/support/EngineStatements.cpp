/*
 * Builds the statements a bank would export for a loan schedule and writes them in the file forms
 * the statement reader must accept. bankStatements walks the schedule's events in order, up to a
 * cut-off day. It turns loan events into loan lines and deposits into offset lines, each carrying
 * the schedule's balance. rebalance works the balances out again after a test edits lines.
 * exportStatement renders one list as CSV, newest-first CSV, QIF or OFX, and written() flips the
 * signs for a loan.
 */
#include "support/EngineStatements.h"

#include <algorithm>

namespace {

// Formats the magnitude with two decimals, so the sign appears once. For example, -5 gives "-0.05"
// and 123456 gives "1234.56".
QByteArray money(std::int64_t cents) {
    const std::int64_t size = cents < 0 ? -cents : cents;
    return QByteArray(cents < 0 ? "-" : "") + QByteArray::number(size / 100) + '.' +
           QByteArray::number(size % 100).rightJustified(2, '0');
}

// Uses QDate::toString's format letters, so "d MMM yyyy" writes the month as a short name. The
// result is taken as Latin-1.
QByteArray day(QDate date, const char* format) {
    return date.toString(QString::fromLatin1(format)).toLatin1();
}

// What the bank writes: for a loan, a charge is a debit and what is owed is negative.
std::int64_t written(std::int64_t cents, bool loan) {
    // For example, an interest charge stored as 169117 is written as -1691.17 on the loan
    // statement and as 1691.17 on the offset one.
    return loan ? -cents : cents;
}

} // namespace

BankStatements bankStatements(const LenderResult& schedule, QDate settlement, QDate until,
                              InterestDating dating) {
    BankStatements s;
    s.start = settlement;
    for (const LenderEvent& e : schedule.events) {
        // The walk stops at the first event dated after `until`, so it skips every event that
        // comes later in the schedule.
        if (e.date > until) {
            break;
        }
        // An event with no amount counts as zero.
        const std::int64_t amount = e.amount.value_or(0);
        switch (e.kind) {
        case LenderEventKind::Interest:
            // Interest keeps its positive amount because it adds to what is owed. Repayments,
            // extras and lump sums are negated. DayAfter moves only the interest line's date; the
            // balance stays the schedule's.
            s.loan.push_back({dating == InterestDating::DayAfter ? e.date.addDays(1) : e.date,
                              QStringLiteral("INTEREST CHARGED"), amount, e.balance, true});
            break;
        case LenderEventKind::Repayment:
            s.loan.push_back({e.date, QStringLiteral("REPAYMENT THANK YOU"), -amount, e.balance});
            break;
        case LenderEventKind::Extra:
            s.loan.push_back({e.date, QStringLiteral("EXTRA REPAYMENT"), -amount, e.balance});
            break;
        case LenderEventKind::Lump:
            s.loan.push_back({e.date, QStringLiteral("LUMP SUM REPAYMENT"), -amount, e.balance});
            break;
        case LenderEventKind::Deposit:
            s.offset.push_back({e.date, QStringLiteral("SALARY DEPOSIT"), amount, e.offset});
            break;
        // Rate changes produce no line.
        case LenderEventKind::Rate:
            break;
        }
    }
    return s;
}

// Keeps a running sum. For example, an opening of 500000 with lines of +1000 and -4000 gives
// balances of 501000 and then 497000.
void rebalance(std::vector<BankLine>& lines, std::int64_t opening) {
    for (BankLine& line : lines) {
        opening += line.amount;
        line.balance = opening;
    }
}

QByteArray exportStatement(const std::vector<BankLine>& lines, ExportForm form, bool loan,
                           QDate start) {
    QByteArray out;
    switch (form) {
    case ExportForm::Csv:
        // Lines end in CRLF. Dates are day first, and both the amount and the balance are signed
        // as the bank writes them.
        out += "Date,Description,Amount,Balance\r\n";
        for (const BankLine& l : lines) {
            out += day(l.date, "dd/MM/yyyy") + ',' + l.description.toLatin1() + ',' +
                   money(written(l.amount, loan)) + ',' + money(written(l.balance, loan)) + "\r\n";
        }
        break;
    case ExportForm::CsvNewestFirst: {
        out += "Date,Narrative,Debit Amount,Credit Amount,Balance\n";
        // Reverses a copy, so the caller's list keeps its order. A negative written amount goes to
        // the debit column as its magnitude. Anything else, zero included, goes to credit.
        std::vector<BankLine> newest(lines.rbegin(), lines.rend());
        for (const BankLine& l : newest) {
            const std::int64_t w = written(l.amount, loan);
            out += day(l.date, "d MMM yyyy") + ",\"" + l.description.toLatin1() + "\"," +
                   (w < 0 ? money(-w) : QByteArray()) + ',' + (w >= 0 ? money(w) : QByteArray()) +
                   ',' + money(written(l.balance, loan)) + '\n';
        }
        break;
    }
    case ExportForm::Qif:
        // The header names the account type, and each record ends with "^".
        out += loan ? "!Type:Oth L\n" : "!Type:Bank\n";
        for (const BankLine& l : lines) {
            out += 'D' + day(l.date, "dd/MM/yyyy") + "\nT" + money(written(l.amount, loan)) +
                   "\nP" + l.description.toLatin1() + "\n^\n";
        }
        break;
    case ExportForm::Ofx: {
        out += "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:USASCII\n"
               "CHARSET:1252\nCOMPRESSION:NONE\nOLDFILEUID:NONE\nNEWFILEUID:NONE\n\n<OFX>\n"
               "<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS>"
               "<DTSERVER>20300101<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1>\n"
               "<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>\n"
               "<STMTRS><CURDEF>AUD<BANKACCTFROM><BANKID>062000<ACCTID>12345678<ACCTTYPE>"
               "CHECKING</BANKACCTFROM>\n<BANKTRANLIST><DTSTART>" +
               day(start, "yyyyMMdd") + "<DTEND>" + day(lines.back().date, "yyyyMMdd") + '\n';
        // FITIDs number the transactions from 1 in list order. The end date and the ledger balance
        // both come from the last line.
        int id = 0;
        for (const BankLine& l : lines) {
            const std::int64_t w = written(l.amount, loan);
            // Interest lines are typed INT whatever their sign. Other lines are DEBIT when written
            // negative and CREDIT otherwise.
            out += QByteArray("<STMTTRN><TRNTYPE>") +
                   (l.interest ? "INT"
                    : w < 0    ? "DEBIT"
                               : "CREDIT") +
                   "<DTPOSTED>" + day(l.date, "yyyyMMdd") + "<TRNAMT>" + money(w) + "<FITID>" +
                   QByteArray::number(++id) + "<NAME>" + l.description.toLatin1() + "</STMTTRN>\n";
        }
        out += "</BANKTRANLIST><LEDGERBAL><BALAMT>" + money(written(lines.back().balance, loan)) +
               "<DTASOF>" + day(lines.back().date, "yyyyMMdd") +
               "</LEDGERBAL>\n</STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n";
        break;
    }
    }
    return out;
}
