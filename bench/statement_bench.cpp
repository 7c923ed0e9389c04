/*
 * Writes made-up bank statements in CSV, QIF or OFX into a temporary folder, then times
 * readStatement and checkStatements on them under Google Benchmark. loanLines and accountLines
 * build Line records in cents, written renders them in one format and put stores the bytes.
 * fiveYears, oneAccount and loanAndOffset return an Exported holding the paths. That Exported must
 * stay alive through the timed loop, because its temporary folder and the files in it go when it
 * is destroyed.
 */
#include "statement/StatementCheck.h"
#include "statement/StatementReader.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

// Five years of a home loan: a repayment each fortnight and a charge at each
// month's end (about 190 lines), beside an offset account with about two
// transactions a day (about 3,800 lines): 4,000 lines together. Or one
// account of any number of lines, ten a day.
struct Exported {
    // Owns the files: both paths point inside it, so they are deleted along with the Exported.
    QTemporaryDir dir;
    QString loan;
    QString offset;
};

enum class Format { Csv, Qif, Ofx };

// Formats cents as a decimal amount, with a leading minus when negative and the remainder padded
// to two digits: -1234 gives "-12.34" and 5 gives "0.05".
QByteArray money(std::int64_t cents) {
    const char* sign = cents < 0 ? "-" : "";
    // Works on the magnitude because C++ division of a negative number gives a negative remainder,
    // which would put a second minus sign in the cents.
    const std::int64_t size = cents < 0 ? -cents : cents;
    return QByteArray(sign) + QByteArray::number(size / 100) + '.' +
           QByteArray::number(size % 100).rightJustified(2, '0');
}

struct Line {
    QDate date;
    QByteArray description;
    std::int64_t amount; // as the bank writes it: a credit positive
    // Running balance after the line, in cents; only CSV writes it on each line, and OFX writes
    // just the last one as the ledger balance.
    std::int64_t balance;
};

QByteArray written(const std::vector<Line>& lines, Format format) {
    QByteArray out;
    out.reserve(qsizetype(lines.size()) * 80 + 1024);
    switch (format) {
    case Format::Csv:
        out += "Date,Description,Amount,Balance\n";
        for (const Line& l : lines) {
            out += l.date.toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + ',' + l.description +
                   ',' + money(l.amount) + ',' + money(l.balance) + '\n';
        }
        break;
    case Format::Qif:
        out += "!Type:Bank\n";
        for (const Line& l : lines) {
            // Each QIF record has D for the date, T for the signed amount and P for the payee, and
            // a caret ends it.
            out += 'D' + l.date.toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + "\nT" +
                   money(l.amount) + "\nP" + l.description + "\n^\n";
        }
        break;
    case Format::Ofx:
        out += "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:USASCII\n"
               "CHARSET:1252\nCOMPRESSION:NONE\nOLDFILEUID:NONE\nNEWFILEUID:NONE\n\n<OFX>\n"
               "<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS>"
               "<DTSERVER>20300101<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1>\n"
               "<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>\n"
               "<STMTRS><CURDEF>AUD<BANKACCTFROM><BANKID>062000<ACCTID>12345678<ACCTTYPE>"
               "CHECKING</BANKACCTFROM>\n<BANKTRANLIST><DTSTART>20250101<DTEND>20300101\n";
        int id = 0;
        for (const Line& l : lines) {
            // Only lines whose description begins with INTEREST are typed INT; every other line,
            // credits included, is typed DEBIT.
            out += "<STMTTRN><TRNTYPE>" +
                   QByteArray(l.description.startsWith("INTEREST") ? "INT" : "DEBIT") +
                   "<DTPOSTED>" + l.date.toString(QStringLiteral("yyyyMMdd")).toLatin1() +
                   "<TRNAMT>" + money(l.amount) + "<FITID>" + QByteArray::number(++id) + "<NAME>" +
                   l.description + "</STMTTRN>\n";
        }
        // Needs at least one line, since back() is read for the closing balance.
        out += "</BANKTRANLIST><LEDGERBAL><BALAMT>" + money(lines.back().balance) +
               "<DTASOF>20300101</LEDGERBAL>\n</STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n";
        break;
    }
    return out;
}

