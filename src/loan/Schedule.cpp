/*
 * Builds the repayment schedule's rows and chart series, with or without features, and serves them
 * as cell texts and chart points. The constructor checks the first date and the payment count
 * against the calendar, and only then calls build. build runs the loan as calculated and, when
 * features are in use, the loan with features side by side in one pass. Row money is held in
 * cents, and each balance comes from the running cents owed, so rows and totals add up as shown.
 * If any figure overflows, the rows and series are cleared and only the message remains.
 */
#include "loan/Schedule.h"

#include "loan/LoanFormats.h"
#include "loan/LoanLimits.h"
#include "loan/LoanMath.h"
#include "loan/LoanNumbers.h"
#include "loan/ShownCents.h"
#include "loan/SolveLoan.h"

#include <QCoreApplication>
#include <cmath>

ScheduleRequest ScheduleRequest::fromTerms(const LoanTerms& terms, QDate firstPaymentDate) {
    ScheduleRequest r;
    r.firstPaymentDate = firstPaymentDate;
    r.paymentCount = terms.paymentCount;
    r.loanAmount = terms.loanAmount;
    r.ratePerPeriod = terms.ratePerPeriod;
    r.payment = terms.payment;
    r.paymentsPerYear = terms.paymentsPerYear;
    r.daysPerPeriod = terms.daysPerPeriod;
    return r;
}

// Payments per year and days per period come from the arguments and replace those held in terms.
ScheduleRequest ScheduleRequest::withFeatures(const LoanTerms& terms, QDate firstPaymentDate,
                                              std::int32_t paymentsPerYear,
                                              std::int32_t daysPerPeriod,
                                              const LoanFeatures& features) {
    ScheduleRequest r = fromTerms(terms, firstPaymentDate);
    r.paymentsPerYear = paymentsPerYear;
    r.daysPerPeriod = daysPerPeriod;
    // offsetInUse carries featuresInUse, which is set when any box holds text, not only the offset
    // box.
    r.offsetInUse = features.featuresInUse;
    r.depositInUse = features.depositInUse;
    r.offsetBalance = features.offsetBalance;
    r.savingsDeposit = features.savingsDeposit;
    r.extraPayment = features.extraPayment;
    return r;
}

QStringList Schedule::headers() {
    return {QCoreApplication::translate("Schedule", "Date"),
            QCoreApplication::translate("Schedule", "Number"),
            QCoreApplication::translate("Schedule", "Payment"),
            QCoreApplication::translate("Schedule", "Offset"),
            QCoreApplication::translate("Schedule", "Principal"),
            QCoreApplication::translate("Schedule", "Interest"),
            QCoreApplication::translate("Schedule", "Balance")};
}

Schedule::Schedule(const ScheduleRequest& request, const RegionalSettings& regional)
    : m_request(request), m_regional(regional),
      m_calendar(request.firstPaymentDate, request.daysPerPeriod) {
    m_series[StandardLoan].title = QCoreApplication::translate("Schedule", "Standard Loan");
    m_series[OffsetLoan].title = QCoreApplication::translate("Schedule", "Offset Loan");
    m_series[OffsetSavings].title =
        QCoreApplication::translate("Schedule", "Offset Savings Balance");
    // The checks run in the order first date, count, calendar limit. On any failure build is never
    // called, and only the message is set.
    if (!request.firstPaymentDate.isValid()) {
        m_message = LoanLimits::badFirstDateMessage();
    } else if (request.paymentCount < 0) {
        m_message = QCoreApplication::translate("SolveLoan", kInvalidValuesMessage);
    } else if (request.paymentCount > m_calendar.maxPeriods()) {
        m_message = LoanLimits::tooLongMessage(regional);
    } else {
        build();
    }
}

