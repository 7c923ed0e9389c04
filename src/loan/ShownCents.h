#pragma once

#include <cstdint>

// Loan figures as shown, in whole cents, and the sums and differences made of
// them, so that a total or a difference shown is that of the figures beside
// it. A figure or result beyond what 64 bits of cents hold spoils the count
// instead of wrapping round; held() then says so.
class ShownCents {
public:
    // The value held to the cent, rounded half away from zero (as shown).
    std::int64_t of(double value);
    std::int64_t sum(std::int64_t a, std::int64_t b);
    std::int64_t difference(std::int64_t a, std::int64_t b);

    // Nothing spoilt, and `cents` within the figures a loan may reach.
    bool held(std::int64_t cents) const;

    // A count of cents as the value a typed text of it gives (4006.42 for 400642).
    static float asTyped(std::int64_t cents);

private:
    bool m_spoilt = false;
};
