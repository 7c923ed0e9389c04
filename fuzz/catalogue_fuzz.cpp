/*
 * Writes any bytes as a category file and runs both loaders on it for budget types 0 and 1,
 * ignoring what they return.
 */
#include "FuzzFile.h"
#include "budget/Catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = writeFuzzFile(data, size, QStringLiteral("FCDPregular.dpd"));
    for (const int budgetType : {0, 1}) {
        CategoryLists lists;
        (void)loadCategoryLists(path, budgetType, lists);
        BudgetSheet sheet;
        (void)placeDefaultRows(path, budgetType, QStringLiteral("Weekly"), sheet);
    }
    return 0;
}
