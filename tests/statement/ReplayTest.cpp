// The replay of a statement against the loan's terms, on statements held in
// memory, written as the readers hand them over: oldest first, loan amounts
// so that interest increases what is owed.
#include "ReplayStatements.h"
#include "StatementFiles.h"
#include "statement/StatementReplay.h"

#include <gtest/gtest.h>

namespace {

// One parameterised case: the statements in statementOf's notation, the settings, the expected
// charges as describeCharges texts, and the expected describeMismatch text, which is empty when
// every balance agrees.
struct ReplayCase {
    const char* name;
    QStringList loan;   // statementLines() notation
    // In "the offset left out", February's computed 154.47 is 50,339.73 × 4% × 28/365 once the
    // 50,000 offset is netted. The charged 307.89 equals 100,339.73 × 4% × 28/365, the charge
    // without the offset, so the charge is flagged.
    QStringList offset; // none: no offset account
    // On these cases' evidence the default tolerance is 5 cents: 339.78 against 339.73 passes,
    // while 307.95 against 307.89 is flagged.
    ReplaySettings settings;
    QStringList charges; // describeCharges() notation
    // In the loan mismatch case the replay keeps its own 99,500.00 after the 500.00 repayment. The
    // charge, 9 days on 100,000 and 22 days on 99,500, comes to 338.52, so later steps use the
    // replayed balance and not the statement's 99,000.
    const char* mismatch = "";
};

// Settings with only the rate set, in thousandths of a per cent: 4000 is the 4% of the worked
// numbers here, and 100'001 is refused as "100.001".
ReplaySettings at(std::int32_t rate) {
    ReplaySettings s;
    s.rate = rate;
    return s;
}

// Copies the settings and lets a lambda change more fields, so each case states only what differs
// from at().
ReplaySettings with(ReplaySettings s, const std::function<void(ReplaySettings&)>& change) {
    change(s);
    return s;
}

// Shared by several cases: a 4,000 repayment on the 15th and an interest line on the 31st, which
// each case's settings then judge.
const QStringList kJanuary{"2025-01-15 -4000.00 =496000.00", "2025-01-31 1691.17 =497691.17 i"};

// The first case in numbers: 500,000 × 4% × 14/365 = 767.123 and 496,000 × 4% × 17/365 = 924.055,
// together 1691.178, computed as 1691.18. Against the 1691.17 charged that is a cent, inside the
// tolerance, so the charge is not flagged. The rate that gives exactly 1691.17 prints as 3.99998.
const ReplayCase kCases[] = {
    {"the lenders' example: 14 days on 500,000 and 17 on 496,000",
     kJanuary,
     {},
     with(at(4000), [](ReplaySettings& s) { s.from = QDate(2025, 1, 1); }),
     {"2025-01-31 01-01..01-31 31d 1691.17/1691.18 wo 1691.18 @3.99998"}},
    {"interest dated the day after its period covers up to the day before",
     {"2025-01-15 -4000.00 =496000.00", "2025-02-01 1691.17 =497691.17 i"},
     {},
     with(at(4000),
          [](ReplaySettings& s) {
              s.from = QDate(2025, 1, 1);
              // DayAfter moves the charge's period back one day: an interest line dated 1 February
              // covers 1 to 31 January.
              s.dating = InterestDating::DayAfter;
          }),
     {"2025-02-01 01-01..01-31 31d 1691.17/1691.18 wo 1691.18 @3.99998"}},
    {"a line dated the day after is posted before that day's lines",
     // The repayment of 1 February falls after the charge: it does not
     // lower the balance that January's interest was worked out on.
     {"2025-01-01 0.00 =500000.00", "2025-02-01 -4000.00 =496000.00",
      "2025-02-01 1698.63 =497698.63 i"},
     {},
     with(at(4000), [](ReplaySettings& s) { s.dating = InterestDating::DayAfter; }),
     {"2025-02-01 01-01..01-31 31d 1698.63/1698.63 wo 1698.63 @4.00000"}},
    {"without a first day the first line's day starts the replay: a partial month",
     kJanuary,
     {},
     at(4000),
     {"2025-01-31 01-01..01-31 17d 1691.17/924.05 wo 924.05 partial"}},
    {"the OFX start date is the first day",
     kJanuary,
     {},
     at(4000),
     {"2025-01-31 01-01..01-31 31d 1691.17/1691.18 wo 1691.18 @3.99998"}},
    {"lines before the first day are applied before it",
     {"2024-12-20 -1000.00 =499000.00", "2024-12-31 100.00 =499100.00 i",
      "2025-01-15 -4000.00 =495100.00", "2025-01-31 1688.14 =496788.14 i"},
     {},
     with(at(4000), [](ReplaySettings& s) { s.from = QDate(2025, 1, 1); }),
     // 14 days on 499,100 and 17 on 495,100.
     {"2025-01-31 01-01..01-31 31d 1688.14/1688.12 wo 1688.12 @4.00005"}},
    {"an interest line before the first day closes its period: the next is partial",
     {"2024-12-31 100.00 =500100.00 i", "2025-01-31 1698.97 =501798.97 i",
      "2025-02-28 1539.77 =503338.74 i"},
     {},
     with(at(4000), [](ReplaySettings& s) { s.from = QDate(2025, 1, 10); }),
     {"2025-01-31 01-01..01-31 22d 1698.97/1205.72 wo 1205.72 partial",
      "2025-02-28 02-01..02-28 28d 1539.77/1539.77 wo 1539.77 @4.00000"}},
    {"a first charge more than a month after the first day takes every day replayed",
     {"2025-01-15 0.00 =500000.00", "2025-02-15 1753.42 =501753.42 i"},
     {},
     at(4000),
     // 32 days, 15 January to 15 February: a lender charging on the
     // anniversary from a settlement on the 15th.
     {"2025-02-15 01-15..02-15 32d 1753.42/1753.42 wo 1753.42 @4.00000"}},
    {"the offset is taken from the closing balance of each day",
     {"2025-01-15 -4000.00 =496000.00", "2025-01-31 1655.45 =497655.45 i"},
     {"2025-01-10 1000.00 =11000.00", "2025-01-20 -500.00 =10500.00"},
     with(at(4000), [](ReplaySettings& s) { s.from = QDate(2025, 1, 1); }),
     // 9 days offset 10,000; 5 days 11,000; 5 days 11,000 on 496,000; 12 days 10,500.
     {"2025-01-31 01-01..01-31 31d 1655.45/1655.45 wo 1691.18 @4.00000"}},
    {"the offset left out: the charge is the one without it",
     {"2025-01-01 0.00 =100000.00", "2025-01-31 339.73 =100339.73 i",
      "2025-02-28 307.89 =100647.62 i"},
     {"2025-02-01 50000.00 =50000.00"},
     at(4000),
     {"2025-01-31 01-01..01-31 31d 339.73/339.73 wo 339.73 @4.00000",
      "2025-02-28 02-01..02-28 28d 307.89/154.47 wo 307.89 flagged @7.97281"}},
    {"an offset larger than the loan leaves nothing to charge",
     {"2025-01-01 0.00 =1000.00", "2025-01-31 0.00 =1000.00 i"},
     {"2025-01-01 0.00 =5000.00"},
     at(4000),
     {"2025-01-31 01-01..01-31 31d 0.00/0.00 wo 3.40"}},
    {"a rate change inside the period: no single rate gives the charge",
     {"2025-01-01 0.00 =100000.00", "2025-01-31 356.16 =100356.16 i"},
     {},
     with(at(4000),
          [](ReplaySettings& s) {
              // 15 days at 4% give 164.38 and 16 days at 4.5% give 197.26, 361.64 in all. No
              // single rate explains the charge, so no "@" is printed, and the 5.48 gap is
              // flagged.
              s.rateChanges = {{QDate(2025, 1, 16), 4500}};
          }),
     // 15 days at 4% and 16 at 4.5%.
     {"2025-01-31 01-01..01-31 31d 356.16/361.64 wo 361.64 flagged"}},
    {"a rate change on the period's first day: the new rate all through",
     {"2025-01-01 0.00 =100000.00", "2025-01-31 339.73 =100339.73 i",
      "2025-02-28 346.38 =100686.11 i"},
     {},
     with(at(4000),
          [](ReplaySettings& s) {
              // A change dated on the period's first day covers all of February: 100,339.73 × 4.5%
              // × 28/365 = 346.38.
              s.rateChanges = {{QDate(2025, 2, 1), 4500}};
          }),
     {"2025-01-31 01-01..01-31 31d 339.73/339.73 wo 339.73 @4.00000",
      "2025-02-28 02-01..02-28 28d 346.38/346.38 wo 346.38 @4.50000"}},
    {"a rate change before the first day is the rate from the start",
     {"2025-01-01 0.00 =100000.00", "2025-01-31 424.66 =100424.66 i"},
     {},
     with(at(4000),
          [](ReplaySettings& s) {
              // The changes are listed out of date order. The later one, 1 December at 5%, is the
              // rate in force on 1 January: 100,000 × 5% × 31/365 = 424.66.
              s.rateChanges = {{QDate(2024, 12, 1), 5000}, {QDate(2024, 6, 1), 4500}};
          }),
     {"2025-01-31 01-01..01-31 31d 424.66/424.66 wo 424.66 @5.00000"}},
    {"actual days: 366 in a leap year",
     {"2024-02-01 0.00 =100000.00", "2024-02-29 316.94 =100316.94 i"},
     {},
     with(at(4000), [](ReplaySettings& s) { s.dayCount = DayCount::Actual; }),
     {"2024-02-29 02-01..02-29 29d 316.94/316.94 wo 316.94 @4.00000"}},
    {"a difference of the tolerance is not flagged; a cent more is",
     {"2025-01-01 0.00 =100000.00", "2025-01-31 339.78 =100339.78 i",
      "2025-02-28 307.95 =100647.73 i"},
     {},
     at(4000),
     {"2025-01-31 01-01..01-31 31d 339.78/339.73 wo 339.73 @4.00059",
      "2025-02-28 02-01..02-28 28d 307.95/307.89 wo 307.89 flagged @4.00078"}},
    {"a tolerance of 0 flags a cent",
     {"2025-01-01 0.00 =100000.00", "2025-01-31 339.74 =100339.74 i"},
     {},
     with(at(4000), [](ReplaySettings& s) { s.tolerance = 0; }),
     {"2025-01-31 01-01..01-31 31d 339.74/339.73 wo 339.73 flagged @4.00012"}},
    {"a second interest line on one day covers no days",
     {"2025-01-01 0.00 =100000.00", "2025-01-31 339.73 =100339.73 i",
      "2025-01-31 12.00 =100351.73 i"},
     {},
     at(4000),
     {"2025-01-31 01-01..01-31 31d 339.73/339.73 wo 339.73 @4.00000",
      "2025-01-31 02-01..01-31 0d 12.00/0.00 wo 0.00 flagged"}},
    {"a rate of 0 computes nothing and gives no rate",
     {"2025-01-01 0.00 =100000.00", "2025-01-31 0.00 =100000.00 i"},
     {},
     at(0),
     {"2025-01-31 01-01..01-31 31d 0.00/0.00 wo 0.00"}},
    {"a balance the lines do not reach: the first one, with its account",
     {"2025-01-01 0.00 =100000.00", "2025-01-10 -500.00 =99000.00",
      "2025-01-31 338.52 =99338.52 i"},
     {},
     at(4000),
     {"2025-01-31 01-01..01-31 31d 338.52/338.52 wo 338.52 @4.00000"},
     "loan 2025-01-10 @3 99000.00 replayed 99500.00"},
    {"the offset's mismatch when it comes first",
     {"2025-01-01 0.00 =100000.00", "2025-01-10 -500.00 =99000.00",
      "2025-01-31 338.22 =99338.22 i"},
     {"2025-01-05 100.00 =90.00"},
     with(at(4000), [](ReplaySettings& s) { s.offsetOpeningBalance = 0; }),
     {"2025-01-31 01-01..01-31 31d 338.22/338.22 wo 338.52 @4.00000"},
     "offset 2025-01-05 @2 90.00 replayed 100.00"},
    {"a typed opening balance that the statement's balances do not follow",
     {"2025-01-01 0.00 =100000.00", "2025-01-31 339.73 =100339.73 i"},
     {},
     with(at(4000), [](ReplaySettings& s) { s.openingBalance = 90'000'00; }),
     {"2025-01-31 01-01..01-31 31d 339.73/305.75 wo 305.75 flagged @4.44455"},
     "loan 2025-01-01 @2 100000.00 replayed 90000.00"},
    {"without balances the opening balance is typed",
     {"2025-01-01 0.00", "2025-01-31 169.86 i"},
     {"2025-01-01 50000.00"},
     with(at(4000), [](ReplaySettings& s) { s.openingBalance = 100'000'00; }),
     // The offset without balances opens at 0.
     {"2025-01-31 01-01..01-31 31d 169.86/169.86 wo 339.73 @4.00000"}},
};

// The cases' statements: the OFX start date of its case, the rest as written.
Statement loanOf(const ReplayCase& c) {
    // Only the case named "the OFX start date…" gets a start. With it, the January lines are
    // replayed over the whole month; without it, the same lines give the 17-day partial period of
    // the case before.
    Statement s = statementOf(c.loan);
    if (QString::fromLatin1(c.name).startsWith(QLatin1String("the OFX start date"))) {
        s.start = QDate(2025, 1, 1);
    }
    return s;
}

class ReplayTest : public ::testing::TestWithParam<ReplayCase> {};

// Every case must replay without an issue; its charges and mismatch are then compared as texts.
TEST_P(ReplayTest, ChargesAndBalances) {
    const ReplayCase& c = GetParam();
    const Statement loan = loanOf(c);
    // An empty offset list means no offset account, which is passed to the replay as a null
    // pointer.
    const std::optional<Statement> offset =
        c.offset.isEmpty() ? std::nullopt : std::optional(statementOf(c.offset));
    const ReplayResult r = replayStatements(loan, offset ? &*offset : nullptr, c.settings);
    ASSERT_TRUE(r.ok()) << r.issue->message.toStdString();
    EXPECT_EQ(describeCharges(r), c.charges);
    EXPECT_EQ(describeMismatch(r).toStdString(), c.mismatch);

    // The result's totals and flagged count must equal what its own charges add up to.
    std::int64_t charged = 0;
    std::int64_t computed = 0;
    int flagged = 0;
    for (const ReplayCharge& charge : r.charges) {
        charged += charge.charged;
        computed += charge.computed;
        flagged += charge.flagged ? 1 : 0;
    }
    EXPECT_EQ(r.totalCharged, charged);
    EXPECT_EQ(r.totalComputed, computed);
    EXPECT_EQ(r.flaggedCount, flagged);
}

// Each case becomes its own test, named by caseName.
INSTANTIATE_TEST_SUITE_P(Cases, ReplayTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return caseName(info.param.name); });

