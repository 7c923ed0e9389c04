#pragma once

#include <QLatin1String>

// The files beside the program, looked up by name without regard to letter case.
namespace DataFileNames {
inline constexpr QLatin1String kCatalogue("FCDPregular.dpd");
inline constexpr QLatin1String kLinks("FCDPweb.dpd");
inline constexpr QLatin1String kBudget("FCDPbudget.dpd");
// The budget file each closing save replaces.
inline constexpr QLatin1String kBudgetBackup("FCDPbudget.dpd.bak");
// The changes not yet saved, kept while the wizard is open.
inline constexpr QLatin1String kRecovery("FCDPbudget.dpd.recovery");
// Held while a wizard works on the folder's budget, so that a second one
// started on the same folder neither reads nor writes anything.
inline constexpr QLatin1String kLock("FCDPbudget.dpd.lock");
inline constexpr QLatin1String kSponsorLogo("sponsorlogo.bmp");
} // namespace DataFileNames
