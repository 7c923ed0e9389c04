/*
 * Builds a lender's schedule by stepping one day at a time from settlement and recording each
 * dated event. Each day applies, in order, rate changes, the start of repayments after an
 * interest-only period, lump sums, deposits into the offset, and the due repayment. It then
 * accrues that day's interest as an exact 128-bit fraction and charges the rounded sum on each
 * charge day. referenceRepayment sizes the scheduled repayment from an annuity formula, adjusted
 * for the repayment frequency and method. The walk stops when the balance is repaid, or gives up
 * after 1200 months with an empty result.
 */
#include "LenderReference.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

using i128 = __int128;

bool leap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int monthDays(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month runs from 1 to 12, and February has 29 days only in leap years.
    return month == 2 && leap(year) ? 29 : days[month - 1];
}

// k months after origin, the day clamped to the month's length.
QDate monthsAfter(QDate origin, int k) {
    // Counts months from year 0 so that adding k carries into the year. The day is clamped but not
    // accumulated: 31 January plus 1 month is 28 February (29 in a leap year), yet 31 January plus
    // 2 months is 31 March, since each result is taken from origin.
    const int index = origin.year() * 12 + origin.month() - 1 + k;
    const int year = index / 12;
    const int month = index % 12 + 1;
    return QDate(year, month, std::min(origin.day(), monthDays(year, month)));
}

// No day before first is on schedule. Weekly and fortnightly days are whole multiples of 7 or 14
// days from first. A monthly day is first moved k whole months with its day clamped, so a first
// repayment on the 31st falls on the 30th of short months.
bool onSchedule(QDate day, QDate first, LenderFrequency frequency) {
    if (day < first) {
        return false;
    }
    switch (frequency) {
    case LenderFrequency::Weekly:
        return first.daysTo(day) % 7 == 0;
    case LenderFrequency::Fortnightly:
        return first.daysTo(day) % 14 == 0;
    case LenderFrequency::Monthly:
        break;
    }
    const int k = (day.year() - first.year()) * 12 + day.month() - first.month();
    return k >= 0 && monthsAfter(first, k) == day;
}

struct Fraction {
    i128 num = 0;
    i128 den = 1;

    void add(i128 n, i128 d) {
        num = num * d + n * den;
        den *= d;
        // Reduces by the gcd after each add, which keeps num and den small enough for 128 bits
        // over a long run of daily terms. The code calls add only with a positive d.
        const i128 g = std::gcd(num < 0 ? -num : num, den);
        if (g > 1) {
            num /= g;
            den /= g;
        }
    }
    // Division truncates toward zero, so this rounds half up for a non-negative sum: 5/2 gives (10
    // + 2) / 4 = 3.
    std::int64_t roundHalfUp() const { return std::int64_t((2 * num + den) / (2 * den)); }
};

// Rounds up only for a non-negative a and a positive b, as in every call here: ceilDiv(10000, 300)
// is 34.
std::int64_t ceilDiv(std::int64_t a, std::int64_t b) {
    return (a + b - 1) / b;
}

std::int64_t roundAs(long double value, RepaymentRounding rounding) {
    // The tolerance of 1e-7 cents absorbs floating-point error. A value a hair above a whole cent
    // is not pushed up to the next cent, and a value a hair below half a cent still rounds up when
    // rounding to the nearest cent.
    constexpr long double tie = 1e-7L;
    switch (rounding) {
    case RepaymentRounding::CentUp:
        return std::int64_t(std::ceil(value - tie));
    case RepaymentRounding::DollarUp:
        return std::int64_t(std::ceil(value / 100 - tie / 100)) * 100;
    case RepaymentRounding::NearestCent:
        break;
    }
    return std::int64_t(std::floor(value + 0.5L + tie));
}

std::int64_t plainAnnuity(std::int64_t balance, std::int32_t rate, int perYear, std::int64_t n,
                          RepaymentRounding rounding) {
    // At 0% the balance is split evenly with integer rounding. 10,000 cents over 3 payments gives
    // 3,333 to the nearest cent, 3,334 rounding up to the cent, and 3,400 rounding up to the
    // dollar.
    if (rate == 0) {
        if (rounding == RepaymentRounding::NearestCent) {
            return (2 * balance + n) / (2 * n);
        }
        const std::int64_t unit = rounding == RepaymentRounding::DollarUp ? 100 : 1;
        return ceilDiv(balance, n * unit) * unit;
    }
    // rate is in thousandths of a percent, so 6,000 paid monthly gives i = 6 / 100 / 12 = 0.005
    // per period.
    const long double i = rate / 1000.0L / 100.0L / perYear;
    return roundAs(balance * i / (1 - std::pow(1 + i, -static_cast<long double>(n))), rounding);
}

} // namespace

