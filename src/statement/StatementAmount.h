#pragma once

#include <QStringView>
#include <cstdint>
#include <optional>

// An amount as banks write it: "1,234.56", "-$1,234.56", "(1,234.56)",
// "1,234.56-", "1,234.56 CR" (a credit) or "DR" (a debit), "1.234,56 €".
// Whether a comma or a point marks the cents is decided for a whole file
// (DecimalVote), so each text is read both ways. Money is in whole cents; a
// third decimal is allowed only as a zero.
struct AmountReading {
    bool empty = true;                 // nothing but blanks
    std::optional<std::int64_t> point; // read with a decimal point
    std::optional<std::int64_t> comma; // read with a decimal comma
};

AmountReading readAmount(QStringView text);

// OFX's own form: a sign, digits, and a point or a comma before the cents;
// no grouping and no currency.
std::optional<std::int64_t> readOfxAmount(QStringView text);

enum class DecimalMark { Point, Comma };

// Counts the amounts of a file that read only one way. The mark that more of
// them read with wins; the point when none decides.
class DecimalVote {
public:
    void add(const AmountReading& reading);
    DecimalMark mark() const;

private:
    std::int64_t m_point = 0;
    std::int64_t m_comma = 0;
};

std::optional<std::int64_t> valueOf(const AmountReading& reading, DecimalMark mark);
