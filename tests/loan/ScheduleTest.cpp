#include "loan/Schedule.h"

#include "LoanFixture.h"
#include "loan/ScheduleModel.h"

#include <QAbstractItemModelTester>
#include <cmath>

namespace {

class ScheduleTest : public LoanFixture {
protected:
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
        for (int column = 2; column < Schedule::columnCount; ++column) {
            const char* c = cells[size_t(column - 2)];
            const QString expected = c == nullptr ? QString() : money(c);
            EXPECT_EQ(s.cellText(row, column).toStdString(), expected.toStdString())
                << "row " << row << " column " << column;
        }
    }
};

TEST_F(ScheduleTest, LoanAsCalculated) {
    solveSmallLoan();
    const Schedule s = asCalculated();
    ASSERT_TRUE(s.isValid());
    ASSERT_EQ(s.rowCount(), 5);
    EXPECT_EQ(s.cellText(0, 0), regional.shortDate(first));
    expectMoney(s, 0, {nullptr, nullptr, nullptr, nullptr, "1,000.00"});
    EXPECT_EQ(s.cellText(1, 0), regional.shortDate(QDate(2024, 2, 15)));
    EXPECT_EQ(s.cellText(3, 1), QStringLiteral("3"));
    expectMoney(s, 1, {"340.02", "0.00", "330.02", "10.00", "669.98"});
    expectMoney(s, 2, {"340.02", "0.00", "333.32", "6.70", "336.66"});
    EXPECT_EQ(s.cellText(3, 2), money("340.02"));
    EXPECT_EQ(s.cellText(3, 4), money("336.66"));
    EXPECT_EQ(s.cellText(3, 5), money("3.37"));
    EXPECT_EQ(s.cellText(4, 0), QStringLiteral("Grand Total"));
    EXPECT_TRUE(s.cellText(4, 1).isEmpty());
    expectMoney(s, 4, {"1,020.07", "0.00", "1,000.00", "20.07", nullptr});
    // The last balance is within a cent of zero.
    const std::vector<float>& standard = s.series()[Schedule::StandardLoan].values;
    ASSERT_EQ(standard.size(), 4u);
    EXPECT_LT(std::fabs(standard.back()), 0.01f);
    EXPECT_TRUE(s.series()[Schedule::StandardLoan].shown);
    EXPECT_FALSE(s.series()[Schedule::OffsetLoan].shown);
    EXPECT_FALSE(s.series()[Schedule::OffsetSavings].shown);
}

TEST_F(ScheduleTest, WithAnOffsetBalance) {
    solveSmallLoan();
    const Schedule s = withFeatures("200", "", "");
    ASSERT_EQ(s.rowCount(), 5);
    expectMoney(s, 1, {"340.02", "2.00", "332.02", "8.00", "667.98"});
    expectMoney(s, 2, {"340.02", "2.00", "335.34", "4.68", "332.64"});
    expectMoney(s, 3, {"340.02", "2.00", "338.70", "1.33", "0.00"});
    expectMoney(s, 4, {"1,020.07", "6.00", "1,006.06", "14.01", nullptr});
    const auto& series = s.series();
    EXPECT_TRUE(series[Schedule::OffsetLoan].shown);
    const std::vector<float> offsetLoan = {1000, 667.98f, 332.64f, 0};
    ASSERT_EQ(series[Schedule::OffsetLoan].values.size(), offsetLoan.size());
    for (size_t k = 0; k < offsetLoan.size(); ++k) {
        EXPECT_NEAR(series[Schedule::OffsetLoan].values[k], offsetLoan[k], 0.005) << k;
    }
    EXPECT_LT(std::fabs(series[Schedule::StandardLoan].values.back()), 0.01f);
    EXPECT_EQ(series[Schedule::OffsetSavings].values, (std::vector<float>{200, 200, 200, 200}));
}

TEST_F(ScheduleTest, WithAnExtraPayment) {
    solveSmallLoan();
    const Schedule s = withFeatures("", "", "100");
    expectMoney(s, 1, {"440.02", "0.00", "430.02", "10.00", "569.98"});
    expectMoney(s, 2, {"440.02", "0.00", "434.32", "5.70", "135.66"});
    expectMoney(s, 3, {"440.02", "0.00", "438.67", "1.36", "0.00"});
    expectMoney(s, 4, {"1,320.07", "0.00", "1,303.01", "17.06", nullptr});
}

TEST_F(ScheduleTest, RowsAfterThePayOffKeepDateNumberOffsetAndBalance) {
    solveStandardLoan();
    // A large extra payment pays 200,000 off well before the 300 periods.
    const Schedule s = withFeatures("", "", "20000");
    ASSERT_EQ(s.rowCount(), 302);
    int payoff = 0;
    for (int row = 1; row <= 300 && payoff == 0; ++row) {
        if (s.cellText(row + 1, 2).isEmpty()) {
            payoff = row;
        }
    }
    ASSERT_EQ(payoff, 10);
    EXPECT_EQ(s.cellText(10, 6), money("0.00"));
    for (int row : {11, 150, 300}) {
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
    EXPECT_EQ(s.series()[Schedule::OffsetSavings].values, (std::vector<float>{0, 0, 50, 100}));
}

TEST_F(ScheduleTest, NoPaymentsGiveAnOpeningAndAGrandTotalRow) {
    ScheduleRequest request;
    request.firstPaymentDate = first;
    request.loanAmount = 1000;
    const Schedule s(request, regional);
    ASSERT_EQ(s.rowCount(), 2);
    EXPECT_EQ(s.cellText(1, 0), QStringLiteral("Grand Total"));
    expectMoney(s, 1, {"0.00", "0.00", "0.00", "0.00", nullptr});
}

TEST_F(ScheduleTest, DatesReadBackForTheReport) {
    solveStandardLoan();
    const Schedule s = asCalculated();
    for (int row : {0, 1, 12, 300}) {
        EXPECT_EQ(regional.readShortDate(s.cellText(row, 0)), s.rowDate(row)) << row;
    }
    const auto points = s.points(Schedule::StandardLoan);
    ASSERT_EQ(points.size(), 301u);
    EXPECT_EQ(points[12].first, s.cellText(12, 0));
}

TEST_F(ScheduleTest, RequestsThatCannotBeScheduledSayWhy) {
    solveStandardLoan();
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
    QAbstractItemModelTester tester(&model,
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    model.setSchedule(withFeatures("200", "", ""));
    ASSERT_EQ(model.rowCount(), 5);
    ASSERT_EQ(model.columnCount(), 7);
    EXPECT_EQ(model.headerData(5, Qt::Horizontal).toString(), QStringLiteral("Interest"));
    EXPECT_EQ(model.data(model.index(2, 5)).toString(), money("4.68"));
    EXPECT_EQ(model.data(model.index(4, 0)).toString(), QStringLiteral("Grand Total"));
    model.setSchedule(Schedule());
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
