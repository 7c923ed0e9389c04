#pragma once

#include "reports/ReportSetupDialog.h"

#include <QHash>
#include <QPageLayout>
#include <QString>

class QPrinter;

// What the print dialogs and the report set-up remember from one report to
// the next while the program runs: the destination, copies and preview zoom,
// the printer with its paper and orientation, and each dialog's check boxes.
// Nothing is written anywhere.
struct ReportMemory {
    bool setUpBefore = false;
    ReportSetup setup;
    QString printerName;
    QPageLayout pageLayout; // invalid until a report was set up
    QHash<QString, bool> boxes;

    // The printer as it was last set up; a printer that has gone since
    // leaves the system's default.
    void applyTo(QPrinter& printer) const;
    void keep(const ReportSetup& chosen, const QPrinter& printer);
};
