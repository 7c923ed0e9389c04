/*
 * Builds a ReportPrompts whose two callbacks each add a non-fatal test failure and answer as
 * declined (an empty file name, or false), so that the code under test keeps running.
 */
#include "support/UnexpectedPrompts.h"

#include <gtest/gtest.h>

ReportPrompts unexpectedPrompts() {
    ReportPrompts prompts;
    prompts.pdfFileName = [](QWidget*, const QString& suggestedPath) {
        ADD_FAILURE() << "the PDF file was asked for (suggested: " << suggestedPath.toStdString()
                      << ")";
        return QString();
    };
    prompts.printerSetup = [](QWidget*, QPrinter&, int) {
        ADD_FAILURE() << "the printer set-up was opened";
        return false;
    };
    return prompts;
}
