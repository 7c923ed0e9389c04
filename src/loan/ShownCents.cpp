/*
 * Converts figures to whole cents and adds or subtracts them, recording any failed conversion or
 * overflow in one flag. The flag is never cleared, so held() reports a failure from any earlier
 * step.
 */
#include "loan/ShownCents.h"

#include "common/MoneyDisplay.h"
#include "loan/LoanNumbers.h"

std::int64_t ShownCents::of(double value) {
    const auto cents = MoneyDisplay::toCents(value);
    // A figure that does not convert sets the flag and gives 0, so later sums carry on without
    // wrapping.
    m_spoilt = m_spoilt || !cents;
    return cents.value_or(0);
}

std::int64_t ShownCents::sum(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    m_spoilt = m_spoilt || __builtin_add_overflow(a, b, &out);
    return out;
}

std::int64_t ShownCents::difference(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    m_spoilt = m_spoilt || __builtin_sub_overflow(a, b, &out);
    return out;
}

bool ShownCents::held(std::int64_t cents) const {
    return !m_spoilt && LoanNumbers::withinLimit(static_cast<double>(cents) / 100);
}

float ShownCents::asTyped(std::int64_t cents) {
    // The double nearest the decimal, then the float nearest that: as a typed
    // text is read.
    return static_cast<float>(static_cast<double>(cents) / 100);
}
