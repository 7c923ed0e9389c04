#pragma once

#include <QString>
#include <QStringList>

// The machine's printing service as it stands when asked: whether it answers
// and which printers it offers. Asked afresh each time, so a service started
// or stopped meanwhile is seen.
struct PrintService {
    bool reachable = true;
    QStringList printers;

    static PrintService now();

    bool canPrint() const { return reachable && !printers.isEmpty(); }
    // Why nothing can be printed now; empty when a printer is there.
    QString problem() const;
};
