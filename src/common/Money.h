#pragma once

#include <cstdint>
#include <optional>

// A yearly amount or total: a signed count of ten-thousandths of the currency
// unit. Sums are exact integer additions.
class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromTenThousandths(std::int64_t raw) { return Money(raw); }

    // scaled is already multiplied by 10000; rounds to nearest, ties to even.
    // No value when it does not fit 64 bits or is not finite.
    static std::optional<Money> fromScaled(long double scaled);
    // A real amount in currency units (times 10000, ties to even).
    static std::optional<Money> fromReal(long double units) { return fromScaled(units * 10000.0L); }

    constexpr std::int64_t tenThousandths() const { return m_raw; }
    constexpr long double units() const { return static_cast<long double>(m_raw) / 10000.0L; }

    // No value on overflow.
    std::optional<Money> plus(Money other) const;
    std::optional<Money> minus(Money other) const;

    // The amount as it is shown: to the cent, half away from zero. Totals
    // made of shown amounts are the sums of what the user sees.
    constexpr Money shown() const {
        const std::int64_t rest = m_raw % 100;
        const std::int64_t cut = m_raw - rest;
        if (rest >= 50) {
            return Money(cut + 100);
        }
        if (rest <= -50) {
            return Money(cut - 100);
        }
        return Money(cut);
    }

    friend constexpr bool operator==(Money a, Money b) = default;

private:
    constexpr explicit Money(std::int64_t raw) : m_raw(raw) {}
    std::int64_t m_raw = 0;
};
