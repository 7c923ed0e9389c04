#include "statement/PendingLines.h"

#include "statement/StatementOptions.h"

#include <algorithm>
#include <cstring>

void PendingLines::add(PendingLine line) {
    m_dates.add(line.date);
    m_decimals.add(line.amount);
    if (!line.balance.empty) {
        m_decimals.add(line.balance);
    }
    m_lines.push_back(std::move(line));
}

void PendingLines::expect(const QByteArray& bytes, char end) {
    std::size_t lines = 1;
    const char* at = bytes.constData();
    const char* const last = at + bytes.size();
    while ((at = static_cast<const char*>(std::memchr(at, end, std::size_t(last - at))))) {
        ++lines;
        ++at;
    }
    m_lines.reserve(std::min(lines, std::size_t(kMaxStatementLines)));
}

PendingLines::Resolved PendingLines::resolve() {
    Resolved out;
    const DateOrder order = m_dates.order();
    const DecimalMark mark = m_decimals.mark();
    out.lines.reserve(m_lines.size());
    for (PendingLine& pending : m_lines) {
        StatementLine line;
        line.line = pending.line;
        line.date = pending.date.date(order);
        if (!line.date.isValid()) {
            out.failure = Failure{Failure::Field::Date, pending.line, order};
            return out;
        }
        const std::optional<std::int64_t> amount = valueOf(pending.amount, mark);
        if (!amount) {
            out.failure = Failure{Failure::Field::Amount, pending.line, order};
            return out;
        }
        line.amount = *amount;
        if (!pending.balance.empty) {
            line.balance = valueOf(pending.balance, mark);
            if (!line.balance) {
                out.failure = Failure{Failure::Field::Balance, pending.line, order};
                return out;
            }
        }
        line.description = std::move(pending.description);
        out.lines.push_back(std::move(line));
    }
    m_lines.clear();
    m_lines.shrink_to_fit();
    return out;
}

QString failureReason(const PendingLines::Failure& failure, const QString& text) {
    switch (failure.field) {
    case PendingLines::Failure::Field::Date:
        return QStringLiteral("\"%1\" is not a date read %2, as the file's other dates are.")
            .arg(text, failure.order == DateOrder::DayFirst ? QStringLiteral("day first")
                                                            : QStringLiteral("month first"));
    case PendingLines::Failure::Field::Amount:
        return QStringLiteral("\"%1\" is not an amount written as the file's other amounts are.")
            .arg(text);
    case PendingLines::Failure::Field::Balance:
        return QStringLiteral("\"%1\" is not a balance written as the file's other amounts are.")
            .arg(text);
    }
    return QString();
}
