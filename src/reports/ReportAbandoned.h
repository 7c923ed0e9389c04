#pragma once

#include <QString>

// Thrown to end a report run early: by a body that meets a text it cannot
// convert (the message says which), by a device that cannot be painted on, or
// when the user cancels in the status window.
struct ReportAbandoned {
    QString message;
    bool cancelled = false;
};