// A loan of 50,000,000 cents from 1 Jan 2025 to 31 Dec 2029: 130 fortnightly repayments and 60
// month-end charges, 190 lines in date order, with the repayment first when both fall on one day.
std::vector<Line> loanLines() {
    std::vector<Line> lines;
    std::int64_t owed = 50'000'000;
    for (QDate day(2025, 1, 1); day < QDate(2030, 1, 1); day = day.addDays(1)) {
        if (QDate(2025, 1, 1).daysTo(day) % 14 == 13) {
            owed -= 138'000;
            // A repayment is a credit to the loan, so it is positive; the balance is written as
            // the negative of what is owed.
            lines.push_back({day, "REPAYMENT", 138'000, -owed});
        }
        if (day.day() == day.daysInMonth()) {
            // Four percent a year for the month's days over 365, truncated at each division: on 31
            // Jan 2025, 49,724,000 is owed after two repayments; 49,724,000 * 4 / 100 = 1,988,960,
            // and that times 31 over 365 gives 168,925.
            const std::int64_t interest = owed * 4 / 100 * day.daysInMonth() / 365;
            owed += interest;
            lines.push_back({day, "INTEREST CHARGED", -interest, -owed});
        }
    }
    return lines;
}

// Builds count lines, perDay of them on each day from 1 Jan 2025, from an opening balance of
// 5,000,000 cents; perDay must be at least 1.
std::vector<Line> accountLines(int count, int perDay) {
    std::vector<Line> lines;
    lines.reserve(size_t(count));
    std::int64_t balance = 5'000'000;
    QDate day(2025, 1, 1);
    for (int i = 0; i < count; ++i) {
        if (i % perDay == 0 && i > 0) {
            day = day.addDays(1);
        }
        const std::int64_t amount = i % 10 == 0 ? 320'000 : -(1'000 + (i * 7919) % 20'000);
        balance += amount;
        lines.push_back({day, i % 10 == 0 ? "SALARY ACME PTY LTD" : "EFTPOS PURCHASE SUPERMARKET",
                         amount, balance});
    }
    return lines;
}

void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Aborts rather than time the readers on a file that is missing or cut short.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::abort();
    }
}

Exported fiveYears(Format format) {
    Exported files;
    const char* suffix = format == Format::Csv ? ".csv" : format == Format::Qif ? ".qif" : ".ofx";
    files.loan = files.dir.filePath(QStringLiteral("loan") + QLatin1String(suffix));
    files.offset = files.dir.filePath(QStringLiteral("offset") + QLatin1String(suffix));
    const std::vector<Line> loan = loanLines();
    put(files.loan, written(loan, format));
    put(files.offset, written(accountLines(4000 - int(loan.size()), 2), format));
    return files;
}

Exported oneAccount(Format format, int lines) {
    Exported files;
    files.offset = files.dir.filePath(QStringLiteral("offset"));
    put(files.offset, written(accountLines(lines, 10), format));
    return files;
}

// Five years of the loan beside an offset account of the rest of `lines`,
// spread over the same five years.
Exported loanAndOffset(Format format, int lines) {
    Exported files;
    const char* suffix = format == Format::Csv ? ".csv" : format == Format::Qif ? ".qif" : ".ofx";
    files.loan = files.dir.filePath(QStringLiteral("loan") + QLatin1String(suffix));
    files.offset = files.dir.filePath(QStringLiteral("offset") + QLatin1String(suffix));
    const std::vector<Line> loan = loanLines();
    const int rest = lines - int(loan.size());
    put(files.loan, written(loan, format));
    // The lines a day grow with the count so the dates stay within about five years: 3,810 / 1,826
    // + 1 gives 3 a day over 1,270 days, and 99,810 gives 55 a day over 1,815 days. The max keeps
    // perDay at least 1 for the modulo in accountLines.
    put(files.offset, written(accountLines(rest, std::max(1, rest / 1826 + 1)), format));
    return files;
}

