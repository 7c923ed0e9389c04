/*
 * Carries print choices from one report to the next: keep() stores what a finished set-up chose
 * together with the printer's state, and applyTo() puts them back on a fresh QPrinter.
 */
#include "reports/ReportMemory.h"

#include <QPrinter>
#include <QPrinterInfo>

void ReportMemory::applyTo(QPrinter& printer) const {
    // Only a name the system still lists is applied; otherwise the printer stays on the system's
    // default.
    if (!printerName.isEmpty() && QPrinterInfo::availablePrinterNames().contains(printerName)) {
        printer.setPrinterName(printerName);
    }
    if (pageLayout.isValid()) {
        printer.setPageSize(pageLayout.pageSize());
        printer.setPageOrientation(pageLayout.orientation());
    }
    // Until a first set-up, the printer keeps its own copy count.
    if (setUpBefore) {
        printer.setCopyCount(setup.copies);
    }
}

void ReportMemory::keep(const ReportSetup& chosen, const QPrinter& printer) {
    setUpBefore = true;
    setup = chosen;
    // The file is named after each report anew.
    setup.pdfPath.clear();
    // A PDF or other non-native output leaves the remembered printer name as it was.
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        printerName = printer.printerName();
    }
    pageLayout = printer.pageLayout();
}
