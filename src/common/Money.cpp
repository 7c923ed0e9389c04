#include "common/Money.h"

#include <cfenv>
#include <cmath>

std::optional<Money> Money::fromScaled(long double scaled) {
    if (!std::isfinite(scaled)) {
        return std::nullopt;
    }
    // rint rounds in the current mode, which is to-nearest, ties to even; unlike
    // nearbyint it need not save and restore the floating-point flags, which
    // made it the costliest step of a recalculation.
    const long double rounded = std::rint(scaled);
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

std::optional<Money> Money::minus(Money other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(m_raw, other.m_raw, &difference)) {
        return std::nullopt;
    }
    return Money(difference);
}
