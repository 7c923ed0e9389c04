#include "common/Money.h"

#include <cfenv>
#include <cmath>

std::optional<Money> Money::fromScaled(long double scaled) {
    if (!std::isfinite(scaled)) {
        return std::nullopt;
    }
    // nearbyint rounds in the current mode, which is to-nearest, ties to even.
    const long double rounded = std::nearbyint(scaled);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr long double limit = 9223372036854775808.0L;
    if (rounded >= limit || rounded < -limit) {
        return std::nullopt;
    }
    return Money(static_cast<std::int64_t>(rounded));
}

std::optional<Money> Money::plus(Money other) const {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(m_raw, other.m_raw, &sum)) {
        return std::nullopt;
    }
    return Money(sum);
}
