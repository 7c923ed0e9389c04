#pragma once

#include "statement/StatementAmount.h"
#include "statement/StatementDate.h"
#include "statement/StatementTypes.h"

#include <QByteArray>
#include <vector>

// A transaction read before the order of a file's day and month and its
// decimal mark are known.
struct PendingLine {
    WrittenDate date;
    QString description;
    AmountReading amount;
    AmountReading balance; // empty when the line has none
    int line = 0;
};

// Collects a file's lines and its votes, then reads them all one way.
class PendingLines {
public:
    void add(PendingLine line);
    std::size_t size() const { return m_lines.size(); }
    // Room for as many lines as the bytes hold the character that ends one,
    // so that a large file's lines are not moved as they grow.
    void expect(const QByteArray& bytes, char end);

    // What does not read the file's way: the line and the field.
    struct Failure {
        enum class Field { Date, Amount, Balance } field = Field::Date;
        int line = 0;
        DateOrder order = DateOrder::DayFirst;
    };
    struct Resolved {
        std::vector<StatementLine> lines; // in the file's order
        std::optional<Failure> failure;
    };
    Resolved resolve();

private:
    // An amount's two readings, small: a file's lines are many.
    struct Readings {
        std::int64_t point = 0;
        std::int64_t comma = 0;
        bool empty = true;
        bool hasPoint = false;
        bool hasComma = false;

        explicit Readings(const AmountReading& reading);
        std::optional<std::int64_t> value(DecimalMark mark) const;
    };
    struct Unresolved {
        WrittenDate date;
        Readings amount;
        Readings balance;
    };

    // The lines as they will be handed over, filled in when resolved, and
    // beside them what waits for the file's way of writing.
    std::vector<StatementLine> m_lines;
    std::vector<Unresolved> m_unresolved;
    DateOrderVote m_dates;
    DecimalVote m_decimals;
};

// The message of a failure, given the text the file has there.
QString failureReason(const PendingLines::Failure& failure, const QString& text);
