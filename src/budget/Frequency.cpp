/*
 * Maps payment frequency names to how many times a year they fall due. A name's index in the one
 * static list picks its factor from kFactors, and the pay list is the first kPayCount names of
 * that list. Lookup by factor() is case-sensitive, while matchPayFrequency() accepts any letter
 * case and answers the list's own spelling.
 */
#include "budget/Frequency.h"

#include <array>

namespace Frequency {

namespace {

constexpr int kPayCount = 4;
// Parallel to allNames() by index: "4 Monthly" is at index 6 and gives 3, and "Monthly" at index 3
// gives 12.
constexpr std::array<int, 10> kFactors = {52, 26, 13, 12, 6, 4, 3, 2, 1, 1};

} // namespace

const QStringList& allNames() {
    static const QStringList names = {
        QStringLiteral("Weekly"),        QStringLiteral("Fortnightly"), QStringLiteral("4 Weekly"),
        QStringLiteral("Monthly"),       QStringLiteral("2 Monthly"),   QStringLiteral("3 Monthly"),
        QStringLiteral("4 Monthly"),     QStringLiteral("6 Monthly"),   QStringLiteral("Annually"),
        QStringLiteral("This Time Only")};
    return names;
}

const QStringList& payNames() {
    static const QStringList names = allNames().mid(0, kPayCount);
    return names;
}

std::optional<int> factor(const QString& name, List list) {
    // On the pay list, "Annually" is not found and gives no factor, and neither does "monthly",
    // since indexOf compares letter case.
    const QStringList& names = list == List::Pay ? payNames() : allNames();
    const qsizetype at = names.indexOf(name);
    if (at < 0) {
        return std::nullopt;
    }
    return kFactors[static_cast<std::size_t>(at)];
}

std::optional<QString> matchPayFrequency(const QString& text) {
    for (const QString& name : payNames()) {
        if (name.compare(text, Qt::CaseInsensitive) == 0) {
            return name;
        }
    }
    return std::nullopt;
}

} // namespace Frequency