// The process's peak resident memory so far, in MiB.
double peakMiB() {
    // ru_maxrss is in kilobytes on Linux, hence the division by 1024; it is the peak for the whole
    // process, so a later benchmark's figure never falls below an earlier one's.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// What Check My Statement and check-statement do: both files read and
// replayed against the loan's rate.
void check(benchmark::State& state, Format format, int lines) {
    const Exported files = loanAndOffset(format, lines);
    StatementCheckRequest request;
    request.loanPath = files.loan;
    request.offsetPath = files.offset;
    request.settings.rate = 4000;
    request.settings.from = QDate(2025, 1, 1);
    // QIF has no balances.
    request.settings.openingBalance = 50'000'000;
    request.settings.offsetOpeningBalance = 5'000'000;
    std::size_t charges = 0;
    for (auto _ : state) {
        const StatementCheck check = checkStatements(request);
        if (check.status != CheckStatus::Ok) {
            // Leaves the loop at once after SkipWithError, as the benchmark library requires.
            state.SkipWithError(check.message.toStdString().c_str());
            return;
        }
        charges = check.result.charges.size();
        benchmark::DoNotOptimize(check.result.charges.data());
    }
    state.counters["charges"] = double(charges);
    state.counters["peakMiB"] = peakMiB();
}

void CheckCsvLoanAndOffsetFiveYears(benchmark::State& state) {
    check(state, Format::Csv, 4000);
}
void CheckQifLoanAndOffsetFiveYears(benchmark::State& state) {
    check(state, Format::Qif, 4000);
}
void CheckOfxLoanAndOffsetFiveYears(benchmark::State& state) {
    check(state, Format::Ofx, 4000);
}
void CheckCsvLines(benchmark::State& state) {
    check(state, Format::Csv, int(state.range(0)));
}

void readBoth(benchmark::State& state, Format format) {
    const Exported files = fiveYears(format);
    StatementOptions offset;
    offset.account = StatementAccount::Offset;
    std::size_t lines = 0;
    for (auto _ : state) {
        const StatementRead loan = readStatement(files.loan, StatementOptions());
        const StatementRead other = readStatement(files.offset, offset);
        if (!loan.statement || !other.statement) {
            state.SkipWithError("not read");
            return;
        }
        // Counts the lines of both files; the value kept is the last iteration's, and it is
        // reported as a counter.
        lines = loan.statement->lines.size() + other.statement->lines.size();
    }
    state.counters["lines"] = double(lines);
}

void readMany(benchmark::State& state, Format format) {
    const Exported files = oneAccount(format, int(state.range(0)));
    StatementOptions options;
    options.account = StatementAccount::Offset;
    for (auto _ : state) {
        const StatementRead read = readStatement(files.offset, options);
        if (!read.statement) {
            state.SkipWithError("not read");
            return;
        }
        benchmark::DoNotOptimize(read.statement->lines.data());
    }
}

void CsvLoanAndOffsetFiveYears(benchmark::State& state) {
    readBoth(state, Format::Csv);
}
void QifLoanAndOffsetFiveYears(benchmark::State& state) {
    readBoth(state, Format::Qif);
}
void OfxLoanAndOffsetFiveYears(benchmark::State& state) {
    readBoth(state, Format::Ofx);
}
void CsvLines(benchmark::State& state) {
    readMany(state, Format::Csv);
}
void QifLines(benchmark::State& state) {
    readMany(state, Format::Qif);
}
void OfxLines(benchmark::State& state) {
    readMany(state, Format::Ofx);
}

} // namespace

BENCHMARK(CsvLoanAndOffsetFiveYears)->Unit(benchmark::kMillisecond);
BENCHMARK(QifLoanAndOffsetFiveYears)->Unit(benchmark::kMillisecond);
BENCHMARK(OfxLoanAndOffsetFiveYears)->Unit(benchmark::kMillisecond);
BENCHMARK(CsvLines)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(QifLines)->Arg(100'000)->Unit(benchmark::kMillisecond);
// The OFX library's limit; its time grows with the square of the lines.
BENCHMARK(OfxLines)->Arg(10'000)->Unit(benchmark::kMillisecond);

BENCHMARK(CheckCsvLoanAndOffsetFiveYears)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckQifLoanAndOffsetFiveYears)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckOfxLoanAndOffsetFiveYears)->Unit(benchmark::kMillisecond);
// At 100,000 lines, the 190 loan lines sit beside 99,810 offset lines at 55 a day.
BENCHMARK(CheckCsvLines)->Arg(100'000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
