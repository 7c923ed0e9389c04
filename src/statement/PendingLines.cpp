/*
 * Buffers a statement's transactions while the file's day and month order and its decimal mark are
 * still unknown, then reads them all one way. add feeds each date into a date vote and each amount
 * (and balance, when there is one) into a decimal vote. It stores the description at once and
 * keeps the raw readings beside it at the same index. resolve takes each vote's winner, converts
 * every waiting date and amount with it, and stops at the first line that does not read that way.
 * expect only reserves room, so it belongs before the first add.
 */
#include "statement/PendingLines.h"

#include "statement/StatementOptions.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

// A missing reading is kept as 0 with its flag cleared, so value can tell a reading of zero from
// no reading at all.
PendingLines::Readings::Readings(const AmountReading& reading)
    : point(reading.point.value_or(0)), comma(reading.comma.value_or(0)), empty(reading.empty),
      hasPoint(reading.point.has_value()), hasComma(reading.comma.has_value()) {}

// Gives nullopt when the chosen mark has no reading: "1.234" under Point has none, while under
// Comma it is 123400.
std::optional<std::int64_t> PendingLines::Readings::value(DecimalMark mark) const {
    if (mark == DecimalMark::Point) {
        return hasPoint ? std::optional<std::int64_t>(point) : std::nullopt;
    }
    return hasComma ? std::optional<std::int64_t>(comma) : std::nullopt;
}

void PendingLines::add(PendingLine line) {
    m_dates.add(line.date);
    m_decimals.add(line.amount);
    // An empty balance casts no vote, so a file without balances is decided by its amounts alone.
    if (!line.balance.empty) {
        m_decimals.add(line.balance);
    }
    // m_lines and m_unresolved grow together, so index i in each is the same line; resolve depends
    // on that pairing.
    StatementLine& added = m_lines.emplace_back();
    added.line = line.line;
    added.description = std::move(line.description);
    m_unresolved.push_back({line.date, Readings(line.amount), Readings(line.balance)});
}

void PendingLines::expect(const QByteArray& bytes, char end) {
    // Starts at 1 so that a last line with no end character still has room: "a^b^" counts 3, "a^b"
    // counts 2.
    std::size_t lines = 1;
    const char* at = bytes.constData();
    const char* const last = at + bytes.size();
    while ((at = static_cast<const char*>(std::memchr(at, end, std::size_t(last - at))))) {
        ++lines;
        ++at;
    }
    // Capped so that a huge file reserves no more than the readers ever accept.
    lines = std::min(lines, std::size_t(kMaxStatementLines));
    m_lines.reserve(lines);
    m_unresolved.reserve(lines);
}

PendingLines::Resolved PendingLines::resolve() {
    Resolved out;
    const DateOrder order = m_dates.order();
    const DecimalMark mark = m_decimals.mark();
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        StatementLine& line = m_lines[i];
        const Unresolved& pending = m_unresolved[i];
        line.date = pending.date.date(order);
        // On the first failure only failure is set and out.lines stays empty; the lines resolved
        // so far stay behind in m_lines.
        if (!line.date.isValid()) {
            out.failure = Failure{Failure::Field::Date, line.line, order};
            return out;
        }
        const std::optional<std::int64_t> amount = pending.amount.value(mark);
        if (!amount) {
            out.failure = Failure{Failure::Field::Amount, line.line, order};
            return out;
        }
        line.amount = *amount;
        // A line without a balance keeps its default balance; a balance that was written but does
        // not read by the winning mark fails like an amount.
        if (!pending.balance.empty) {
            line.balance = pending.balance.value(mark);
            if (!line.balance) {
                out.failure = Failure{Failure::Field::Balance, line.line, order};
                return out;
            }
        }
    }
    // After a success both vectors are emptied, so the collector holds nothing and the moved-from
    // m_lines is in a known state.
    m_unresolved = {};
    out.lines = std::move(m_lines);
    m_lines = {};
    return out;
}

// PendingLines keeps only readings, so the caller passes the file's own text for the failing
// field; the date message names the order that the vote chose.
QString failureReason(const PendingLines::Failure& failure, const QString& text) {
    switch (failure.field) {
    case PendingLines::Failure::Field::Date:
        return QCoreApplication::translate(
                   "PendingLines", "\"%1\" is not a date read %2, as the file's other dates are.")
            .arg(text, failure.order == DateOrder::DayFirst
                           ? QCoreApplication::translate("PendingLines", "day first")
                           : QCoreApplication::translate("PendingLines", "month first"));
    case PendingLines::Failure::Field::Amount:
        return QCoreApplication::translate(
                   "PendingLines",
                   "\"%1\" is not an amount written as the file's other amounts are.")
            .arg(text);
    case PendingLines::Failure::Field::Balance:
        return QCoreApplication::translate(
                   "PendingLines",
                   "\"%1\" is not a balance written as the file's other amounts are.")
            .arg(text);
    }
    // Reached only when field holds a value outside the three the switch names.
    return QString();
}
