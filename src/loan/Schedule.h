#pragma once

#include "common/RegionalSettings.h"
#include "loan/LoanTypes.h"
#include "loan/OffsetLoan.h"
#include "loan/PaymentCalendar.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// What the Loan Report window is given before it is shown.
struct ScheduleRequest {
    QDate firstPaymentDate;
    std::int32_t paymentCount = 0;
    float loanAmount = 0;
    float ratePerPeriod = 0;
    float payment = 0;
    std::int32_t paymentsPerYear = 12;
    std::int32_t daysPerPeriod = LoanFrequency::kCalendarMonth;
    bool offsetInUse = false;
    bool depositInUse = false;
    float offsetBalance = 0;
    float savingsDeposit = 0;
    float extraPayment = 0;

    // The loan as calculated (the calculator's "Loan Report").
    static ScheduleRequest fromTerms(const LoanTerms& terms, QDate firstPaymentDate);
    // The loan with features (the features window's "Loan Report").
    static ScheduleRequest withFeatures(const LoanTerms& terms, QDate firstPaymentDate,
                                        std::int32_t paymentsPerYear, std::int32_t daysPerPeriod,
                                        const LoanFeatures& features);
};

// The amortisation schedule, built once from a request. Figures are computed
// at once; cell texts are formatted when asked for, so even a very long
// schedule is ready to show straight away.
//
// Rows (the header row is not counted): row 0 is the opening row (first
// payment date and loan amount), row k the payment k for k = 1 to n, row n + 1
// the "Grand Total" row.
class Schedule {
public:
    // The grid's columns, left to right.
    enum Column { Date, Number, Payment, Offset, Principal, Interest, Balance, ColumnCount };
    static QStringList
    headers(); // "Date", "Number", "Payment", "Offset", "Principal", "Interest", "Balance"

    struct Series {
        QString title;
        bool shown = false;
        std::vector<float> values; // point k belongs to row k (point 0 to the opening row)
    };
    enum SeriesIndex { StandardLoan = 0, OffsetLoan = 1, OffsetSavings = 2 };

    Schedule() = default;
    Schedule(const ScheduleRequest& request, const RegionalSettings& regional);

    // False when the request cannot be scheduled (too many payments to date,
    // figures beyond single precision); message() says why and there are no rows.
    bool isValid() const { return m_message.isEmpty(); }
    const QString& message() const { return m_message; }

    const ScheduleRequest& request() const { return m_request; }
    const RegionalSettings& regional() const { return m_regional; }
    int rowCount() const; // n + 2, or 0 when not valid or not built from a request
    QString cellText(int row, int column) const;
    QDate rowDate(int row) const; // invalid for the Grand Total row

    const std::array<Series, 3>& series() const { return m_series; }
    // The label of point k of every series: the date text of row k.
    QString pointLabel(int point) const { return cellText(point, Date); }
    // (label, value) pairs of one series; formats every label, so for whole exports.
    std::vector<std::pair<QString, float>> points(int seriesIndex) const;

private:
    // A row's figures as shown, in cents: the period's payment, principal and
    // interest to the cent; the balance is the one before less the principal
    // shown, so that the principal repaid and the balance always make the loan
    // amount. The pay-off row repays that balance with the period's interest.
    struct Row {
        std::int64_t payment = 0;
        std::int64_t offset = 0;
        std::int64_t principal = 0;
        std::int64_t interest = 0;
        std::int64_t balance = 0;
        bool paidBefore = false; // the loan was paid off in an earlier row
    };
    struct Totals {
        std::int64_t payments = 0;
        std::int64_t offset = 0;
        std::int64_t principal = 0;
        std::int64_t interest = 0;
    };

    void build();

    ScheduleRequest m_request;
    RegionalSettings m_regional;
    DateTexts m_dates = m_regional.shortDates();
    bool m_built = false; // a default schedule has no rows
    QString m_message;
    PaymentCalendar m_calendar{QDate(), LoanFrequency::kCalendarMonth};
    std::int64_t m_opening = 0; // the loan amount as the opening row shows it
    std::vector<Row> m_rows;    // index k - 1 for payment k
    Totals m_totals;
    std::array<Series, 3> m_series;
};
