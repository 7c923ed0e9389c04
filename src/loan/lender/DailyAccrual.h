#pragma once

#include "loan/lender/LenderSettings.h"

#include <cstdint>

// The interest accrued since the last charge, held exactly: each day adds
// balance × rate / (100 × 1000 × D) cents, D being 365 or 366, summed as one
// numerator over the common denominator 100,000 × 365 × 366. Nothing is
// rounded until the sum is charged.
class DailyAccrual {
public:
    // One day's interest on `owing` cents (balance less offset, at least 0).
    void addDay(std::int64_t owing, std::int32_t rate, int daysInYear);

    // The sum rounded half up to the cent; the sum starts again from 0.
    std::int64_t charge();

private:
    unsigned __int128 m_numerator = 0;
};