// Without balances on the lines, the opening balance is the ledger balance less every line:
// 100,339.73 − 339.73 = 100,000.00, since the 0.00 line changes nothing.
TEST(ReplayOpening, OfxLedgerBalanceLessEveryLine) {
    Statement loan = statementOf({"2025-01-01 0.00", "2025-01-31 339.73 i"});
    loan.ledgerBalance = 100'339'73;
    const ReplayResult r = replayStatements(loan, nullptr, at(4000));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.openingBalance, 100'000'00);
    EXPECT_EQ(describeCharges(r),
              QStringList{"2025-01-31 01-01..01-31 31d 339.73/339.73 wo 339.73 @4.00000"});
    // Lines without balances leave nothing to compare, so the count stays 0.
    EXPECT_EQ(r.balancesCompared, 0);

    // An offset account's ledger balance gives its opening balance too.
    Statement offset = statementOf({"2025-01-01 100.00"});
    // 50,100.00 less the one line of 100.00 opens the offset at 50,000.00.
    offset.ledgerBalance = 50'100'00;
    const ReplayResult withOffset = replayStatements(loan, &offset, at(4000));
    ASSERT_TRUE(withOffset.ok());
    EXPECT_EQ(withOffset.offsetOpeningBalance, 50'000'00);
}

TEST(ReplayOpening, BalancesWrittenAsTheBankWritesThem) {
    Statement loan = statementOf({"2025-01-01 0.00 =100000.00", "2025-01-10 -500.00 =99000.00",
                                  "2025-01-31 339.73 =99339.73 i"});
    // With the sign set to -1, the mismatch is reported in the written sign. Both the statement's
    // 99,000.00 and the replayed 100,000.00 − 500.00 = 99,500.00 come back negated.
    loan.writtenBalanceSign = -1;
    const ReplayResult r = replayStatements(loan, nullptr, at(4000));
    ASSERT_TRUE(r.firstBalanceMismatch);
    EXPECT_EQ(r.firstBalanceMismatch->statement, -99'000'00);
    EXPECT_EQ(r.firstBalanceMismatch->replayed, -99'500'00);
}

