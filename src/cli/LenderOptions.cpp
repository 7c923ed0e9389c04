/*
 * Turns the parsed lender command line into LenderSettings. readLenderRequest reads the --locale
 * notation first and then takes the enum settings straight from the parser's choice indexes. After
 * that it sends every amount, rate, period, date and list option through one OptionReader, which
 * records any refusal, and returns a request only when nothing was refused. lenderOptionOf maps a
 * field that the schedule refuses later back to the option the user typed, so that the message can
 * name it.
 */
#include "cli/LenderOptions.h"

#include "cli/CommandLine.h"
#include "cli/LocaleOption.h"
#include "cli/OptionReader.h"
#include "loan/lender/LenderNumbers.h"

namespace Cli {

namespace {

// The cast relies on this list following LenderFrequency's order: index 0 weekly, 1 fortnightly, 2
// monthly. An unknown name gives no value.
std::optional<LenderFrequency> frequencyNamed(const QString& name) {
    const QStringList names{QStringLiteral("weekly"), QStringLiteral("fortnightly"),
                            QStringLiteral("monthly")};
    const qsizetype index = names.indexOf(name);
    return index < 0 ? std::nullopt : std::optional(static_cast<LenderFrequency>(index));
}

void readRateChanges(OptionReader& r, LenderSettings& s) {
    // Each --rate-change value given is read in turn as two or three parts: a date, a rate and an
    // optional mode.
    r.eachValue("rate-change", [&](const QString& text, const QStringList& parts) {
        const auto date = OptionReader::isoDate(parts.value(0));
        // parts.value(0) is empty when there are no parts, so the date can be read before the
        // count is checked; a wrong count or a bad date refuses the value with the same message.
        if (parts.size() < 2 || parts.size() > 3 || !date) {
            r.refuse("rate-change", text, QStringLiteral("not YYYY-MM-DD:RATE[:reset|keep]"));
            return;
        }
        const LenderNumbers::Read rate = LenderNumbers::readRate(parts.at(1), r.regional());
        if (!rate.value) {
            r.refuse("rate-change", text, rate.error);
            return;
        }
        // With no mode the default is "reset", which is stored as Recalculate; only "keep" is
        // stored as Keep.
        const QString mode = parts.value(2, QStringLiteral("reset"));
        if (mode != QLatin1String("reset") && mode != QLatin1String("keep")) {
            r.refuse("rate-change", text, QStringLiteral("the mode must be reset or keep"));
            return;
        }
        // The rate read is narrowed to the 32-bit integer the settings keep.
        s.rateChanges.push_back(
            {*date, std::int32_t(*rate.value),
             mode == QLatin1String("keep") ? RateChangeMode::Keep : RateChangeMode::Recalculate});
    });
}

void readLumpSums(OptionReader& r, LenderSettings& s) {
    r.eachValue("lump", [&](const QString& text, const QStringList& parts) {
        const auto date = OptionReader::isoDate(parts.value(0));
        // Exactly two parts are needed, a date and an amount, and the date must read as
        // YYYY-MM-DD.
        if (parts.size() != 2 || !date) {
            r.refuse("lump", text, QStringLiteral("not YYYY-MM-DD:AMOUNT"));
            return;
        }
        const LenderNumbers::Read amount = LenderNumbers::readCents(parts.at(1), r.regional());
        if (!amount.value) {
            r.refuse("lump", text, amount.error);
            return;
        }
        // Lump sums are appended in the order the options were given.
        s.lumpSums.push_back({*date, *amount.value});
    });
}

void readDeposit(OptionReader& r, LenderSettings& s) {
    r.eachValue("offset-deposit", [&](const QString& text, const QStringList& parts) {
        if (parts.size() != 2) {
            r.refuse("offset-deposit", text, QStringLiteral("not AMOUNT:FREQUENCY"));
            return;
        }
        const LenderNumbers::Read amount = LenderNumbers::readCents(parts.at(0), r.regional());
        if (!amount.value) {
            r.refuse("offset-deposit", text, amount.error);
            return;
        }
        const auto frequency = frequencyNamed(parts.at(1));
        if (!frequency) {
            r.refuse("offset-deposit", text,
                     QStringLiteral("the frequency must be weekly, fortnightly or monthly"));
            return;
        }
        // Each value assigns the single deposit, so when --offset-deposit is given more than once
        // the last one read wins.
        s.deposit = {*amount.value, *frequency};
    });
}

} // namespace

LenderRequestRead readLenderRequest(const CommandLine& line) {
    LenderRequestRead out;
    // If the locale cannot be read, the function returns here with its error, and out.request
    // stays empty.
    const auto regional = regionalFromOption(line, out.error);
    if (!regional) {
        return out;
    }
    LenderRequest request;
    LenderSettings& s = request.settings;
    // The parser has held each choice to its option's list, in the order of the enums.
    s.frequency = static_cast<LenderFrequency>(line.choice(QStringLiteral("frequency")));
    s.dayCount = static_cast<DayCount>(line.choice(QStringLiteral("day-count")));
    s.chargeDay = static_cast<ChargeDay>(line.choice(QStringLiteral("charge")));
    s.rounding = static_cast<RepaymentRounding>(line.choice(QStringLiteral("rounding")));
    s.method = static_cast<RepaymentMethod>(line.choice(QStringLiteral("method")));
    request.csv = line.value(QStringLiteral("format")) == QLatin1String("csv");

    OptionReader r(line, *regional);
    r.cents("amount", s.amount, true);
    r.rate("rate", s.rate);
    r.years("period", s.years, true);
    r.date("settlement", s.settlement, true);
    r.date("first-date", s.firstRepayment, false);
    r.years("interest-only", s.interestOnlyYears, false);
    readRateChanges(r, s);
    r.cents("offset", s.offset);
    readDeposit(r, s);
    r.cents("extra", s.extra);
    readLumpSums(r, s);
    // Every option is read before failed() is checked, and the request is kept only when none was
    // refused.
    if (r.failed()) {
        out.error = r.error();
        return out;
    }
    out.request = request;
    return out;
}

QString lenderOptionOf(const CommandLine& line, const LenderIssue& issue) {
    // For repeated options, issue.index picks which value was refused. An index past the values
    // given yields an empty value, shown as ''.
    const auto listed = [&](const char* name) {
        const QString value = line.values(QLatin1String(name)).value(issue.index);
        return QStringLiteral("--%1 '%2'").arg(QLatin1String(name), value);
    };
    switch (issue.field) {
    case LenderField::Amount:
        return QStringLiteral("--amount");
    case LenderField::Rate:
        return QStringLiteral("--rate");
    case LenderField::Period:
        return QStringLiteral("--period");
    case LenderField::Settlement:
        return QStringLiteral("--settlement");
    case LenderField::FirstRepayment:
        return QStringLiteral("--first-date");
    case LenderField::InterestOnly:
        return QStringLiteral("--interest-only");
    case LenderField::RateChange:
        return listed("rate-change");
    case LenderField::Offset:
        return QStringLiteral("--offset");
    case LenderField::Deposit:
    // Both kinds of deposit come from the one --offset-deposit option.
    case LenderField::DatedDeposit:
        return QStringLiteral("--offset-deposit");
    case LenderField::Extra:
        return QStringLiteral("--extra");
    case LenderField::LumpSum:
        return listed("lump");
    }
    // Reached only for a field value outside the enum, which gives an empty name.
    return QString();
}

} // namespace Cli
