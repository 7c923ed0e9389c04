// The loan options as the commands read them, on a fixed day.
#include "cli/CommandLine.h"

#include "cli/CommandTable.h"
#include "cli/LoanOptions.h"
#include "support/FixedClock.h"

#include <gtest/gtest.h>

namespace {

// The result of readLoan. ended holds what parse returned, and parsed is filled only when ended is
// empty, so tests check ended first.
struct Read {
    std::optional<int> ended;
    Cli::ParsedOptions parsed;
};

// Parses args against the command's definition, then reads the loan options from the same
// CommandLine, taking today from FixedClock. When parse returns a value, parsed stays
// default-constructed.
Read readLoan(const Cli::CommandDefinition& definition, const QStringList& args) {
    Cli::CommandLine line(definition);
    Read read{line.parse(args), {}};
    if (!read.ended) {
        read.parsed = Cli::readLoanOptions(line, FixedClock());
    }
    return read;
}

TEST(LoanOptions, OptionsLeftOutAreBlankBoxesAndTheUsualChoices) {
    const Read read =
        readLoan(Cli::loanCommand(),
                 {QStringLiteral("--amount"), QStringLiteral("200000"), QStringLiteral("--rate"),
                  QStringLiteral("7.5"), QStringLiteral("--period"), QStringLiteral("25")});
    // Parsing must not end the reading, or no options would have been read.
    ASSERT_EQ(read.ended, std::nullopt);
    // options is empty when reading failed; error then holds the reason, which is printed here.
    ASSERT_TRUE(read.parsed.options) << read.parsed.error.toStdString();
    const Cli::LoanOptions& o = *read.parsed.options;
    EXPECT_EQ(o.inputs.amountText, QStringLiteral("200000"));
    EXPECT_EQ(o.inputs.rateText, QStringLiteral("7.5"));
    EXPECT_EQ(o.inputs.periodText, QStringLiteral("25"));
    EXPECT_TRUE(o.inputs.paymentText.isEmpty());
    EXPECT_EQ(o.inputs.unit, PeriodUnit::Years);
    EXPECT_EQ(o.inputs.frequencyIndex, LoanFrequency::kMonthlyIndex);
    // No --first-date is given, so the first payment falls on FixedClock's day rather than the
    // real date.
    EXPECT_EQ(o.inputs.firstPaymentDate, FixedClock::defaultDay());
    // Without --movement, rates count as increasing. Without --solved, nothing has been solved
    // yet, and with no feature option anyFeatureOption stays false.
    EXPECT_TRUE(o.inputs.ratesIncreasing);
    EXPECT_EQ(o.solvedBefore, SolvedField::None);
    EXPECT_FALSE(o.anyFeatureOption);
}

// Choices are given both as "--name value" and as "--name=value". The frequency comes back as an
// index: weekly 0, fortnightly 1, 4weekly 2.
TEST(LoanOptions, EveryChoiceKeepsItsMeaning) {
    const struct {
        QStringList args;
        PeriodUnit unit;
        int frequency;
        bool increasing;
        SolvedField solved;
    } cases[] = {
        {{QStringLiteral("--unit"), QStringLiteral("payments"), QStringLiteral("--frequency"),
          QStringLiteral("weekly"), QStringLiteral("--movement"), QStringLiteral("decreasing"),
          QStringLiteral("--solved"), QStringLiteral("amount")},
         PeriodUnit::Payments,
         0,
         false,
         SolvedField::Amount},
        {{QStringLiteral("--unit=years"), QStringLiteral("--frequency=fortnightly"),
          QStringLiteral("--solved=period")},
         PeriodUnit::Years,
         1,
         true,
         SolvedField::Period},
        {{QStringLiteral("--frequency"), QStringLiteral("4weekly"), QStringLiteral("--solved"),
          QStringLiteral("payment"), QStringLiteral("--movement"), QStringLiteral("increasing")},
         PeriodUnit::Years,
         2,
         true,
         SolvedField::Payment},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Read read = readLoan(Cli::loanCommand(), c.args);
        ASSERT_EQ(read.ended, std::nullopt);
        ASSERT_TRUE(read.parsed.options);
        const Cli::LoanOptions& o = *read.parsed.options;
        EXPECT_EQ(o.inputs.unit, c.unit);
        EXPECT_EQ(o.inputs.frequencyIndex, c.frequency);
        EXPECT_EQ(o.inputs.ratesIncreasing, c.increasing);
        EXPECT_EQ(o.solvedBefore, c.solved);
    }
}

TEST(LoanOptions, AGivenDateOrFeatureIsTakenAsGiven) {
    // featuresCommand accepts --offset, which loanCommand's option list does not have; its value
    // here is an empty QString.
    const Read read = readLoan(Cli::featuresCommand(),
                               {QStringLiteral("--first-date"), QStringLiteral("2024-02-29"),
                                QStringLiteral("--offset"), QString(), QStringLiteral("--locale"),
                                QStringLiteral("de_DE")});
    ASSERT_EQ(read.ended, std::nullopt);
    ASSERT_TRUE(read.parsed.options);
    const Cli::LoanOptions& o = *read.parsed.options;
    EXPECT_EQ(o.inputs.firstPaymentDate, QDate(2024, 2, 29));
    // An empty offset box is still a feature box given, as in the window.
    EXPECT_TRUE(o.anyFeatureOption);
    // With --locale de_DE the regional settings use a comma as the decimal separator.
    EXPECT_EQ(o.regional.decimalSeparator(), QStringLiteral(","));

    // A date given empty is no date, not today.
    const Read empty = readLoan(Cli::loanCommand(), {QStringLiteral("--first-date"), QString()});
    ASSERT_EQ(empty.ended, std::nullopt);
    EXPECT_FALSE(empty.parsed.options);
    EXPECT_EQ(empty.parsed.error, QStringLiteral("--first-date must be a date as YYYY-MM-DD"));

    // A day its month does not have says so.
    const Read noSuchDay =
        readLoan(Cli::loanCommand(), {QStringLiteral("--first-date"), QStringLiteral("2024-02-31"),
                                      QStringLiteral("--locale"), QStringLiteral("en_AU")});
    EXPECT_FALSE(noSuchDay.parsed.options);
    EXPECT_EQ(noSuchDay.parsed.error,
              QStringLiteral("--first-date must be a date as YYYY-MM-DD: '2024-02-31' is not a "
                             "date: February 2024 has 29 days"));
}

} // namespace
