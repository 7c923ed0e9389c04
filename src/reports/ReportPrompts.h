#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

// The questions a report run asks through the platform's own dialogs, kept
// apart so tests can answer them.
struct ReportPrompts {
    // The PDF file to write; empty when the user gives up.
    std::function<QString(QWidget* parent, const QString& suggestedPath)> pdfFileName;
    // The platform's printer set-up on `printer`; true when accepted.
    std::function<bool(QWidget* parent, QPrinter& printer)> printerSetup;

    // The file dialog and print dialog of the platform. Replacing a file is
    // confirmed by the report run itself.
    static ReportPrompts platform();
};