void Schedule::build() {
    m_built = true;
    const ScheduleRequest& q = m_request;
    const std::int32_t n = q.paymentCount;
    const bool features = q.offsetInUse;
    const double r = q.ratePerPeriod;
    const double payment = q.payment;
    // The payment each row shows before pay-off: the payment plus the extra amount.
    const float paid = LoanMath::single(double(q.payment) + double(q.extraPayment));

    Series& standard = m_series[StandardLoan];
    Series& offsetLoan = m_series[OffsetLoan];
    Series& savingsSeries = m_series[OffsetSavings];
    standard.shown = true;
    offsetLoan.shown = features;
    savingsSeries.shown = features;
    standard.values.reserve(size_t(n) + 1);
    // Each series starts with its opening value, so n payments give n + 1 points, with point 0
    // before the first payment.
    standard.values.push_back(q.loanAmount);

    LoanFeatures f;
    f.offsetBalance = q.offsetBalance;
    f.savingsDeposit = q.savingsDeposit;
    f.extraPayment = q.extraPayment;
    f.depositInUse = q.depositInUse;
    const OffsetLoanStep step(q.ratePerPeriod, q.payment, f);
    float balance = q.loanAmount;    // the loan with features
    float savings = q.offsetBalance; // its offset savings balance
    if (features) {
        offsetLoan.values.reserve(size_t(n) + 1);
        savingsSeries.values.reserve(size_t(n) + 1);
        offsetLoan.values.push_back(balance);
        // The savings series records each period's savings before its deposit, so its points 0 and
        // 1 both hold the opening offset balance.
        savingsSeries.values.push_back(savings);
    }

    ShownCents cents;
    m_opening = cents.of(q.loanAmount);
    std::int64_t owed = m_opening; // the balance as the rows show it
    m_rows.resize(size_t(n));
    float standardBalance = q.loanAmount;
    bool standardPaidOff = false;
    bool paidOff = false;
    for (std::int32_t k = 1; k <= n; ++k) {
        Row& row = m_rows[size_t(k - 1)];
        // The loan as calculated is repaid by its last payment, or by the
        // first one whose principal exceeds what it still owes.
        const float interest = LoanMath::single(double(standardBalance) * r);
        const float principal = LoanMath::single(payment - interest);
        // Payment n always pays off the loan as calculated, whatever float remainder is left, so
        // it never shows a balance after the last period.
        const bool standardPayOff =
            !standardPaidOff && (k == n || std::fabs(standardBalance) < std::fabs(principal));
        OffsetLoanStep::Period period;
        if (features) {
            const float savingsBefore = savings;
            // Savings keep being charged after the loan with features is paid off, so the offset
            // column and the savings series carry on to period n.
            period = step.charge(balance, savings);
            row.offset = cents.of(period.offsetInterest);
            m_totals.offset = cents.sum(m_totals.offset, row.offset);
            savingsSeries.values.push_back(savingsBefore);
        }
        // After pay-off a row keeps its date, number, offset and balance, but cellText leaves its
        // payment, principal and interest blank.
        row.paidBefore = paidOff;
        if (!paidOff) {
            const bool payOff =
                features ? OffsetLoanStep::payOff(balance, period.principal) : standardPayOff;
            row.interest = cents.of(features ? period.interest : interest);
            if (payOff) {
                // What is owed, no more: the balance ends at nothing.
                row.principal = owed;
                row.payment = cents.sum(owed, row.interest);
                paidOff = true;
            } else {
                row.payment = cents.of(paid);
                row.principal = cents.of(features ? period.principal : principal);
            }
            // owed falls by each row's shown principal, so the balance column is exactly the
            // opening balance less the principals shown above it, not the float balance.
            owed = cents.difference(owed, row.principal);
            m_totals.payments = cents.sum(m_totals.payments, row.payment);
            m_totals.principal = cents.sum(m_totals.principal, row.principal);
            m_totals.interest = cents.sum(m_totals.interest, row.interest);
        }
        if (standardPaidOff || standardPayOff) {
            standardBalance = 0;
            standardPaidOff = true;
        } else {
            // Once paid off, the balance of the loan as calculated is held at 0 for the chart.
            standardBalance = LoanMath::single(double(standardBalance) - principal);
        }
        row.balance = owed;
        standard.values.push_back(standardBalance);
        if (features) {
            offsetLoan.values.push_back(balance);
        }
    }

    using LoanNumbers::withinLimit;
    // Only the cent totals, the cents owed and the final float balances are tested, since a row's
    // cents are part of these totals.
    const bool finite = cents.held(m_totals.payments) && cents.held(m_totals.offset) &&
                        cents.held(m_totals.principal) && cents.held(m_totals.interest) &&
                        cents.held(owed) && withinLimit(standardBalance) && withinLimit(balance) &&
                        withinLimit(savings);
    if (!finite) {
        m_message = LoanLimits::tooLargeMessage();
        m_rows.clear();
        for (Series& s : m_series) {
            s.values.clear();
        }
    }
}

int Schedule::rowCount() const {
    // Two rows beyond the payments: row 0 holds the first date and the opening balance, and the
    // last row holds the grand totals.
    return m_built && isValid() ? int(m_rows.size()) + 2 : 0;
}

QDate Schedule::rowDate(int row) const {
    // Rows 0 to n have dates; the totals row has none.
    if (row < 0 || row > int(m_rows.size())) {
        return QDate();
    }
    // Row 0 shows the first date as given, while dateOf(0) would cut a 29 February first date to
    // the 28th.
    return row == 0 ? m_request.firstPaymentDate : m_calendar.dateOf(row);
}

QString Schedule::cellText(int row, int column) const {
    // The index of the grand total row, n + 1.
    const int last = int(m_rows.size()) + 1;
    if (rowCount() == 0 || row < 0 || row > last || column < 0 || column >= ColumnCount) {
        return QString();
    }
    const auto money = [this](std::int64_t cents) {
        return ScheduleCentsFormat(cents, m_regional);
    };
    if (row == 0) {
        switch (column) {
        case Date:
            return m_dates.text(m_request.firstPaymentDate);
        case Balance:
            return money(m_opening);
        default:
            return QString();
        }
    }
    if (row == last) {
        switch (column) {
        case Date:
            return QCoreApplication::translate("Schedule", "Grand Total");
        case Payment:
            return money(m_totals.payments);
        case Offset:
            return money(m_totals.offset);
        case Principal:
            return money(m_totals.principal);
        case Interest:
            return money(m_totals.interest);
        default:
            return QString();
        }
    }
    // Payment k lives at m_rows[k - 1].
    const Row& r = m_rows[size_t(row - 1)];
    switch (column) {
    case Date:
        return m_dates.text(m_calendar.dateOf(row));
    case Number:
        return QString::number(row);
    case Payment:
        return r.paidBefore ? QString() : money(r.payment);
    case Offset:
        return money(r.offset);
    case Principal:
        return r.paidBefore ? QString() : money(r.principal);
    case Interest:
        return r.paidBefore ? QString() : money(r.interest);
    // The only column left after the others is Balance.
    default:
        return money(r.balance);
    }
}

std::vector<std::pair<QString, float>> Schedule::points(int seriesIndex) const {
    std::vector<std::pair<QString, float>> out;
    if (seriesIndex < 0 || seriesIndex >= int(m_series.size())) {
        return out;
    }
    const Series& s = m_series[size_t(seriesIndex)];
    out.reserve(s.values.size());
    for (size_t k = 0; k < s.values.size(); ++k) {
        // Point k pairs value k with its label; in the standard series, value 0 is the loan amount
        // before any payment.
        out.emplace_back(pointLabel(int(k)), s.values[k]);
    }
    return out;
}
