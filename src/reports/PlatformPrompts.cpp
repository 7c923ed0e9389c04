#include "reports/PlatformPrompts.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

ReportPrompts platformReportPrompts() {
    ReportPrompts prompts;
    prompts.pdfFileName = [](QWidget* parent, const QString& suggestedPath) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Save Report as PDF"),
                                            suggestedPath, QStringLiteral("PDF files (*.pdf)"),
                                            nullptr, QFileDialog::DontConfirmOverwrite);
    };
    prompts.printerSetup = [](QWidget* parent, QPrinter& printer) {
        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
        return dialog.exec() == QDialog::Accepted;
    };
    return prompts;
}