// A refused replay. kind says whether the settings or the statement are at fault. For Settings the
// field and index are checked; for Statement the index is compared with the issue's line and the
// field is not checked.
struct RefusedCase {
    const char* name;
    QStringList loan;
    ReplaySettings settings;
    ReplayIssue::Kind kind;
    ReplayField field; // Settings
    int index;         // Settings: the rate change; Statement: the line
    const char* message;
};

const RefusedCase kRefused[] = {
    {"no balances and none typed",
     {"2025-01-01 0.00", "2025-01-31 339.73 i"},
     at(4000),
     ReplayIssue::Kind::Settings,
     ReplayField::OpeningBalance,
     -1,
     "The loan statement has no balances: give the amount owed before its first line."},
    {"two rate changes on one day", kJanuary,
     with(at(4000),
          [](ReplaySettings& s) {
              // The duplicate is reported at index 2, the later 1 March entry in the list as
              // given, not in date order.
              s.rateChanges = {
                  {QDate(2025, 3, 1), 4500}, {QDate(2025, 2, 1), 4000}, {QDate(2025, 3, 1), 5000}};
          }),
     ReplayIssue::Kind::Settings, ReplayField::RateChange, 2,
     "Two rate changes on 2025-03-01: give one rate a day."},
    {"a rate above 100 per cent", kJanuary, at(100'001), ReplayIssue::Kind::Settings,
     ReplayField::Rate, -1, "The rate: 100.001 is more than 100 per cent."},
    {"a negative tolerance", kJanuary, with(at(4000), [](ReplaySettings& s) { s.tolerance = -1; }),
     ReplayIssue::Kind::Settings, ReplayField::Tolerance, -1,
     "The tolerance is an amount of at least 0."},
    {"a first day more than 100 years before the last charge", kJanuary,
     with(at(4000), [](ReplaySettings& s) { s.from = QDate(1924, 1, 1); }),
     ReplayIssue::Kind::Settings, ReplayField::From, -1,
     "The first day, 1924-01-01, is more than 100 years before the statement's last interest "
     "line."},
    {"a statement that runs for more than 100 years",
     {"1900-01-01 0.00 =100.00", "2025-01-31 1.00 =101.00 i"},
     at(4000),
     ReplayIssue::Kind::Statement,
     ReplayField::Rate,
     3,
     "the statement runs for more than 100 years from 1900-01-01; no loan statement covers that "
     "long."},
    {"balances beyond a hundred trillion",
     {"2025-01-01 99999999999999.00 =99999999999999.00", "2025-01-02 99999999999999.00",
      "2025-01-31 1.00 i"},
     at(4000),
     ReplayIssue::Kind::Statement,
     ReplayField::Rate,
     3,
     "the loan's balance comes to more than a hundred trillion here, beyond what can be "
     "checked."},
};

class ReplayRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

// A refusal must come with no charges, only the issue.
TEST_P(ReplayRefusedTest, SaysWhy) {
    const RefusedCase& c = GetParam();
    const ReplayResult r = replayStatements(statementOf(c.loan), nullptr, c.settings);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.issue->kind, c.kind);
    if (c.kind == ReplayIssue::Kind::Settings) {
        EXPECT_EQ(r.issue->field, c.field);
        EXPECT_EQ(r.issue->index, c.index);
    } else {
        EXPECT_EQ(r.issue->line, c.index);
    }
    EXPECT_EQ(r.issue->message.toStdString(), c.message);
    EXPECT_TRUE(r.charges.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplayRefusedTest, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return caseName(info.param.name); });

} // namespace
