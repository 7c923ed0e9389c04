/*
 * Tests Schedule, which a ScheduleRequest builds either from the solved terms or with features
 * read from the three texts. Row 0 is the opening date and balance, then one row for each payment.
 * Each payment row gives date, number, payment, offset, principal, interest and balance in columns
 * 0 to 6, and a Grand Total row ends the schedule. The series hold the chart balances of the
 * standard loan, the offset loan and the offset savings, each with a shown flag. The tests check
 * shown cents against one another, then ScheduleModel presents a schedule as a table model.
 */
#include "loan/Schedule.h"

#include "LoanFixture.h"
#include "ui/ScheduleModel.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace {

class ScheduleTest : public LoanFixture {
protected:
    // Reads the texts as the features window does. A failed read is reported but the schedule is
    // still built.
    Schedule withFeatures(const char* offset, const char* deposit, const char* extra) {
        const FeatureTexts texts{QString::fromUtf8(offset), QString::fromUtf8(deposit),
                                 QString::fromUtf8(extra)};
        const LoanFeaturesRead read = readLoanFeatures(texts, regional);
        EXPECT_TRUE(read.ok);
        return Schedule(ScheduleRequest::withFeatures(terms, first, terms.paymentsPerYear,
                                                      terms.daysPerPeriod, read.features),
                        regional);
    }
    Schedule asCalculated() { return Schedule(ScheduleRequest::fromTerms(terms, first), regional); }

    // Columns 2 to 6 of a row, as grouped amounts (empty for a blank cell).
    void expectMoney(const Schedule& s, int row, std::vector<const char*> cells) {
        // cells must hold ColumnCount − 2 entries, for payment through balance. A nullptr expects
        // a blank cell.
        for (int column = 2; column < Schedule::ColumnCount; ++column) {
            const char* c = cells[size_t(column - 2)];
            const QString expected = c == nullptr ? QString() : money(c);
            EXPECT_EQ(s.cellText(row, column).toStdString(), expected.toStdString())
                << "row " << row << " column " << column;
        }
    }
};

// The last payment repays what is still owed, so the balance ends at 0.00
// (it ended a fraction of a cent below) and the principal makes the loan.
TEST_F(ScheduleTest, LoanAsCalculated) {
    solveSmallLoan();
    const Schedule s = asCalculated();
    ASSERT_TRUE(s.isValid());
    // Five rows: the opening row, three payments and the Grand Total.
    ASSERT_EQ(s.rowCount(), 5);
    EXPECT_EQ(s.cellText(0, 0), regional.shortDate(first));
    expectMoney(s, 0, {nullptr, nullptr, nullptr, nullptr, "1,000.00"});
    EXPECT_EQ(s.cellText(1, 0), regional.shortDate(QDate(2024, 2, 15)));
    EXPECT_EQ(s.cellText(3, 1), QStringLiteral("3"));
    expectMoney(s, 1, {"340.02", "0.00", "330.02", "10.00", "669.98"});
    expectMoney(s, 2, {"340.02", "0.00", "333.32", "6.70", "336.66"});
    // The last payment is 336.66 owed plus 3.37 interest, one cent above the others.
    expectMoney(s, 3, {"340.03", "0.00", "336.66", "3.37", "0.00"});
    EXPECT_EQ(s.cellText(4, 0), QStringLiteral("Grand Total"));
    EXPECT_TRUE(s.cellText(4, 1).isEmpty());
    expectMoney(s, 4, {"1,020.07", "0.00", "1,000.00", "20.07", nullptr});
    // Four values: the opening balance and one after each payment.
    const std::vector<float>& standard = s.series()[Schedule::StandardLoan].values;
    ASSERT_EQ(standard.size(), 4u);
    EXPECT_EQ(standard.back(), 0.0f);
    EXPECT_TRUE(s.series()[Schedule::StandardLoan].shown);
    EXPECT_FALSE(s.series()[Schedule::OffsetLoan].shown);
    EXPECT_FALSE(s.series()[Schedule::OffsetSavings].shown);
}

