#pragma once

#include "common/ReportPrompts.h"

#include <QDialog>

class MessageSeam;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;

// Where a report goes, in how many copies, and how the preview opens.
struct ReportSetup {
    enum class Destination { Preview, Printer, PdfFile };
    // The preview's first zoom: the house 77.1 per cent, the paper's width or the whole page.
    enum class PreviewZoom { Standard, PageWidth, WholePage };
    Destination destination = Destination::Preview;
    int copies = 1;
    QString pdfPath;
    PreviewZoom previewZoom = PreviewZoom::Standard;
};

// The "Report Setup" step: preview (preselected), printer or PDF file, the
// number of copies, the printer set-up and the preview's zoom. Without a printer the PDF file is
// the other choice, one click away.
class ReportSetupDialog : public QDialog {
    Q_OBJECT
public:
    // `printer` is the report's printer; the set-up button changes it.
    ReportSetupDialog(QPrinter& printer, const ReportPrompts& prompts, MessageSeam& messages,
                      const QString& suggestedPdfPath, QWidget* parent = nullptr);

    ReportSetup setup() const;

    // Whether a printer can be chosen at all.
    static bool printerAvailable();

    void accept() override;

private:
    void pbbrowseClick();
    void pbprintersetupClick();
    void updateState();
    void showPrinter();

    QPrinter& m_printer;
    ReportPrompts m_prompts;
    MessageSeam& m_messages;
    QRadioButton* m_preview;
    QRadioButton* m_toPrinter;
    QRadioButton* m_pdf;
    QLineEdit* m_pdfPath;
    QPushButton* m_browse;
    QSpinBox* m_copies;
    QComboBox* m_previewZoom;
    QLabel* m_printerName;
};

// Asks before an existing file is replaced; true when the file may be written.
bool confirmReplace(MessageSeam& messages, const QString& path, QWidget* parent);
