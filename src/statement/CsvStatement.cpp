/*
 * Reads a CSV bank statement into lines for finishStatement. CsvReader::read detects the
 * delimiter, looks for a header of known names among the first 21 non-blank records, then walks
 * every record. Records before the header, or before the first record with a date (or an amount in
 * the user's columns), are passed over as account details. Once the layout is fixed, take() turns
 * each record into a pending line. The pending lines are then resolved together, and a failure is
 * reported with the text of its field, found by reading the file again.
 */
#include "statement/CsvStatement.h"

#include "statement/CsvPreview.h"
#include "statement/CsvRecords.h"
#include "statement/PendingLines.h"
#include "statement/StatementFinish.h"

#include <QCoreApplication>
#include <cstdlib>

namespace {

// Lines about the account that may stand before the header line.
constexpr int kMaxLinesBeforeHeader = 20;

QString noHeaderReason() {
    return QCoreApplication::translate(
        "CsvStatement", "the file has no header line that names its columns; give the "
                        "columns in the order of the file (for example "
                        "date,description,amount,balance).");
}

// A debit and a credit column as one amount, a credit positive; the sign
// they are written with does not count.
AmountReading debitAndCredit(const AmountReading& debit, const AmountReading& credit) {
    // The result is empty only when both sides are empty. The point and comma readings are
    // combined separately.
    AmountReading out;
    out.empty = debit.empty && credit.empty;
    const auto combine = [&](const std::optional<std::int64_t>& d,
                             const std::optional<std::int64_t>& c) -> std::optional<std::int64_t> {
        // If a non-empty side has no reading with this decimal mark, the combined reading has none
        // either.
        if ((!debit.empty && !d) || (!credit.empty && !c)) {
            return std::nullopt;
        }
        // Example: a debit written -12.50 or 12.50 with an empty credit gives -12.50, while an
        // empty debit with a credit of 100 gives +100.
        return (credit.empty ? 0 : std::abs(*c)) - (debit.empty ? 0 : std::abs(*d));
    };
    out.point = combine(debit.point, credit.point);
    out.comma = combine(debit.comma, credit.comma);
    return out;
}

// A field is unreadable when something is written but neither decimal mark reads it; an empty
// field is not unreadable.
bool unreadable(const AmountReading& reading) {
    return !reading.empty && !reading.point && !reading.comma;
}

// Holds the state of one read: the lines being walked, the delimiter, the layout once it is known,
// the pending lines, and the first account seen.
class CsvReader {
public:
    CsvReader(const QByteArray& bytes, const StatementOptions& options)
        : m_bytes(bytes), m_options(options), m_lines(bytes) {}

    StatementRead read();

private:
    // An empty dateFormat means the one-argument read is used; otherwise the user's format is
    // passed in.
    WrittenDate dateOf(QStringView text) const {
        return m_options.dateFormat.isEmpty() ? WrittenDate::read(text)
                                              : WrittenDate::read(text, m_options.dateFormat);
    }
    struct Header {
        int line = 0;
        CsvLayout layout;
    };
    // A header line of known names among the first lines.
    std::optional<Header> findHeader() const;
    bool anyDate(const CsvRecords& records) const;
    // Whether a field meant for money holds an amount: no header's name does.
    static bool anyAmount(const CsvRecords& records, const CsvLayout& layout);
    // Takes the record as a transaction; a reason when it cannot be one.
    QString take(const CsvRecords& records);
    // The text of a field, found again for a message.
    QString fieldText(int line, int column) const;

