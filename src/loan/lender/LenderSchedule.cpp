/*
 * Works out a loan's schedule day by day and fills a LenderResult. computeLenderSchedule validates
 * the settings and stores the comparison totals, then hands the result to a LenderRun. The run
 * copies the dated lists in date order and walks each day from settlement to the give-up limit
 * through seven numbered steps, appending an event for each money movement. Each list and date
 * series is read through a cursor that moves only on a matching day. The run ends when a lump sum
 * or repayment clears the balance, or when giveUp replaces the result with a GaveUp one.
 */
#include "loan/lender/LenderSchedule.h"

#include "loan/lender/DailyAccrual.h"
#include "loan/lender/LenderCalendar.h"
#include "loan/lender/LenderComparison.h"
#include "loan/lender/LenderValidation.h"
#include "loan/lender/ScheduledRepayment.h"

#include <QCoreApplication>
#include <algorithm>

QString lenderWarningText(const QString& dateText) {
    return QCoreApplication::translate(
               "LenderSchedule", "The balance on %1 is higher than on the charge day before: the "
                                 "repayments no longer cover the interest.")
        .arg(dateText);
}

namespace {

// Dated entries in date order; entries of one date keep the order they were given in.
template <typename Entry> std::vector<Entry> byDate(std::vector<Entry> entries) {
    // stable_sort works on a by-value copy, so the settings stay untouched and two entries of one
    // date keep their given order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.date < b.date; });
    return entries;
}

QDate firstRepaymentOf(const LenderSettings& s) {
    // An invalid firstRepayment means none was given, and the calendar's default is used instead;
    // the regular deposit series starts from the same date.
    return s.firstRepayment.isValid()
               ? s.firstRepayment
               : LenderCalendar::defaultFirstRepayment(s.settlement, s.frequency);
}

// One run of the daily loop. Steps are numbered as the day runs them.
class LenderRun {
public:
    LenderRun(const LenderSettings& settings, LenderResult& result);
    void run();

private:
    bool inInterestOnly() const { return m_day < m_interestOnlyEnd; }
    // Asks ScheduledRepayment for the repayment on the current balance and rate over the given
    // months. It is used at the start, at the end of interest only, and on a recalculating rate
    // change.
    std::int64_t repaymentFor(std::int64_t months) const {
        return ScheduledRepayment::forMonths(m_balance, m_rate, months, m_s.frequency, m_s.method,
                                             m_s.rounding);
    }
    void record(LenderEventKind kind, std::optional<std::int64_t> amount);
    void setScheduled(std::int64_t repayment, RepaymentReason reason);

    void changeRate(const LenderRateChange& change); // 1
    bool applyLumpSums();                            // 3; true when the loan ends
    bool depositIntoOffset();                        // 4; false when the offset runs away
    bool repay();                                    // 5; true when the loan ends
    void accrue();                                   // 6
    bool charge();                                   // 7; false when the balance runs away
    void endLoan();
    void giveUp(const QString& message);

    const LenderSettings& m_s;
    LenderResult& m_r;
    std::vector<LenderRateChange> m_rateChanges;
    std::vector<DatedAmount> m_lumpSums;
    std::vector<DatedAmount> m_deposits;
    // Cursors into the sorted lists; each one advances past the entries whose date equals the
    // current day.
    size_t m_nextRateChange = 0;
    size_t m_nextLumpSum = 0;
    size_t m_nextDeposit = 0;
    DateSeries m_repaymentDates;
    DateSeries m_regularDeposits; // of no account when there is no regular deposit
    DateSeries m_anniversaries;   // of the settlement date
    DateSeries m_chargeDays;

