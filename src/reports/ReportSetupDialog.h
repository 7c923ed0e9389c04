#pragma once

#include "common/ReportPrompts.h"

#include <QDialog>
#include <functional>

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

// The "Report Setup" step: preview, printer or PDF file, the number of
// copies, the printer set-up, the paper with its orientation, and the
// preview's zoom. It opens on the choices given (the last ones, or preview);
// a printer that cannot be used is said so, and the PDF file is the other
// choice, one click away.
class ReportSetupDialog : public QDialog {
    Q_OBJECT
public:
    // The number of pages of the report on the printer's paper as it stands
    // (0 when it cannot be known), for the printer set-up's choice of pages.
    using PageCount = std::function<int(QPrinter&)>;

    // `printer` is the report's printer; the set-up button and the
    // orientation change it.
    ReportSetupDialog(QPrinter& printer, const ReportPrompts& prompts, MessageSeam& messages,
                      const QString& suggestedPdfPath, QWidget* parent = nullptr,
                      const ReportSetup& initial = {}, PageCount pageCount = {});

    ReportSetup setup() const;

    // Whether a printer can be chosen at all.
    static bool printerAvailable();

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void pbbrowseClick();
    void pbprintersetupClick();
    void cborientationChange();
    void updateState();
    // Asks the printing service afresh and shows what it offers.
    void checkPrinters();
    void showPaper();

    QPrinter& m_printer;
    ReportPrompts m_prompts;
    MessageSeam& m_messages;
    PageCount m_pageCount;
    bool m_canPrint = false;
    QRadioButton* m_preview;
    QRadioButton* m_toPrinter;
    QRadioButton* m_pdf;
    QLineEdit* m_pdfPath;
    QPushButton* m_browse;
    QPushButton* m_printerSetup;
    QSpinBox* m_copies;
    QComboBox* m_previewZoom;
    QLabel* m_printerName;
    QLabel* m_paper;
    QComboBox* m_orientation;
    QLabel* m_pages;
};

// Asks before an existing file is replaced; true when the file may be written.
bool confirmReplace(MessageSeam& messages, const QString& path, QWidget* parent);
