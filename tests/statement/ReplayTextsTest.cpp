// The replay's answer in words.
#include "statement/ReplayTexts.h"

#include "common/RegionalSettings.h"

#include <gtest/gtest.h>

namespace {

// Formats dates day first and money with a dollar sign, as the expected texts show: 1 March 2025
// reads "1/3/2025".
const RegionalSettings kAustralia = RegionalSettings::fromName(QStringLiteral("en_AU"));

// `count` charges, the given differences (charged − computed) flagged.
ReplayResult charges(int count, const std::vector<std::int64_t>& flagged) {
    // Each charge is 100.00 charged. The first flagged.size() charges have computed lowered by
    // their difference and are counted as flagged; the rest agree exactly.
    ReplayResult r;
    r.firstDay = QDate(2025, 1, 1);
    for (int i = 0; i < count; ++i) {
        ReplayCharge c;
        c.charged = 100'00;
        c.computed = 100'00;
        if (size_t(i) < flagged.size()) {
            c.computed -= flagged[size_t(i)];
            c.flagged = true;
            ++r.flaggedCount;
        }
        r.charges.push_back(c);
    }
    return r;
}

struct VerdictCase {
    const char* expected;
    int count;
    std::vector<std::int64_t> flagged;
    // The tolerance in cents, as the verdict words it: 0 reads "to the cent", 1 reads "1 cent",
    // and 150 reads "$1.50".
    std::int64_t tolerance = 5;
};

// The total that differs adds the differences without their signs: 400.00 + 12.00 + 0.77 =
// $412.77. With no charges, the verdict names the result's firstDay instead.
const VerdictCase kVerdicts[] = {
    {"All 24 interest charges agree within 5 cents", 24, {}},
    {"3 of 24 charges differ, $412.77 in all", 24, {400'00, -12'00, 77}},
    {"1 of 2 charges differs, $0.06 in all", 2, {-6}},
    {"The interest charge agrees within 5 cents", 1, {}},
    {"All 3 interest charges agree to the cent", 3, {}, 0},
    {"All 3 interest charges agree within 1 cent", 3, {}, 1},
    {"All 3 interest charges agree within $1.50", 3, {}, 150},
    {"The statement has no interest charge from 1/1/2025 on", 0, {}},
};

TEST(ReplayTexts, Verdict) {
    for (const VerdictCase& c : kVerdicts) {
        EXPECT_EQ(ReplayTexts::verdict(charges(c.count, c.flagged), c.tolerance, kAustralia)
                      .toStdString(),
                  c.expected);
    }
}

TEST(ReplayTexts, NotesPointAtTheCause) {
    const RegionalSettings germany = RegionalSettings::fromName(QStringLiteral("de_DE"));
    ReplayCharge c;
    c.charged = 307'89;
    c.computed = 154'47;
    c.withoutOffset = 307'89;
    c.flagged = true;
    c.impliedRate = 797'281;
    EXPECT_EQ(ReplayTexts::note(c, 5, kAustralia), QStringLiteral("Offset left out"));
    EXPECT_EQ(ReplayTexts::explanation(c, 5, kAustralia),
              QStringLiteral("This is the charge with the offset left out: is the offset account "
                             "linked to the loan?"));
    // Within the tolerance of the charge without the offset.
    c.withoutOffset = 307'84;
    EXPECT_EQ(ReplayTexts::note(c, 5, kAustralia), QStringLiteral("Offset left out"));
    // 307.89 − 307.83 is 6 cents, past the tolerance of 5, so the note falls back to the implied
    // rate, written with the region's decimal sign.
    c.withoutOffset = 307'83;
    EXPECT_EQ(ReplayTexts::note(c, 5, kAustralia), QStringLiteral("At 7.97281%"));
    EXPECT_EQ(ReplayTexts::note(c, 5, germany), QStringLiteral("At 7,97281%"));
    EXPECT_EQ(ReplayTexts::explanation(c, 5, kAustralia),
              QStringLiteral("This is the charge at a rate of 7.97281%, not at the rate of your "
                             "terms."));
    // Without an offset the charge without it is the one computed: the offset
    // points at nothing, the rate does.
    c.withoutOffset = c.computed;
    c.charged = c.computed + 100;
    EXPECT_EQ(ReplayTexts::note(c, 100, kAustralia), QStringLiteral("At 7.97281%"));
    // A rate that changes within the period gives no rate of its own.
    c.impliedRate.reset();
    EXPECT_EQ(ReplayTexts::note(c, 5, kAustralia), QStringLiteral("Differs"));
    EXPECT_EQ(ReplayTexts::explanation(c, 5, kAustralia),
              QStringLiteral("This charge is not what your terms give, and neither a rate of its "
                             "own nor the offset left out explains it."));
    // An unflagged charge with an ordinary rate gets no note, but a partial one still gets a note
    // giving the days it was worked over.
    c.flagged = false;
    c.impliedRate = 400'000;
    EXPECT_EQ(ReplayTexts::note(c, 5, kAustralia), QString());
    c.partial = true;
    c.days = 17;
    EXPECT_EQ(ReplayTexts::note(c, 5, kAustralia), QStringLiteral("Partial period"));
    EXPECT_EQ(ReplayTexts::explanation(c, 5, kAustralia),
              QStringLiteral("Its period began before the first day replayed: worked out over the "
                             "17 days replayed, and never flagged."));
}

TEST(ReplayTexts, Balances) {
    ReplayResult r;
    // A default result has compared no balances, so it gets the "no balances" text rather than the
    // "all agree" one.
    EXPECT_EQ(ReplayTexts::balances(r, kAustralia),
              QStringLiteral("The statements show no balances to compare."));
    r.balancesCompared = 4;
    EXPECT_EQ(ReplayTexts::balances(r, kAustralia),
              QStringLiteral("Every balance on the statements agrees with the replay."));
    r.firstBalanceMismatch =
        BalanceMismatch{StatementAccount::Offset, QDate(2025, 3, 1), 12, -495'000'00, -494'000'00};
    // Negative amounts are shown in parentheses, and the text names the date, the statement line
    // and the account.
    EXPECT_EQ(ReplayTexts::balances(r, kAustralia).toStdString(),
              "On 1/3/2025 (line 12) the offset account's statement shows a balance of "
              "($495,000.00), but its lines give ($494,000.00): a line may have been read "
              "wrongly, or the opening balance is not the statement's.");
}

TEST(ReplayTexts, MoneyToTheCent) {
    // Money is given in whole cents: 123'456'789'01 prints as $123,456,789.01 and -5 as ($0.05).
    // In de_DE the euro sign follows a no-break space.
    EXPECT_EQ(ReplayTexts::money(123'456'789'01, kAustralia), QStringLiteral("$123,456,789.01"));
    EXPECT_EQ(ReplayTexts::money(-5, kAustralia), QStringLiteral("($0.05)"));
    EXPECT_EQ(ReplayTexts::money(0, RegionalSettings::fromName(QStringLiteral("de_DE"))),
              QStringLiteral("0,00\u00a0€"));
}

} // namespace
