#pragma once

#include "budget/BudgetSheet.h"

#include <QString>
#include <QStringList>

// The category catalogue: the names the category pickers offer and the
// default rows of a new budget, each filtered by budget type.
struct CategoryLists {
    QStringList income;
    QStringList expense;
    QStringList longTerm;
    QStringList savings;

    const QStringList& forSection(SectionId id) const;
};

// Both return an error text, empty on success. On an error what was loaded or
// placed before it stays.
QString loadCategoryLists(const QString& path, int budgetType, CategoryLists& out);

// Resets all four sections and places the default rows; Savings rows take
// mainPayFrequency as their How Often.
QString placeDefaultRows(const QString& path, int budgetType, const QString& mainPayFrequency,
                         BudgetSheet& sheet);
