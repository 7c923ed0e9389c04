#include "reports/PrintService.h"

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
        service.printers = QPrinterInfo::availablePrinterNames();
    }
    return service;
}

QString PrintService::problem() const {
    if (!reachable) {
        return QStringLiteral("The printing service cannot be reached");
    }
    if (printers.isEmpty()) {
        return QStringLiteral("No printer is installed");
    }
    return QString();
}