// The pay-off row repays the 332.64 owed with its interest, not a whole
// payment (which made a principal of 1,006.06 on a loan of 1,000).
TEST_F(ScheduleTest, WithAnOffsetBalance) {
    solveSmallLoan();
    const Schedule s = withFeatures("200", "", "");
    ASSERT_EQ(s.rowCount(), 5);
    expectMoney(s, 1, {"340.02", "2.00", "332.02", "8.00", "667.98"});
    expectMoney(s, 2, {"340.02", "2.00", "335.34", "4.68", "332.64"});
    // The pay-off payment is 332.64 + 1.33 = 333.97.
    expectMoney(s, 3, {"333.97", "2.00", "332.64", "1.33", "0.00"});
    expectMoney(s, 4, {"1,014.01", "6.00", "1,000.00", "14.01", nullptr});
    const auto& series = s.series();
    EXPECT_TRUE(series[Schedule::OffsetLoan].shown);
    const std::vector<float> offsetLoan = {1000, 667.98f, 332.64f, 0};
    ASSERT_EQ(series[Schedule::OffsetLoan].values.size(), offsetLoan.size());
    for (size_t k = 0; k < offsetLoan.size(); ++k) {
        EXPECT_NEAR(series[Schedule::OffsetLoan].values[k], offsetLoan[k], 0.005) << k;
    }
    EXPECT_LT(std::fabs(series[Schedule::StandardLoan].values.back()), 0.01f);
    // The savings series holds 200 in all four points, since no deposit is made.
    EXPECT_EQ(series[Schedule::OffsetSavings].values, (std::vector<float>{200, 200, 200, 200}));
}

TEST_F(ScheduleTest, WithAnExtraPayment) {
    solveSmallLoan();
    const Schedule s = withFeatures("", "", "100");
    // The extra 100 is added to each payment: 340.02 + 100 = 440.02.
    expectMoney(s, 1, {"440.02", "0.00", "430.02", "10.00", "569.98"});
    expectMoney(s, 2, {"440.02", "0.00", "434.32", "5.70", "135.66"});
    expectMoney(s, 3, {"137.02", "0.00", "135.66", "1.36", "0.00"});
    expectMoney(s, 4, {"1,017.06", "0.00", "1,000.00", "17.06", nullptr});
}

// A payment far above what the loan needs (the figures as typed, nothing
// solved) pays it off early; the rows after show no payment.
TEST_F(ScheduleTest, TheLoanAsCalculatedEndsWhereItsPrincipalPassesTheBalance) {
    // Worked numbers at 1% with a payment of 500: interest is 10.00 on 1,000, 5.10 on 510.00 and
    // 0.15 on 15.10, so the third payment is 15.25.
    ScheduleRequest request;
    request.firstPaymentDate = first;
    request.paymentCount = 5;
    request.loanAmount = 1000;
    request.ratePerPeriod = 0.01f;
    request.payment = 500;
    const Schedule s(request, regional);
    expectMoney(s, 1, {"500.00", "0.00", "490.00", "10.00", "510.00"});
    expectMoney(s, 2, {"500.00", "0.00", "494.90", "5.10", "15.10"});
    expectMoney(s, 3, {"15.25", "0.00", "15.10", "0.15", "0.00"});
    // Rows 4 and 5 have no payment. The Grand Total row therefore sits at row 6 of the
    // five-payment request.
    expectMoney(s, 4, {nullptr, "0.00", nullptr, nullptr, "0.00"});
    expectMoney(s, 6, {"1,015.25", "0.00", "1,000.00", "15.25", nullptr});
    const std::vector<float>& standard = s.series()[Schedule::StandardLoan].values;
    ASSERT_EQ(standard.size(), 6u);
    EXPECT_NEAR(standard[2], 15.1f, 0.005f);
    // Six series points: the opening balance and five payments, with zeros from the payoff on.
    EXPECT_EQ(std::vector<float>(standard.begin() + 3, standard.end()), std::vector<float>(3, 0));
}

