#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

// The questions a report run asks through the platform's own dialogs, kept
// apart so tests can answer them. The program fills them with the platform's
// dialogs (reports/PlatformPrompts.h).
struct ReportPrompts {
    // The PDF file to write; empty when the user gives up.
    std::function<QString(QWidget* parent, const QString& suggestedPath)> pdfFileName;
    // The platform's printer set-up on `printer`, offering the report's pages
    // 1 to `pageCount` to choose from (no choice of pages when 0); true when
    // accepted.
    std::function<bool(QWidget* parent, QPrinter& printer, int pageCount)> printerSetup;

    // Every question given up at once, no file and no printer: for a run
    // where no one is there to answer.
    static ReportPrompts unanswered() {
        return {[](QWidget*, const QString&) { return QString(); },
                [](QWidget*, QPrinter&, int) { return false; }};
    }
};
