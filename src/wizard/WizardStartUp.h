#pragma once

#include "budget/BudgetDetails.h"
#include "budget/BudgetSheet.h"
#include "budget/Catalogue.h"
#include "budget/LinksFile.h"
#include "common/MessageSeam.h"

#include <QList>
#include <QString>

class BudgetFileGuard;
class DataDirectory;
class QWidget;
class Tloadingform;
struct Services;

// A data file's path: the one found in any letter case, or where it would be.
QString dataFilePath(const DataDirectory& dataDir, const QString& name);

// The wizard's first showing up to the budget it starts with: the data files
// are checked, the links file read, the welcome window shown, a recovery copy
// offered and the saved budget kept or not; a kept budget is read with its
// category lists. It asks through the message seam and returns what it
// decided; the window shows it.
class WizardStartUp {
public:
    WizardStartUp(Services& services, BudgetFileGuard& budgetFile, QWidget* window);

    enum class Budget {
        None,     // a data file is missing or unreadable (told): the program ends
        New,      // the sheet stays empty until the first Next lays out its rows
        Kept,     // read from the budget file
        Restored, // read from the recovery copy, which stands for the kept budget
    };
    struct Notice {
        MessageKind kind = MessageKind::Error;
        QString text;
    };
    struct Outcome {
        Budget budget = Budget::None;
        LinkEntries links;
        // What was read of a kept or restored budget.
        BudgetSheet sheet;
        BudgetDetails details;
        CategoryLists categories;
        // Whether it was read whole with its category lists: its totals can be shown.
        bool whole = false;
        // What went wrong in reading it, told once it is shown.
        QList<Notice> notices;
    };

    // `details` are what the boxes hold before anything is read: what a
    // budget file read only in part leaves unset. The welcome window, when
    // there is one, is shown once the links file is read.
    Outcome run(Tloadingform* welcome, const BudgetDetails& details);

private:
    bool checkDataFile(const QString& name);
    bool askKeepBudget();
    void readBudget(const QString& path, Outcome& outcome);

    Services& m_services;
    BudgetFileGuard& m_budgetFile;
    QWidget* m_window;
};