// The figures of a shown schedule, in cents; a blank cell is none.
std::optional<std::int64_t> shownCents(const QString& text) {
    // Strips "$", "," and parentheses, treating a parenthesized amount as negative. Both a "." and
    // a two-digit cents part are needed, since the cents are read as a whole number.
    if (text.isEmpty()) {
        return std::nullopt;
    }
    QString digits = text;
    const bool negative = digits.startsWith(u'(');
    digits.remove(QRegularExpression(QStringLiteral("[$,()]")));
    const auto parts = digits.split(u'.');
    const std::int64_t cents = parts.at(0).toLongLong() * 100 + parts.at(1).toLongLong();
    return negative ? -cents : cents;
}

// $200,000 at 7.5% over 25 years with an offset of 20,000, deposits of 200
// and extra payments of 100, and the same loan as calculated: every column
// adds up to its Grand Total, every balance is the one before less the
// principal, the principal repaid is the loan, the balance ends at 0.00, and
// the interest once the offset passes the balance shows its minus sign.
TEST_F(ScheduleTest, EveryColumnAddsUpToItsGrandTotal) {
    solveStandardLoan();
    for (const bool features : {true, false}) {
        SCOPED_TRACE(features ? "with features" : "as calculated");
        const Schedule s = features ? withFeatures("20000", "200", "100") : asCalculated();
        // 302 rows are the opening row, 300 payments and the Grand Total.
        ASSERT_EQ(s.rowCount(), 302);
        const int last = s.rowCount() - 1;
        std::int64_t sums[Schedule::ColumnCount] = {};
        // The opening balance is 200,000.00, which is 20,000,000 cents.
        std::int64_t balance = *shownCents(s.cellText(0, Schedule::Balance));
        EXPECT_EQ(balance, 20000000);
        int payOff = 0;
        for (int row = 1; row < last; ++row) {
            for (int column :
                 {Schedule::Payment, Schedule::Offset, Schedule::Principal, Schedule::Interest}) {
                sums[column] += shownCents(s.cellText(row, column)).value_or(0);
            }
            const auto principal = shownCents(s.cellText(row, Schedule::Principal));
            // The balance is rebuilt from the shown principals alone, so a rounding drift in any
            // row fails the check.
            balance -= principal.value_or(0);
            ASSERT_EQ(*shownCents(s.cellText(row, Schedule::Balance)), balance) << "row " << row;
            if (payOff == 0 && balance == 0) {
                payOff = row;
                // In the pay-off row the payment is exactly what is owed plus its interest.
                EXPECT_EQ(*shownCents(s.cellText(row, Schedule::Payment)),
                          *principal + *shownCents(s.cellText(row, Schedule::Interest)));
            }
        }
        // 191 matches the payoff period the features window reports for the same texts.
        EXPECT_EQ(payOff, features ? 191 : 300);
        for (int column :
             {Schedule::Payment, Schedule::Offset, Schedule::Principal, Schedule::Interest}) {
            EXPECT_EQ(*shownCents(s.cellText(last, column)), sums[column]) << "column " << column;
        }
        EXPECT_EQ(s.cellText(last, Schedule::Principal), money("200,000.00"));
        if (features) {
            // Row 190 is past the point where the offset passes the balance, so its interest is
            // negative.
            EXPECT_EQ(s.cellText(190, Schedule::Interest), money("341.92", true));
            EXPECT_EQ(s.cellText(last, Schedule::Interest), money("100,634.89"));
            // The features window's total interest is the same sum.
            const RecalculateResult recalculated = recalculateFeatures(
                {QStringLiteral("20000"), QStringLiteral("200"), QStringLiteral("100")}, terms,
                first, terms.daysPerPeriod, regional);
            EXPECT_EQ(recalculated.labels.updatedInterest, s.cellText(last, Schedule::Interest));
        }
    }
}

