/*
 * Takes a snapshot of printing: whether the service answers and, only then, the installed
 * printers' names.
 */
#include "reports/PrintService.h"

#include <QCoreApplication>
#include <QPrinterInfo>

#if DAWNPATH_WITH_CUPS
#include "reports/CupsQueue.h"
#endif

PrintService PrintService::now() {
    PrintService service;
#if DAWNPATH_WITH_CUPS
    service.reachable = CupsQueue::serviceAnswers();
#endif
    if (service.reachable) {
        // An unreachable service lists no printers, so problem() reports it rather than a missing
        // printer.
        service.printers = QPrinterInfo::availablePrinterNames();
    }
    return service;
}

QString PrintService::problem() const {
    // Reachability is checked first, since an empty printer list follows from it.
    if (!reachable) {
        return QCoreApplication::translate("PrintService",
                                           "The printing service cannot be reached");
    }
    if (printers.isEmpty()) {
        return QCoreApplication::translate("PrintService", "No printer is installed");
    }
    return QString();
}