std::int64_t referenceRepayment(std::int64_t balance, std::int32_t rate, std::int64_t months,
                                LenderFrequency frequency, RepaymentMethod method,
                                RepaymentRounding rounding) {
    // Fewer than one month is treated as one, so the divisions below never see a zero count.
    const std::int64_t n = std::max<std::int64_t>(months, 1);
    if (frequency == LenderFrequency::Monthly) {
        return plainAnnuity(balance, rate, 12, n, rounding);
    }
    const int perYear = frequency == LenderFrequency::Weekly ? 52 : 26;
    const int parts = frequency == LenderFrequency::Weekly ? 4 : 2;
    // SplitMonthly takes the monthly annuity and divides it into 4 weekly or 2 fortnightly parts,
    // rounding each part up to the cent or to the dollar.
    if (method == RepaymentMethod::SplitMonthly) {
        const std::int64_t monthly = plainAnnuity(balance, rate, 12, n, rounding);
        const std::int64_t unit = rounding == RepaymentRounding::DollarUp ? 100 : 1;
        return ceilDiv(monthly, parts * unit) * unit;
    }
    // Annualised converts the monthly annuity, rounded to the nearest cent first, with
    // whole-number arithmetic. It is rounded once more in the chosen way.
    if (method == RepaymentMethod::Annualised) {
        const std::int64_t monthly =
            plainAnnuity(balance, rate, 12, n, RepaymentRounding::NearestCent);
        // monthly × 12 / perYear, rounded exactly.
        const std::int64_t num = monthly * 12;
        switch (rounding) {
        case RepaymentRounding::CentUp:
            return ceilDiv(num, perYear);
        case RepaymentRounding::DollarUp:
            return ceilDiv(num, perYear * 100) * 100;
        case RepaymentRounding::NearestCent:
            return (2 * num + perYear) / (2 * perYear);
        }
    }
    // Otherwise the annuity runs at the true frequency over the term's periods rounded up: 360
    // months weekly gives 1,560 periods, and 7 months fortnightly gives ceil(182 / 12) = 16.
    const std::int64_t periods = ceilDiv(n * perYear, 12);
    return plainAnnuity(balance, rate, perYear, periods, rounding);
}

