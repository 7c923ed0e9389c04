/*
 * Builds the report's prompts from the platform's dialogs: a save dialog for the PDF file's path,
 * and a print dialog that edits the given QPrinter in place.
 */
#include "reports/PlatformPrompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

ReportPrompts platformReportPrompts() {
    ReportPrompts prompts;
    prompts.pdfFileName = [](QWidget* parent, const QString& suggestedPath) {
        return QFileDialog::getSaveFileName(
            parent, QCoreApplication::translate("PlatformPrompts", "Save Report as PDF"),
            suggestedPath, QCoreApplication::translate("PlatformPrompts", "PDF files (*.pdf)"),
            nullptr, QFileDialog::DontConfirmOverwrite);
    };
    prompts.printerSetup = [](QWidget* parent, QPrinter& printer, int pageCount) {
        QPrintDialog dialog(&printer, parent);
        dialog.setObjectName(QStringLiteral("printersetup"));
        // Printing to file, collation, selection and current page are switched off, so page ranges
        // are the only choice of pages left.
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        if (pageCount > 0) {
            // The program prints the pages chosen itself, so the dialog
            // offers the report's own pages, all of them to start with.
            dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
            dialog.setMinMax(1, pageCount);
            // A page range chosen before is kept. Otherwise the range is preset to every page,
            // e.g. 1 to 12 for a 12-page report.
            if (printer.printRange() != QPrinter::PageRange) {
                printer.setFromTo(1, pageCount);
            }
        }
        // The printer holds the choices made; only acceptance is returned.
        return dialog.exec() == QDialog::Accepted;
    };
    return prompts;
}