    // Days are Julian day numbers, so the loop can step by one and compare directly with each
    // series' next date.
    std::int64_t m_day = 0; // Julian day
    // Equals the start day when there is no interest-only period, so inInterestOnly is false from
    // the first day.
    std::int64_t m_interestOnlyEnd = 0;
    std::int64_t m_balance = 0;
    std::int64_t m_offset = 0;
    std::int32_t m_rate = 0;
    std::optional<std::int64_t> m_scheduled; // none inside the interest-only period
    DailyAccrual m_accrual;
    // Interest charged since the last repayment day, which is exactly what an interest-only
    // repayment pays.
    std::int64_t m_chargedSinceRepayment = 0;
    // None before the first charge day, so the first charge only sets a baseline and can never
    // raise the warning.
    std::optional<std::int64_t> m_lastChargeBalance;
    // A recalculating rate change 18 anniversaries into a 30-year loan uses 360 - 18 = 342 months.
    int m_anniversariesPassed = 0;
    // 366 only under the actual day count in a leap year; updated on each 1 January.
    int m_daysInYear = 365;
};

LenderRun::LenderRun(const LenderSettings& settings, LenderResult& result)
    : m_s(settings), m_r(result), m_rateChanges(byDate(settings.rateChanges)),
      m_lumpSums(byDate(settings.lumpSums)), m_deposits(byDate(settings.deposits)),
      m_repaymentDates(firstRepaymentOf(settings), settings.frequency),
      m_regularDeposits(firstRepaymentOf(settings), settings.deposit.frequency),
      m_anniversaries(settings.settlement, LenderFrequency::Monthly, 1),
      m_chargeDays(settings.chargeDay == ChargeDay::MonthEnd
                       ? DateSeries::monthEndsAfter(settings.settlement)
                       : DateSeries(settings.settlement, LenderFrequency::Monthly, 1)) {}

void LenderRun::record(LenderEventKind kind, std::optional<std::int64_t> amount) {
    // Each event records the balance, offset and rate as they stand after the movement it
    // describes.
    m_r.events.push_back({QDate::fromJulianDay(m_day), kind, amount, m_balance, m_offset, m_rate});
}

void LenderRun::setScheduled(std::int64_t repayment, RepaymentReason reason) {
    m_scheduled = repayment;
    // Only the first scheduled repayment becomes the headline repayment, while every one, that one
    // included, is listed in repayments.
    if (!m_r.repayment) {
        m_r.repayment = repayment;
    }
    m_r.repayments.push_back({QDate::fromJulianDay(m_day), repayment, reason});
}

void LenderRun::changeRate(const LenderRateChange& change) {
    m_rate = change.rate;
    // On the day the interest-only period ends the repayment is worked out
    // there (step 2), at the new rate over the same months.
    if (change.mode == RateChangeMode::Recalculate && !inInterestOnly() &&
        m_day != m_interestOnlyEnd) {
        // Inside interest only there is no scheduled repayment to recalculate. With Keep, the old
        // repayment carries on at the new rate.
        setScheduled(repaymentFor(std::int64_t(12) * m_s.years - m_anniversariesPassed),
                     RepaymentReason::RateChange);
    }
    record(LenderEventKind::Rate, std::nullopt); // the amount once step 2 has run
}

bool LenderRun::applyLumpSums() {
    for (;
         m_nextLumpSum < m_lumpSums.size() && m_lumpSums[m_nextLumpSum].date.toJulianDay() == m_day;
         ++m_nextLumpSum) {
        // A lump sum larger than the balance applies only the balance: 50,000.00 against 30,000.00
        // applies 30,000.00.
        const std::int64_t applied = std::min(m_lumpSums[m_nextLumpSum].cents, m_balance);
        m_balance -= applied;
        record(LenderEventKind::Lump, applied);
        if (m_balance == 0) {
            // Once the balance is cleared, the same day's remaining lump sums are left unapplied
            // and the run ends.
            endLoan();
            return true;
        }
    }
    return false;
}

bool LenderRun::depositIntoOffset() {
    const auto deposit = [this](std::int64_t cents) {
        m_offset += cents;
        record(LenderEventKind::Deposit, cents);
    };
    for (;
         m_nextDeposit < m_deposits.size() && m_deposits[m_nextDeposit].date.toJulianDay() == m_day;
         ++m_nextDeposit) {
        deposit(m_deposits[m_nextDeposit].cents);
    }
    // One-off deposits go in first. The regular series advances only when there is a regular
    // deposit.
    if (m_s.deposit.cents > 0 && m_regularDeposits.next() == m_day) {
        m_regularDeposits.advance();
        deposit(m_s.deposit.cents);
    }
    return m_offset <= LenderLimits::kMaxOffset;
}

bool LenderRun::repay() {
    if (inInterestOnly()) {
        // Pays the interest charged since the last repayment, capped at the balance. When nothing
        // is due there is no event and no count.
        const std::int64_t due = std::min(m_chargedSinceRepayment, m_balance);
        m_chargedSinceRepayment = 0;
        if (due == 0) {
            return false;
        }
        m_balance -= due;
        ++m_r.repaymentCount;
        record(LenderEventKind::Repayment, due);
        if (m_balance == 0) {
            endLoan();
            return true;
        }
        return false;
    }
    m_chargedSinceRepayment = 0;
    const std::int64_t scheduled = m_scheduled.value_or(0);
    // The loan is paid off when the balance is within one scheduled repayment plus extra. For
    // example, with 2,000.00 scheduled, 100.00 extra and 1,950.00 owing, an accrued 4.00 is
    // charged and 1,954.00 is repaid as the last repayment.
    if (m_balance <= scheduled + m_s.extra) {
        // Paid off: the interest accrued so far is charged and repaid with the rest.
        const std::int64_t interest = m_accrual.charge();
        if (interest > 0) {
            m_balance += interest;
            m_r.totalInterest += interest;
            record(LenderEventKind::Interest, interest);
        }
        const std::int64_t last = m_balance;
        m_balance = 0;
        ++m_r.repaymentCount;
        record(LenderEventKind::Repayment, last);
        m_r.payoffDate = QDate::fromJulianDay(m_day);
        return true;
    }
    // The balance exceeded scheduled plus extra, so it stays above zero. The extra is recorded but
    // not counted as a repayment.
    if (scheduled > 0) {
        m_balance -= scheduled;
        ++m_r.repaymentCount;
        record(LenderEventKind::Repayment, scheduled);
    }
    if (m_s.extra > 0) {
        m_balance -= m_s.extra;
        record(LenderEventKind::Extra, m_s.extra);
    }
    return false;
}

void LenderRun::accrue() {
    // Runs after the day's repayment, so interest is on the closing balance. A 450,000.00 offset
    // against a 400,000.00 balance accrues nothing.
    m_accrual.addDay(std::max<std::int64_t>(0, m_balance - m_offset), m_rate, m_daysInYear);
}

bool LenderRun::charge() {
    const std::int64_t interest = m_accrual.charge();
    if (interest > 0) {
        m_balance += interest;
        m_r.totalInterest += interest;
        m_chargedSinceRepayment += interest;
        record(LenderEventKind::Interest, interest);
    }
    // Set only once, on the first charge day outside interest only.
    if (!inInterestOnly() && !m_r.warningDate.isValid() && m_lastChargeBalance &&
        m_balance > *m_lastChargeBalance) {
        m_r.warningDate = QDate::fromJulianDay(m_day);
    }
    m_lastChargeBalance = m_balance;
    // Past kMaxBalance the caller gives up.
    return m_balance <= LenderLimits::kMaxBalance;
}

// A lump sum or an interest-only repayment cleared the balance: the interest
// accrued and not yet charged is charged and repaid as the final repayment.
void LenderRun::endLoan() {
    const std::int64_t interest = m_accrual.charge();
    if (interest > 0) {
        // The balance is set briefly to the interest, so the Interest event shows it owing and the
        // Repayment event then shows zero. With no interest pending, only the payoff date is set.
        m_balance = interest;
        m_r.totalInterest += interest;
        record(LenderEventKind::Interest, interest);
        m_balance = 0;
        ++m_r.repaymentCount;
        record(LenderEventKind::Repayment, interest);
    }
    m_r.payoffDate = QDate::fromJulianDay(m_day);
}

void LenderRun::giveUp(const QString& message) {
    // Only the first repayment date and the comparison totals survive; the partial run's events,
    // counts and totals are discarded.
    const QDate first = m_r.firstRepayment;
    std::optional<DescribedTotals> described = std::move(m_r.described);
    m_r = LenderResult();
    m_r.status = LenderStatus::GaveUp;
    m_r.message = message;
    m_r.firstRepayment = first;
    m_r.described = std::move(described);
}

void LenderRun::run() {
    const QDate settlement = m_s.settlement;
    m_r.firstRepayment = firstRepaymentOf(m_s);
    const std::int64_t start = settlement.toJulianDay();
    // The loop below includes the limit day itself.
    const std::int64_t limit = settlement.addMonths(LenderLimits::kGiveUpMonths).toJulianDay();
    m_interestOnlyEnd = m_s.interestOnlyYears > 0
                            ? settlement.addMonths(12 * m_s.interestOnlyYears).toJulianDay()
                            : start;
    m_balance = m_s.amount;
    m_offset = m_s.offset;
    m_rate = m_s.rate;
    m_day = start;
    // A month's events at most: its charge, its repayments (each with its
    // extra) and its regular deposits.
    const auto perMonth = [](LenderFrequency f) {
        return f == LenderFrequency::Weekly ? 5 : f == LenderFrequency::Fortnightly ? 3 : 1;
    };
    // Weekly repayments with extra and a monthly regular deposit give 1 + 5 × 2 + 1 = 12 events a
    // month. A 30-year loan then reserves 4,320, plus one per dated entry.
    const int monthly = 1 + perMonth(m_s.frequency) * (m_s.extra > 0 ? 2 : 1) +
                        (m_s.deposit.cents > 0 ? perMonth(m_s.deposit.frequency) : 0);
    m_r.events.reserve(size_t(m_s.years) * 12 * size_t(monthly) + m_lumpSums.size() +
                       m_rateChanges.size() + m_deposits.size());
    // With interest only, the first scheduled repayment is set instead at step 2, over the years
    // left after the period.
    if (m_s.interestOnlyYears == 0) {
        setScheduled(repaymentFor(std::int64_t(12) * m_s.years), RepaymentReason::Start);
    }

    int year = settlement.year();
    std::int64_t nextYear = QDate(year + 1, 1, 1).toJulianDay();
    const auto yearDays = [this](int y) {
        return m_s.dayCount == DayCount::Actual && QDate::isLeapYear(y) ? 366 : 365;
    };
    m_daysInYear = yearDays(year);

    for (; m_day <= limit; ++m_day) {
        if (m_day == nextYear) {
            ++year;
            nextYear = QDate(year + 1, 1, 1).toJulianDay();
            m_daysInYear = yearDays(year);
        }
        // Anniversaries are counted before step 1, so a rate change on an anniversary already
        // counts that month as passed.
        if (m_anniversaries.next() == m_day) {
            ++m_anniversariesPassed;
            m_anniversaries.advance();
        }
        // 1. A rate change.
        std::optional<size_t> rateEvent;
        if (m_nextRateChange < m_rateChanges.size() &&
            m_rateChanges[m_nextRateChange].date.toJulianDay() == m_day) {
            // An index rather than a reference, because events grows. The amount is filled in
            // after step 2, so on the interest-only end day the event shows the new repayment, and
            // inside interest only it stays none.
            rateEvent = m_r.events.size();
            changeRate(m_rateChanges[m_nextRateChange++]);
        }
        // 2. The end of the interest-only period.
        if (m_day == m_interestOnlyEnd && m_s.interestOnlyYears > 0) {
            setScheduled(repaymentFor(std::int64_t(12) * (m_s.years - m_s.interestOnlyYears)),
                         RepaymentReason::InterestOnlyEnd);
        }
        if (rateEvent) {
            m_r.events[*rateEvent].amount = m_scheduled;
        }
        // 3. Lump sums.
        if (applyLumpSums()) {
            return;
        }
        // 4. Offset deposits.
        if (!depositIntoOffset()) {
            giveUp(QCoreApplication::translate(
                "LenderSchedule", "The offset balance grows past a quintillion, beyond what "
                                  "can be scheduled."));
            return;
        }
        // 5. A repayment.
        if (m_repaymentDates.next() == m_day) {
            m_repaymentDates.advance();
            if (repay()) {
                return;
            }
        }
        // 6. The day's interest.
        accrue();
        // 7. A charge day.
        if (m_chargeDays.next() == m_day) {
            m_chargeDays.advance();
            if (!charge()) {
                giveUp(QCoreApplication::translate(
                    "LenderSchedule", "The loan is not paid off: its balance grows past a "
                                      "hundred trillion, beyond what can be scheduled."));
                return;
            }
        }
    }
    // Reached only when the loop passes the limit day without a payoff.
    giveUp(QCoreApplication::translate(
        "LenderSchedule", "The loan is not paid off within 1200 months (100 years) of the "
                          "settlement date."));
}

} // namespace

LenderResult computeLenderSchedule(const LenderSettings& settings) {
    LenderResult result;
    // Invalid settings never reach the run, and the issue's message is copied to the result's
    // message.
    if (auto found = validateLender(settings)) {
        result.status = LenderStatus::Invalid;
        result.issue = *found;
        result.message = found->message;
        return result;
    }
    // Computed before the run so that giveUp can keep it.
    result.described = describedTotals(settings);
    LenderRun(settings, result).run();
    return result;
}
