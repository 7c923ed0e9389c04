#pragma once

#include "statement/StatementReplay.h"

#include <QString>
#include <cstdint>

class RegionalSettings;

// The replay's answer in words, as the window shows it and the report prints it.
namespace ReplayTexts {

// Whole cents in the currency form of the regional settings: "$1,691.17".
QString money(std::int64_t cents, const RegionalSettings& regional);

// "5 cents", "1 cent", "$1.50".
QString tolerance(std::int64_t cents, const RegionalSettings& regional);

// The answer in one line: "All 24 interest charges agree within 5 cents" or
// "3 of 24 charges differ, $412.77 in all" (the flagged differences' sizes
// added up).
QString verdict(const ReplayResult& result, std::int64_t tolerance,
                const RegionalSettings& regional);

// A rate in hundred-thousandths of a per cent with its five decimals: "3.99998%".
QString impliedRate(std::int64_t hundredThousandths, const RegionalSettings& regional);

// What a charge looks like, in a few words beside its figures: for a flagged
// one "Offset left out" when the charge is the one without the offset, else
// the rate that gives it ("At 6.50000%"), else "Differs"; "Partial period"
// for a partial one (its days are the days replayed). Empty otherwise.
QString note(const ReplayCharge& charge, std::int64_t tolerance, const RegionalSettings& regional);

// The same as a sentence.
QString explanation(const ReplayCharge& charge, std::int64_t tolerance,
                    const RegionalSettings& regional);

// The first statement balance the replay does not reach, or that all agree.
QString balances(const ReplayResult& result, const RegionalSettings& regional);

} // namespace ReplayTexts