ReferenceResult referenceSchedule(const LenderSettings& s) {
    ReferenceResult r;
    const QDate settlement = s.settlement;
    QDate first = s.firstRepayment;
    // With no first repayment date given, repayments start one month, 7 days or 14 days after
    // settlement. The regular deposit schedule starts from this same date.
    if (!first.isValid()) {
        first = s.frequency == LenderFrequency::Monthly  ? monthsAfter(settlement, 1)
                : s.frequency == LenderFrequency::Weekly ? settlement.addDays(7)
                                                         : settlement.addDays(14);
    }
    // The walk stops 1200 months (100 years) after settlement. ioEnd stays invalid when there is
    // no interest-only period.
    const QDate giveUp = monthsAfter(settlement, 1200);
    const QDate ioEnd =
        s.interestOnlyYears > 0 ? monthsAfter(settlement, 12 * s.interestOnlyYears) : QDate();
    const auto schedule = [&](std::int64_t balance, std::int32_t rate, std::int64_t months) {
        return referenceRepayment(balance, rate, months, s.frequency, s.method, s.rounding);
    };
    // Counts the whole months from settlement up to day. A recalculation subtracts this from the
    // term's months to get the months that remain.
    const auto anniversaries = [&](QDate day) {
        int k = 0;
        while (monthsAfter(settlement, k + 1) <= day) {
            ++k;
        }
        return k;
    };

    std::int64_t balance = s.amount;
    std::int64_t offset = s.offset;
    std::int32_t rate = s.rate;
    std::optional<std::int64_t> scheduled;
    // With an interest-only period, scheduled stays empty until ioEnd. It is read only outside
    // that period.
    if (s.interestOnlyYears == 0) {
        scheduled = schedule(balance, rate, 12 * s.years);
        r.repayment = scheduled;
    }
    Fraction accrued;
    // chargedSince gathers the interest charged since the last interest-only repayment, which is
    // what such a repayment pays. lastCharge is the balance after the previous charge day.
    std::int64_t chargedSince = 0;
    std::optional<std::int64_t> lastCharge;

    // Each event records the balance and offset as they stand when the event is added.
    const auto event = [&](QDate day, LenderEventKind kind, std::optional<std::int64_t> amount) {
        r.events.push_back({day, kind, amount, balance, offset});
    };
    // The loan ends: what has accrued is charged, and the balance repaid.
    const auto payOff = [&](QDate day) {
        const std::int64_t interest = accrued.roundHalfUp();
        if (interest != 0) {
            balance += interest;
            r.totalInterest += interest;
            event(day, LenderEventKind::Interest, interest);
        }
        if (balance != 0) {
            const std::int64_t last = balance;
            balance = 0;
            ++r.repaymentCount;
            event(day, LenderEventKind::Repayment, last);
        }
        r.payoffDate = day;
        return r;
    };

    // The order within a day matters. A rate change takes effect before that day's interest, and
    // the repayment is taken before the day accrues, so interest runs on the reduced balance.
    for (QDate day = settlement; day <= giveUp; day = day.addDays(1)) {
        const bool interestOnly = ioEnd.isValid() && day < ioEnd;
        int rateEvent = -1;
        for (const LenderRateChange& change : s.rateChanges) {
            if (change.date == day) {
                rate = change.rate;
                // Recalculate re-sizes the repayment over the months that remain in the term, and
                // Keep leaves it unchanged. During interest-only the recalculation waits for
                // ioEnd.
                if (change.mode == RateChangeMode::Recalculate && !interestOnly) {
                    scheduled = schedule(balance, rate, 12 * s.years - anniversaries(day));
                }
                rateEvent = int(r.events.size());
                event(day, LenderEventKind::Rate, std::nullopt);
            }
        }
        if (ioEnd.isValid() && day == ioEnd) {
            scheduled = schedule(balance, rate, 12 * (s.years - s.interestOnlyYears));
            // r.repayment keeps the first scheduled amount, so a later re-sizing does not replace
            // it.
            r.repayment = r.repayment ? r.repayment : scheduled;
        }
        if (rateEvent >= 0) {
            // The rate event's amount is filled in only after the ioEnd step, so a change dated on
            // ioEnd shows the repayment that starts that day. During interest-only it has no
            // amount.
            r.events[size_t(rateEvent)].amount = interestOnly ? std::nullopt : scheduled;
        }
        for (const DatedAmount& lump : s.lumpSums) {
            if (lump.date == day) {
                // A lump sum larger than the balance applies only the balance. Clearing the
                // balance pays the loan off that day, before any deposit or repayment.
                const std::int64_t applied = std::min(lump.cents, balance);
                balance -= applied;
                event(day, LenderEventKind::Lump, applied);
                if (balance == 0) {
                    return payOff(day);
                }
            }
        }
        for (const DatedAmount& deposit : s.deposits) {
            if (deposit.date == day) {
                offset += deposit.cents;
                event(day, LenderEventKind::Deposit, deposit.cents);
            }
        }
        if (s.deposit.cents > 0 && onSchedule(day, first, s.deposit.frequency)) {
            offset += s.deposit.cents;
            event(day, LenderEventKind::Deposit, s.deposit.cents);
        }
        if (onSchedule(day, first, s.frequency)) {
            if (interestOnly) {
                // An interest-only repayment pays what was charged since the previous repayment,
                // capped at the balance. A repayment with nothing charged since records no event.
                const std::int64_t due = std::min(chargedSince, balance);
                chargedSince = 0;
                if (due != 0) {
                    balance -= due;
                    ++r.repaymentCount;
                    event(day, LenderEventKind::Repayment, due);
                    if (balance == 0) {
                        return payOff(day);
                    }
                }
            } else {
                // When the scheduled repayment plus the extra would clear the balance, payOff
                // makes the last repayment the remaining balance plus its uncharged interest.
                if (balance <= *scheduled + s.extra) {
                    return payOff(day);
                }
                if (*scheduled != 0) {
                    balance -= *scheduled;
                    ++r.repaymentCount;
                    event(day, LenderEventKind::Repayment, scheduled);
                }
                if (s.extra != 0) {
                    balance -= s.extra;
                    event(day, LenderEventKind::Extra, s.extra);
                }
            }
        }
        // Only DayCount::Actual uses 366 days in a leap year. Otherwise every year has 365.
        const int yearDays = s.dayCount == DayCount::Actual && leap(day.year()) ? 366 : 365;
        // The day's interest is (balance - offset) × rate / (100 × 1000 × yearDays), never below 0
        // when the offset exceeds the balance. 50,000,000 cents at 6,000 over 365 days is
        // 300,000,000,000 / 36,500,000 ≈ 8,219.18 cents a day, held exactly.
        accrued.add(i128(std::max<std::int64_t>(0, balance - offset)) * rate,
                    i128(100) * 1000 * yearDays);
        // Interest is never charged on the settlement day. It is charged on the month's last day,
        // or on the settlement's day of the month clamped to short months, so a loan settled on
        // the 31st is charged on 28 February.
        const bool chargeDay =
            day > settlement &&
            (s.chargeDay == ChargeDay::MonthEnd
                 ? day.day() == monthDays(day.year(), day.month())
                 : day.day() == std::min(settlement.day(), monthDays(day.year(), day.month())));
        if (chargeDay) {
            const std::int64_t interest = accrued.roundHalfUp();
            accrued = Fraction();
            if (interest != 0) {
                balance += interest;
                r.totalInterest += interest;
                chargedSince += interest;
                event(day, LenderEventKind::Interest, interest);
            }
            // The warning date marks the first charge day outside interest-only on which the
            // balance ends above the balance after the previous charge.
            if (!interestOnly && !r.warningDate.isValid() && lastCharge && balance > *lastCharge) {
                r.warningDate = day;
            }
            lastCharge = balance;
        }
    }
    // After 1200 months the result is a fresh one with only gaveUp set. The events gathered so far
    // are dropped.
    ReferenceResult gaveUp;
    gaveUp.gaveUp = true;
    return gaveUp;
}
