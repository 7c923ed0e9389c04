/*
 * Computes a saved budget's totals by streaming its file through BudgetFileReader into a
 * Recalculation, so no sheet of rows is built. A first pass reads the header into the details and
 * notes which sections have rows. Then, for each section that has rows, the reader is restarted
 * and that section's rows are fed in, so rows reach the Recalculation in kSections order. A read
 * error, a bad header or a non-empty file without a header gives an error and no totals.
 */
#include "budget/FileTotals.h"

#include "budget/BudgetFile.h"
#include "budget/BudgetFileReader.h"

#include <array>

FileTotals fileTotals(const QString& path, const RegionalSettings& regional) {
    BudgetFileReader file(path);
    if (!file.error().isEmpty()) {
        return {file.error(), {}, {}};
    }
    BudgetDetails details;
    // Indexed by the SectionId's value, so every section's value must be below kSections.size().
    std::array<bool, kSections.size()> hasRows{};
    bool hasDetails = false;
    // next() gives an empty optional at the end or on a read error, which is why file.error() is
    // checked again after the loop.
    while (const auto kind = file.next()) {
        if (*kind == BudgetFileReader::Kind::Header) {
            hasDetails = true;
            if (QString error = file.header(details); !error.isEmpty()) {
                return {error, {}, {}};
            }
        } else {
            hasRows[static_cast<std::size_t>(*file.section())] = true;
        }
    }
    if (!file.error().isEmpty()) {
        return {file.error(), {}, {}};
    }
    // An empty file passes and is totalled from default details and no rows.
    if (!hasDetails && !file.isEmpty()) {
        return {noDetailsMessage(path), {}, {}};
    }

    Recalculation recalculation(details, regional);
    for (const SectionId id : kSections) {
        if (!hasRows[static_cast<std::size_t>(id)]) {
            continue; // its one empty row adds nothing
        }
        // Each section gets its own pass from the top of the file, and rows of the other sections
        // are skipped.
        file.restart();
        while (const auto kind = file.next()) {
            if (*kind == BudgetFileReader::Kind::Row && file.section() == id &&
                !recalculation.add(id, file.row())) {
                // add() answering false means the recalculation has ended; its result carries the
                // status and message, and the error stays empty.
                return {QString(), recalculation.result(), file.gaps()};
            }
        }
    }
    return {QString(), recalculation.result(), file.gaps()};
}