TEST_F(ScheduleTest, RowsAfterThePayOffKeepDateNumberOffsetAndBalance) {
    solveStandardLoan();
    // A large extra payment pays 200,000 off well before the 300 periods.
    const Schedule s = withFeatures("", "", "20000");
    ASSERT_EQ(s.rowCount(), 302);
    int payoff = 0;
    // The payoff is the first row whose next row has a blank payment.
    for (int row = 1; row <= 300 && payoff == 0; ++row) {
        if (s.cellText(row + 1, 2).isEmpty()) {
            payoff = row;
        }
    }
    ASSERT_EQ(payoff, 10);
    EXPECT_EQ(s.cellText(10, 6), money("0.00"));
    for (int row : {11, 150, 300}) {
        // The loan is monthly, so row k is dated k months after the first date.
        EXPECT_EQ(s.cellText(row, 0), regional.shortDate(first.addMonths(row)));
        EXPECT_EQ(s.cellText(row, 1), QString::number(row));
        EXPECT_EQ(s.cellText(row, 3), money("0.00"));
        EXPECT_EQ(s.cellText(row, 6), money("0.00"));
        EXPECT_TRUE(s.cellText(row, 2).isEmpty());
        EXPECT_TRUE(s.cellText(row, 4).isEmpty());
        EXPECT_TRUE(s.cellText(row, 5).isEmpty());
    }
}

TEST_F(ScheduleTest, ADepositAloneMakesItAScheduleWithFeatures) {
    solveSmallLoan();
    const Schedule s = withFeatures("", "50", "");
    EXPECT_TRUE(s.series()[Schedule::OffsetSavings].shown);
    // The opening and first points are 0, then the savings grow by 50 a point.
    EXPECT_EQ(s.series()[Schedule::OffsetSavings].values, (std::vector<float>{0, 0, 50, 100}));
}

TEST_F(ScheduleTest, NoPaymentsGiveAnOpeningAndAGrandTotalRow) {
    ScheduleRequest request;
    request.firstPaymentDate = first;
    request.loanAmount = 1000;
    const Schedule s(request, regional);
    // A request left at its defaults gives only the opening row and a Grand Total of zeros.
    ASSERT_EQ(s.rowCount(), 2);
    EXPECT_EQ(s.cellText(1, 0), QStringLiteral("Grand Total"));
    expectMoney(s, 1, {"0.00", "0.00", "0.00", "0.00", nullptr});
}

TEST_F(ScheduleTest, DatesReadBackForTheReport) {
    solveStandardLoan();
    const Schedule s = asCalculated();
    for (int row : {0, 1, 12, 300}) {
        // Each shown date reads back through the regional format to the row's date.
        EXPECT_EQ(regional.readShortDate(s.cellText(row, 0)), s.rowDate(row)) << row;
    }
    const auto points = s.points(Schedule::StandardLoan);
    // 301 points: the opening balance and 300 payments, without the Grand Total.
    ASSERT_EQ(points.size(), 301u);
    EXPECT_EQ(points[12].first, s.cellText(12, 0));
}

TEST_F(ScheduleTest, RequestsThatCannotBeScheduledSayWhy) {
    solveStandardLoan();
    // 100,000 payments are refused with a message and no rows, and a negative count gives an
    // invalid schedule.
    ScheduleRequest request = ScheduleRequest::fromTerms(terms, first);
    request.paymentCount = 100000; // monthly from 2024 runs past the year 9999
    const Schedule tooLong(request, regional);
    EXPECT_FALSE(tooLong.isValid());
    EXPECT_EQ(tooLong.rowCount(), 0);
    EXPECT_TRUE(tooLong.message().startsWith(QStringLiteral("The loan is too long")));
    request.paymentCount = -3;
    EXPECT_FALSE(Schedule(request, regional).isValid());
}

TEST_F(ScheduleTest, ModelShowsTheCellsUnderTheHeaders) {
    solveSmallLoan();
    ScheduleModel model;
    // The tester watches the model through both setSchedule calls and reports any inconsistency as
    // a warning.
    QAbstractItemModelTester tester(&model,
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    model.setSchedule(withFeatures("200", "", ""));
    ASSERT_EQ(model.rowCount(), 5);
    ASSERT_EQ(model.columnCount(), 7);
    EXPECT_EQ(model.headerData(5, Qt::Horizontal).toString(), QStringLiteral("Interest"));
    EXPECT_EQ(model.data(model.index(2, 5)).toString(), money("4.68"));
    EXPECT_EQ(model.data(model.index(4, 0)).toString(), QStringLiteral("Grand Total"));
    // An empty Schedule leaves the model with no rows.
    model.setSchedule(Schedule());
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