    const QByteArray& m_bytes;
    const StatementOptions& m_options;
    TextFile::Lines m_lines;
    QChar m_delimiter;
    // Has no value until either the header line or the first transaction fixes the columns.
    std::optional<CsvLayout> m_layout;
    PendingLines m_pending;
    QString m_account;
    // Stays 0 until a record with an account field is taken, then holds that record's line.
    int m_accountLine = 0;
};

std::optional<CsvReader::Header> CsvReader::findHeader() const {
    // A separate preview pass over the same bytes. It reads one row more than
    // kMaxLinesBeforeHeader, so a header that follows 20 account lines is still found.
    const CsvPreview first = previewCsv(m_bytes, kMaxLinesBeforeHeader + 1);
    if (!first.headerRow) {
        return std::nullopt;
    }
    // The header's line number is kept, not its row index, because read() compares it with
    // records.line().
    return Header{first.lines[size_t(*first.headerRow)], *first.header};
}

bool CsvReader::anyDate(const CsvRecords& records) const {
    for (qsizetype i = 0; i < records.fieldCount(); ++i) {
        const WrittenDate date = dateOf(records.field(i));
        if (date.readsAs(DateOrder::DayFirst) || date.readsAs(DateOrder::MonthFirst)) {
            return true;
        }
    }
    return false;
}

bool CsvReader::anyAmount(const CsvRecords& records, const CsvLayout& layout) {
    // Columns the layout lacks are -1. field(-1) gives an empty view, and the column >= 0 test
    // excludes them as well.
    for (const int column : {layout.amount, layout.debit, layout.credit, layout.balance}) {
        const AmountReading reading = readAmount(records.field(column));
        if (column >= 0 && (reading.point || reading.comma)) {
            return true;
        }
    }
    return false;
}

QString CsvReader::take(const CsvRecords& records) {
    const CsvLayout& layout = *m_layout;
    const QStringView dateText = records.field(layout.date);
    // The emptiness check comes before parsing, so an empty date gets its own message.
    if (dateText.isEmpty()) {
        return QCoreApplication::translate("CsvStatement", "the date is missing.");
    }
    PendingLine line;
    line.line = records.line();
    line.date = dateOf(dateText);
    if (!line.date.readsAs(DateOrder::DayFirst) && !line.date.readsAs(DateOrder::MonthFirst)) {
        return QCoreApplication::translate("CsvStatement", "\"%1\" is not a date.").arg(dateText);
    }
    // The non-empty parts are joined with one blank, in column order. Example: "CARD", "" and
    // "Shop" give "CARD Shop".
    for (const int column : layout.descriptions) {
        const QStringView part = records.field(column);
        if (!part.isEmpty()) {
            if (!line.description.isEmpty()) {
                line.description += QLatin1Char(' ');
            }
            line.description += part;
        }
    }
    if (layout.amount >= 0) {
        line.amount = readAmount(records.field(layout.amount));
        if (unreadable(line.amount)) {
            return QCoreApplication::translate("CsvStatement", "\"%1\" is not an amount.")
                .arg(records.field(layout.amount));
        }
    } else {
        const AmountReading debit = readAmount(records.field(layout.debit));
        const AmountReading credit = readAmount(records.field(layout.credit));
        // The message quotes the debit field when that is the unreadable one, otherwise the credit
        // field.
        if (unreadable(debit) || unreadable(credit)) {
            return QCoreApplication::translate("CsvStatement", "\"%1\" is not an amount.")
                .arg(records.field(unreadable(debit) ? layout.debit : layout.credit));
        }
        line.amount = debitAndCredit(debit, credit);
    }
    // This is checked after combining, so a row whose debit and credit are both empty is refused.
    if (line.amount.empty) {
        return QCoreApplication::translate("CsvStatement", "the amount is missing.");
    }
    if (layout.balance >= 0) {
        line.balance = readAmount(records.field(layout.balance));
        if (unreadable(line.balance)) {
            return QCoreApplication::translate("CsvStatement", "\"%1\" is not a balance.")
                .arg(records.field(layout.balance));
        }
    }
    if (layout.account >= 0) {
        const QStringView account = records.field(layout.account);
        // The first record taken sets the account, and every later one must equal it exactly.
        if (m_accountLine == 0) {
            m_account = account.toString();
            m_accountLine = line.line;
        } else if (account != m_account) {
            return QCoreApplication::translate(
                       "CsvStatement", "the account \"%1\" is not line %2's account \"%3\": the "
                                       "file mixes two accounts. Export each account to a file of "
                                       "its own.")
                .arg(account)
                .arg(m_accountLine)
                .arg(m_account);
        }
    }
    // The limit is checked before adding, so at most kMaxStatementLines lines are taken.
    if (m_pending.size() >= size_t(kMaxStatementLines)) {
        return QCoreApplication::translate(
                   "CsvStatement", "the file holds more than %1 transactions, more than any "
                                   "statement; export a shorter period.")
            .arg(kMaxStatementLines);
    }
    m_pending.add(std::move(line));
    return QString();
}

// Reads the file again from the start, with the chosen delimiter, to find the record that begins
// at the given line. It returns an empty string when no record begins there before reading stops.
QString CsvReader::fieldText(int line, int column) const {
    TextFile::Lines lines(m_bytes);
    CsvRecords records(lines, m_delimiter);
    while (records.next() == CsvRecords::Step::Record) {
        if (records.line() == line) {
            return records.field(column).toString();
        }
    }
    return QString();
}

StatementRead CsvReader::read() {
    // detectDelimiter restarts m_lines, so the records below start from the first line.
    m_delimiter = detectDelimiter(m_lines);
    m_pending.expect(m_bytes, '\n');
    CsvRecords records(m_lines, m_delimiter);
    // findHeader makes its own preview from the bytes and does not move m_lines.
    const std::optional<Header> header = findHeader();
    int linesBeforeHeader = 0;
    int firstLine = 0;
    while (true) {
        const CsvRecords::Step step = records.next();
        if (step == CsvRecords::Step::End) {
            break;
        }
        if (step == CsvRecords::Step::Unclosed) {
            return StatementRead::refused(
                records.line(), QCoreApplication::translate(
                                    "CsvStatement", "a quoted field starts here and is not closed "
                                                    "before the end of the file."));
        }
        if (step == CsvRecords::Step::Binary) {
            return StatementRead::refused(records.line(), nulReason());
        }
        if (records.blank()) {
            continue;
        }
        if (!m_layout) {
            // Remembers the first non-blank record, so an empty file can be told apart from one
            // with no transactions.
            firstLine = firstLine == 0 ? records.line() : firstLine;
            // When a header was found, everything up to and including it is passed over, and the
            // header's layout is used in place of the user's columns.
            if (header) {
                if (records.line() == header->line) {
                    m_layout = header->layout;
                }
                continue; // what stands before the header is about the account
            }
            // Lines with neither a date nor an amount, before the first
            // transaction, are about the account or name its columns.
            const bool transaction =
                anyDate(records) || (m_options.columns && anyAmount(records, *m_options.columns));
            if (!transaction) {
                // Example: with no header, a 21st record that is neither a date nor an amount, met
                // before any transaction, refuses the file.
                if (++linesBeforeHeader > kMaxLinesBeforeHeader) {
                    return StatementRead::refused(records.line(), noHeaderReason());
                }
                continue;
            }
            // A transaction found without a header needs the user's columns; without them, the
            // read stops at this record.
            if (!m_options.columns) {
                return StatementRead::refused(records.line(), noHeaderReason());
            }
            m_layout = m_options.columns;
        }
        // The first refused record ends the whole read; bad rows are not skipped.
        if (const QString reason = take(records); !reason.isEmpty()) {
            return StatementRead::refused(records.line(), reason);
        }
    }
    if (!m_layout) {
        return StatementRead::refused(
            0,
            firstLine == 0 ? QCoreApplication::translate("CsvStatement", "The file is empty.")
            : m_options.columns
                ? QCoreApplication::translate("CsvStatement", "The file holds no transactions.")
                : QCoreApplication::translate("CsvStatement", "The file holds no transactions: ") +
                      noHeaderReason());
    }
    PendingLines::Resolved resolved = m_pending.resolve();
    if (resolved.failure) {
        const PendingLines::Failure& failure = *resolved.failure;
        using Field = PendingLines::Failure::Field;
        // Chooses the column to quote: the date or balance column directly, and for an amount the
        // amount column. It is -1 when the layout uses debit and credit, and then both fields are
        // shown as "debit / credit".
        const int column = failure.field == Field::Date      ? m_layout->date
                           : failure.field == Field::Balance ? m_layout->balance
                           : m_layout->amount >= 0           ? m_layout->amount
                                                             : -1;
        const QString text =
            column >= 0 ? fieldText(failure.line, column)
                        : QStringLiteral("%1 / %2").arg(fieldText(failure.line, m_layout->debit),
                                                        fieldText(failure.line, m_layout->credit));
        return StatementRead::refused(failure.line, failureReason(failure, text));
    }
    FinishRequest request;
    request.statement.format = StatementFormat::Csv;
    request.statement.lines = std::move(resolved.lines);
    request.account = m_options.account;
    request.pattern = m_options.interest;
    // The reason given when no description matches the interest pattern.
    request.interestSource =
        QCoreApplication::translate("CsvStatement",
                                    "no description matches the interest pattern \"%1\"")
            .arg(m_options.interest.text());
    return finishStatement(std::move(request));
}

} // namespace

// Each call builds a fresh reader, so no state carries over from one file to the next.
StatementRead readCsvStatement(const QByteArray& bytes, const StatementOptions& options) {
    return CsvReader(bytes, options).read();
}
