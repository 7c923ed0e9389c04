#include "FuzzFile.h"
#include "budget/BudgetFile.h"
#include "budget/Recalculation.h"
#include "common/RegionalSettings.h"

#include <cstdlib>

// Reads any bytes as a budget file and totals it; whatever was read must then
// survive a save and a second reading unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto point = RegionalSettings::fromName(QStringLiteral("en_AU"));
    static const auto comma = RegionalSettings::fromName(QStringLiteral("de_DE"));
    const QString path = writeFuzzFile(data, size, QStringLiteral("FCDPbudget.dpd"));

    BudgetSheet sheet;
    BudgetDetails details;
    const QString error = readBudgetFile(path, sheet, details);
    (void)recalculate(sheet, details, point);
    (void)recalculate(sheet, details, comma);
    if (!error.isEmpty()) {
        return 0;
    }

    if (!writeBudgetFile(path, sheet, details).isEmpty()) {
        std::abort();
    }
    BudgetSheet again;
    BudgetDetails againDetails;
    if (!readBudgetFile(path, again, againDetails).isEmpty() || !(againDetails == details)) {
        std::abort();
    }
    for (const SectionId id : kSections) {
        if (again.section(id).rows() != sheet.section(id).rows()) {
            std::abort();
        }
    }
    return 0;
}
