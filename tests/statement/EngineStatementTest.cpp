// Statements made by the lender's method, exported as a bank would export
// them and read back: every charge agrees. Statements whose bank charged at
// a wrong rate, or without the offset, have exactly those charges flagged, and
// the hints point at the cause.
#include "loan/lender/LenderSchedule.h"
#include "statement/ReplayTexts.h"
#include "statement/StatementCheck.h"
#include "support/EngineStatements.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

namespace {

// 500,000 over 30 years at 6%, settled on 15 January 2025, with a 50,000
// offset and 500 paid into it every month.
LenderSettings homeLoan() {
    // Amounts are in cents, so 500'000'00 is 500,000.00, and 6000 is the 6% named above.
    LenderSettings s;
    s.amount = 500'000'00;
    s.rate = 6000;
    s.years = 30;
    s.settlement = QDate(2025, 1, 15);
    s.offset = 50'000'00;
    s.deposit = {500'00, LenderFrequency::Monthly};
    return s;
}

// `dating` is `PeriodEnd` unless a case sets it; only the QIF case dates interest the day after.
struct EngineCase {
    const char* name;
    LenderSettings loan;
    ExportForm form;
    InterestDating dating = InterestDating::PeriodEnd;
};

// The settings are taken by value, so the change edits a copy and `homeLoan()` is left as it was.
LenderSettings changed(LenderSettings s, const std::function<void(LenderSettings&)>& change) {
    change(s);
    return s;
}

// Each export form appears once, and each case varies the loan terms. Every case must give
// statements whose every charge matches the recomputed one.
const EngineCase kEngineCases[] = {
    {"monthly, charged at each month's end, as CSV", homeLoan(), ExportForm::Csv},
    {"fortnightly, charged on the anniversary, actual days, rate changes, newest first",
     changed(homeLoan(),
             [](LenderSettings& s) {
                 s.frequency = LenderFrequency::Fortnightly;
                 s.chargeDay = ChargeDay::Anniversary;
                 s.dayCount = DayCount::Actual;
                 s.rateChanges = {{QDate(2026, 3, 10), 6350, RateChangeMode::Recalculate},
                                  {QDate(2027, 11, 1), 5850, RateChangeMode::Keep}};
             }),
     ExportForm::CsvNewestFirst},
    {"weekly with extras and lump sums, interest dated the day after, as QIF",
     changed(homeLoan(),
             [](LenderSettings& s) {
                 s.frequency = LenderFrequency::Weekly;
                 s.extra = 100'00;
                 s.lumpSums = {{QDate(2026, 6, 30), 20'000'00}, {QDate(2028, 2, 29), 5'000'00}};
                 s.deposit = {250'00, LenderFrequency::Weekly};
             }),
     ExportForm::Qif, InterestDating::DayAfter},
    {"interest-only for two years, as OFX",
     changed(homeLoan(), [](LenderSettings& s) { s.interestOnlyYears = 2; }), ExportForm::Ofx},
};

// Five years of statements.
const QDate kUntil(2030, 1, 14);

// The directory holds the written files while the check reads them; `request` carries their paths
// and the replay settings.
struct Written {
    TempDataDir dir;
    StatementCheckRequest request;
};

// Writes the two statements and sets up their check as the loan's terms say.
void write(Written& w, const BankStatements& s, const LenderSettings& loan, ExportForm form,
           InterestDating dating) {
    // `CsvNewestFirst` also gets ".csv", so the extension alone does not tell the two CSV orders
    // apart.
    const char* suffix = form == ExportForm::Qif   ? ".qif"
                         : form == ExportForm::Ofx ? ".ofx"
                                                   : ".csv";
    const QString loanName = QStringLiteral("loan") + QLatin1String(suffix);
    const QString offsetName = QStringLiteral("offset") + QLatin1String(suffix);
    // Both statements are written in the same form and from the same start date.
    w.dir.write(loanName, exportStatement(s.loan, form, true, s.start));
    w.dir.write(offsetName, exportStatement(s.offset, form, false, s.start));
    w.request.loanPath = w.dir.filePath(loanName);
    w.request.offsetPath = w.dir.filePath(offsetName);
    // Only the rate, each rate change's date and new rate (its mode is dropped), the day count,
    // the interest dating and the start date go into the replay settings.
    ReplaySettings& r = w.request.settings;
    r.rate = loan.rate;
    for (const LenderRateChange& change : loan.rateChanges) {
        r.rateChanges.push_back({change.date, change.rate});
    }
    r.dayCount = loan.dayCount;
    r.dating = dating;
    r.from = s.start;
    // Without these opening balances a QIF replay would have no balance to start from; the loan
    // amount and the offset sum stand in for them.
    if (form == ExportForm::Qif) {
        // Nothing in a QIF file gives the balances.
        r.openingBalance = loan.amount;
        r.offsetOpeningBalance = loan.offset;
    }
}

class EngineStatementTest : public ::testing::TestWithParam<EngineCase> {};

// Interest lines are counted in the generated loan statement before export. The check must report
// exactly that many charges, each equal to its recomputed value, none flagged, and with no balance
// mismatch.
TEST_P(EngineStatementTest, EveryChargeAgrees) {
    const EngineCase& c = GetParam();
    const LenderResult schedule = computeLenderSchedule(c.loan);
    ASSERT_TRUE(schedule.ok()) << schedule.message.toStdString();
    const BankStatements s = bankStatements(schedule, c.loan.settlement, kUntil, c.dating);
    Written w;
    write(w, s, c.loan, c.form, c.dating);

    const StatementCheck check = checkStatements(w.request);
    ASSERT_EQ(check.status, CheckStatus::Ok) << check.message.toStdString();
    const ReplayResult& r = check.result;
    const auto charges =
        std::count_if(s.loan.begin(), s.loan.end(), [](const BankLine& l) { return l.interest; });
    // `count_if` returns a signed difference type, so the size is cast before the comparison.
    ASSERT_EQ(std::ptrdiff_t(r.charges.size()), charges);
    // Monthly charges over five years to `kUntil` give about sixty; fortnightly and weekly cases
    // give more.
    EXPECT_GE(charges, 59);
    for (const ReplayCharge& charge : r.charges) {
        SCOPED_TRACE(charge.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(charge.charged, charge.computed);
        EXPECT_FALSE(charge.flagged);
    }
    EXPECT_EQ(r.flaggedCount, 0);
    EXPECT_EQ(r.totalCharged, r.totalComputed);
    EXPECT_FALSE(r.firstBalanceMismatch);
    EXPECT_TRUE(r.ok());
}

// Test names are made from the index, because the case names hold spaces and commas, which
// googletest does not allow in parameter names.
INSTANTIATE_TEST_SUITE_P(Cases, EngineStatementTest, ::testing::ValuesIn(kEngineCases),
                         [](const auto& info) { return std::to_string(info.index); });

// The flagged charges of a check, by date.
std::vector<QDate> flaggedDates(const ReplayResult& r) {
    // Charges keep their replay order, so the dates come out in that order.
    std::vector<QDate> dates;
    for (const ReplayCharge& charge : r.charges) {
        if (charge.flagged) {
            dates.push_back(charge.date);
        }
    }
    return dates;
}

// Returns the first charge on `date`, or `nullptr` when there is none.
const ReplayCharge* chargeOn(const ReplayResult& r, QDate date) {
    for (const ReplayCharge& charge : r.charges) {
        if (charge.date == date) {
            return &charge;
        }
    }
    return nullptr;
}

// The notes are formatted for en_AU, so the compared text does not depend on the machine's locale.
const RegionalSettings kNoteRegion = RegionalSettings::fromName(QStringLiteral("en_AU"));

// The statements come from the bank's rates, but the check is given `homeLoan()` terms at 6%. Only
// the period-end charges of March 2026 and October 2027 should be flagged.
TEST(EngineStatementFlags, ChargesAtAWrongRate) {
    // The bank charged 6.5% for March 2026 and October 2027 and 6% otherwise.
    LenderSettings bank = homeLoan();
    bank.rateChanges = {{QDate(2026, 3, 1), 6500, RateChangeMode::Keep},
                        {QDate(2026, 4, 1), 6000, RateChangeMode::Keep},
                        {QDate(2027, 10, 1), 6500, RateChangeMode::Keep},
                        {QDate(2027, 11, 1), 6000, RateChangeMode::Keep}};
    const LenderResult schedule = computeLenderSchedule(bank);
    ASSERT_TRUE(schedule.ok());
    Written w;
    write(w, bankStatements(schedule, bank.settlement, kUntil), homeLoan(), ExportForm::Csv,
          InterestDating::PeriodEnd);

    const StatementCheck check = checkStatements(w.request);
    ASSERT_EQ(check.status, CheckStatus::Ok) << check.message.toStdString();
    // The rate in `impliedRate` uses units where 650'000 is 6.5%, and 5 allows for rounding to
    // cents. A positive difference goes with a bank rate above the terms' rate; the late-rise test
    // below sees a negative one.
    const std::vector<QDate> expected{QDate(2026, 3, 31), QDate(2027, 10, 31)};
    EXPECT_EQ(flaggedDates(check.result), expected);
    for (const QDate& date : expected) {
        const ReplayCharge* charge = chargeOn(check.result, date);
        ASSERT_NE(charge, nullptr);
        ASSERT_TRUE(charge->impliedRate);
        // 6.5% to within the cents' rounding.
        EXPECT_NEAR(double(*charge->impliedRate), 650'000.0, 5.0);
        EXPECT_TRUE(ReplayTexts::note(*charge, 5, kNoteRegion).startsWith(QStringLiteral("At 6.")));
        EXPECT_GT(charge->difference(), 0);
    }
    EXPECT_EQ(check.result.flaggedCount, 2);
    EXPECT_FALSE(check.result.firstBalanceMismatch);
}

// The terms raise the rate on 1 March, the bank on 1 April, so only the 31 March 2026 charge
// differs. Its implied rate is the old 6%, and the difference is below zero.
TEST(EngineStatementFlags, ARateRiseAppliedLate) {
    // The rate rose on 1 March 2026; the bank charged the old rate for March.
    LenderSettings terms = homeLoan();
    terms.rateChanges = {{QDate(2026, 3, 1), 6250, RateChangeMode::Recalculate}};
    LenderSettings bank = homeLoan();
    bank.rateChanges = {{QDate(2026, 4, 1), 6250, RateChangeMode::Recalculate}};
    const LenderResult schedule = computeLenderSchedule(bank);
    Written w;
    write(w, bankStatements(schedule, bank.settlement, kUntil), terms, ExportForm::Csv,
          InterestDating::PeriodEnd);

    const StatementCheck check = checkStatements(w.request);
    ASSERT_EQ(check.status, CheckStatus::Ok) << check.message.toStdString();
    EXPECT_EQ(flaggedDates(check.result), std::vector<QDate>{QDate(2026, 3, 31)});
    const ReplayCharge* march = chargeOn(check.result, QDate(2026, 3, 31));
    ASSERT_NE(march, nullptr);
    ASSERT_TRUE(march->impliedRate);
    EXPECT_NEAR(double(*march->impliedRate), 600'000.0, 5.0);
    EXPECT_LT(march->difference(), 0);
}

TEST(EngineStatementFlags, TheOffsetLeftOut) {
    // The offset account opened with 50,000 on 1 July 2026, and the bank
    // never linked it: its charges are those of a loan without one.
    LenderSettings bank = homeLoan();
    // The bank's schedule has no offset and no deposits, while the offset statement below shows
    // money from 1 July 2026.
    bank.offset = 0;
    bank.deposit = {};
    const LenderResult schedule = computeLenderSchedule(bank);
    BankStatements s = bankStatements(schedule, bank.settlement, kUntil);
    // Each offset line is the date, the description, the amount and the running balance, in cents.
    s.offset = {{QDate(2026, 7, 1), QStringLiteral("TRANSFER IN"), 50'000'00, 50'000'00},
                {QDate(2027, 2, 3), QStringLiteral("TRANSFER IN"), 10'000'00, 60'000'00}};
    Written w;
    write(w, s, bank, ExportForm::Csv, InterestDating::PeriodEnd);

    const StatementCheck check = checkStatements(w.request);
    ASSERT_EQ(check.status, CheckStatus::Ok) << check.message.toStdString();
    std::vector<QDate> expected;
    for (const ReplayCharge& charge : check.result.charges) {
        if (charge.date >= QDate(2026, 7, 1)) {
            expected.push_back(charge.date);
            EXPECT_EQ(charge.withoutOffset, charge.charged);
            EXPECT_EQ(ReplayTexts::note(charge, 5, kNoteRegion), QStringLiteral("Offset left out"));
        }
    }
    // There are 42 month-end charges from July 2026: July to December 2026 gives 6, and 2027 to
    // 2029 gives 36. `kUntil`, 14 January 2030, comes before the January 2030 month end.
    EXPECT_EQ(expected.size(), 42u);
    EXPECT_EQ(flaggedDates(check.result), expected);
}

} // namespace
