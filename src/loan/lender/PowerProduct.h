#pragma once

#include <cstdint>
#include <vector>

// A non-negative whole number of any size, built as a factor times powers of
// small bases: enough to compare two annuity sides exactly, where the powers
// run to thousands of digits.
class PowerProduct {
public:
    explicit PowerProduct(unsigned __int128 factor);

    // Multiplies by base^exponent (base below 2^32).
    void multiplyByPower(std::uint32_t base, std::int64_t exponent);

    // -1, 0 or 1 as a is below, equal to or above b.
    friend int compare(const PowerProduct& a, const PowerProduct& b);

private:
    void multiplyBy(std::uint64_t factor);

    std::vector<std::uint64_t> m_limbs; // least significant first, no leading zero limbs
};
