/*
 * Builds the Report Setup dialog around the report's QPrinter, which the printer set-up and the
 * orientation box change in place. Once the dialog is accepted, setup() reads the choices back as
 * a ReportSetup. Toggling a destination, the printer set-up and each showing of the dialog all
 * re-enable the controls through updateState. checkPrinters asks the printing service afresh and
 * moves a Printer choice back to Preview when printing is unavailable. Accepting with a PDF
 * destination first makes sure there is a file name and a confirmed replacement.
 */
#include "reports/ReportSetupDialog.h"

#include "common/MessageSeam.h"
#include "reports/PainterCanvas.h"
#include "reports/PrintService.h"
#include "ui/HouseStyle.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

// A missing file needs no question; an existing one is written only after a yes.
bool confirmReplace(MessageSeam& messages, const QString& path, QWidget* parent) {
    if (!QFileInfo::exists(path)) {
        return true;
    }
    return messages.askYesNo(
        MessageKind::Confirmation,
        QCoreApplication::translate("ReportSetupDialog",
                                    "The file \"%1\" already exists. Do you want to replace it?")
            .arg(path),
        parent);
}

// Asks the printing service afresh on each call and needs no dialog.
bool ReportSetupDialog::printerAvailable() {
    return PrintService::now().canPrint();
}

ReportSetupDialog::ReportSetupDialog(QPrinter& printer, const ReportPrompts& prompts,
                                     MessageSeam& messages, const QString& suggestedPdfPath,
                                     QWidget* parent, const ReportSetup& initial,
                                     PageCount pageCount)
    : QDialog(parent), m_printer(printer), m_prompts(prompts), m_messages(messages),
      m_pageCount(std::move(pageCount)) {
    setObjectName(QStringLiteral("reportsetup"));
    setWindowTitle(tr("Report Setup"));

    auto* destination = new QGroupBox(tr("Send the report to"), this);
    m_preview = new QRadioButton(tr("&Preview"), destination);
    m_preview->setObjectName(QStringLiteral("rbpreview"));
    m_toPrinter = new QRadioButton(tr("P&rinter"), destination);
    m_toPrinter->setObjectName(QStringLiteral("rbprinter"));
    m_pdf = new QRadioButton(tr("PDF &file"), destination);
    m_pdf->setObjectName(QStringLiteral("rbpdf"));
    auto* group = new QButtonGroup(this);
    for (QRadioButton* button : {m_preview, m_toPrinter, m_pdf}) {
        group->addButton(button);
    }
    // The remembered path wins; the suggested one is used only when none was kept.
    m_pdfPath =
        new QLineEdit(initial.pdfPath.isEmpty() ? suggestedPdfPath : initial.pdfPath, destination);
    m_pdfPath->setObjectName(QStringLiteral("edpdffile"));
    m_pdfPath->setMinimumWidth(260);
    m_pdfPath->setAccessibleName(tr("PDF file name"));
    m_browse = new QPushButton(tr("&Browse…"), destination);
    m_browse->setObjectName(QStringLiteral("pbbrowse"));

    auto* pdfRow = new QHBoxLayout;
    pdfRow->addWidget(m_pdf);
    pdfRow->addWidget(m_pdfPath, 1);
    pdfRow->addWidget(m_browse);
    auto* destinationLayout = new QVBoxLayout(destination);
    destinationLayout->addWidget(m_preview);
    destinationLayout->addWidget(m_toPrinter);
    destinationLayout->addLayout(pdfRow);

    m_printerName = new QLabel(this);
    m_printerName->setObjectName(QStringLiteral("lbprinter"));
    m_printerSetup = new QPushButton(tr("Printer &Set-up…"), this);
    m_printerSetup->setObjectName(QStringLiteral("pbprintersetup"));
    // Sized from its label's width plus 24 pixels of padding.
    m_printerSetup->setMinimumWidth(
        m_printerSetup->fontMetrics().horizontalAdvance(m_printerSetup->text()) + 24);
    m_paper = new QLabel(this);
    m_paper->setObjectName(QStringLiteral("lbpaper"));
    m_orientation = new QComboBox(this);
    m_orientation->setObjectName(QStringLiteral("cborientation"));
    m_orientation->setAccessibleName(tr("Orientation"));
    m_orientation->addItems({tr("Portrait"), tr("Landscape")});
    m_pages = new QLabel(this);
    m_pages->setObjectName(QStringLiteral("lbpages"));
    m_copies = new QSpinBox(this);
    m_copies->setObjectName(QStringLiteral("sbcopies"));
    m_copies->setRange(1, 999);
    // A printer reporting fewer than one copy still shows 1, the spin box's floor.
    m_copies->setValue(qMax(1, printer.copyCount()));
    m_copies->setMinimumHeight(m_copies->fontMetrics().height() + 12);

    m_previewZoom = new QComboBox(this);
    m_previewZoom->setObjectName(QStringLiteral("cbpreviewzoom"));
    m_previewZoom->addItems(
        {tr("Open at 77.1%"), tr("Open at page width"), tr("Open at whole page")});
    // The cast relies on the three items being in PreviewZoom's order: Standard, PageWidth,
    // WholePage. setup() casts back the same way.
    m_previewZoom->setCurrentIndex(static_cast<int>(initial.previewZoom));

    auto* printerRow = new QHBoxLayout;
    printerRow->addWidget(m_printerName, 1);
    printerRow->addWidget(m_printerSetup);
    auto* paperRow = new QHBoxLayout;
    paperRow->addWidget(m_paper, 1);
    paperRow->addWidget(m_orientation);
    auto* form = new QFormLayout;
    form->addRow(tr("Printer:"), printerRow);
    form->addRow(tr("Paper:"), paperRow);
    form->addRow(tr("Pages:"), m_pages);
    form->addRow(tr("Copies:"), m_copies);
    form->addRow(tr("Preview:"), m_previewZoom);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("pbsetupok"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("pbsetupcancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(destination);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // buttonToggled fires for the button losing its check as well as for the one gaining it.
    // updateState only reads the states, so running it twice changes nothing.
    connect(group, &QButtonGroup::buttonToggled, this, [this] { updateState(); });
    connect(m_browse, &QPushButton::clicked, this, [this] { pbbrowseClick(); });
    connect(m_printerSetup, &QPushButton::clicked, this, [this] { pbprintersetupClick(); });
    // Writes the orientation straight to the printer. showPaper then sets the box to the same
    // index, which emits no further change, so the loop ends.
    connect(m_orientation, &QComboBox::currentIndexChanged, this,
            [this] { cborientationChange(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &ReportSetupDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ReportSetupDialog::reject);

    // Run before a destination is picked, so the Printer case below knows whether printing is
    // possible.
    checkPrinters();
    switch (initial.destination) {
    case ReportSetup::Destination::Preview:
        m_preview->setChecked(true);
        break;
    case ReportSetup::Destination::Printer:
        // A printer that has gone since leaves the preview.
        (m_canPrint ? m_toPrinter : m_preview)->setChecked(true);
        break;
    case ReportSetup::Destination::PdfFile:
        m_pdf->setChecked(true);
        break;
    }
    // Also aligns the orientation box with the printer. For a landscape printer this triggers
    // cborientationChange once.
    showPaper();
    updateState();
    HouseStyle::frameKeyboardFocusIn(this);
}

void ReportSetupDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system. Only the dialog's own showing checks the
    // printers again, since they may have changed after construction.
    if (!event->spontaneous()) {
        checkPrinters();
        updateState();
    }
}

void ReportSetupDialog::checkPrinters() {
    const PrintService service = PrintService::now();
    m_canPrint = service.canPrint();
    if (!m_canPrint) {
        m_printerName->setText(service.problem());
    } else if (service.printers.contains(m_printer.printerName())) {
        m_printerName->setText(m_printer.printerName());
    } else {
        m_printerName->setText(tr("None chosen: choose one in the set-up"));
    }
    m_printerSetup->setEnabled(m_canPrint);
    // When printing becomes impossible, a checked Printer button moves to Preview, and the toggle
    // runs updateState.
    if (!m_canPrint && m_toPrinter->isChecked()) {
        m_preview->setChecked(true);
    }
}

void ReportSetupDialog::showPaper() {
    const QPageLayout layout = m_printer.pageLayout();
    m_paper->setText(layout.pageSize().name());
    m_orientation->setCurrentIndex(layout.orientation() == QPageLayout::Landscape ? 1 : 0);
    // An empty page range is shown as All.
    const QPageRanges pages = pagesAskedFor(m_printer);
    m_pages->setText(pages.isEmpty() ? tr("All") : pages.toString());
}

void ReportSetupDialog::cborientationChange() {
    m_printer.setPageOrientation(m_orientation->currentIndex() == 1 ? QPageLayout::Landscape
                                                                    : QPageLayout::Portrait);
    showPaper();
}

// Each control is live only with its destination: the path with PDF, the copies with the printer
// and the zoom with the preview.
void ReportSetupDialog::updateState() {
    m_toPrinter->setEnabled(m_canPrint);
    m_pdfPath->setEnabled(m_pdf->isChecked());
    m_copies->setEnabled(m_toPrinter->isChecked());
    m_previewZoom->setEnabled(m_preview->isChecked());
}

void ReportSetupDialog::pbbrowseClick() {
    const QString chosen = m_prompts.pdfFileName(this, m_pdfPath->text());
    // An empty answer means the user gave up; the path and the destination stay as they were.
    if (chosen.isEmpty()) {
        return;
    }
    m_pdfPath->setText(chosen);
    m_pdf->setChecked(true);
}

void ReportSetupDialog::pbprintersetupClick() {
    // The page count lays out the whole report on the current paper before the set-up opens.
    // Without a PageCount, the set-up is told 0.
    const int pages = m_pageCount ? m_pageCount(m_printer) : 0;
    if (m_prompts.printerSetup(this, m_printer, pages)) {
        // Accepting the set-up takes its copy count (at least 1) and selects the printer as the
        // destination.
        m_copies->setValue(qMax(1, m_printer.copyCount()));
        m_toPrinter->setChecked(true);
    }
    // Refreshed after either answer, because the set-up works on m_printer itself.
    checkPrinters();
    showPaper();
    updateState();
}

ReportSetup ReportSetupDialog::setup() const {
    ReportSetup setup;
    // With neither Printer nor PDF checked, the default Preview stands. Copies, path and zoom are
    // read whatever the destination.
    if (m_toPrinter->isChecked()) {
        setup.destination = ReportSetup::Destination::Printer;
    } else if (m_pdf->isChecked()) {
        setup.destination = ReportSetup::Destination::PdfFile;
    }
    setup.copies = m_copies->value();
    setup.pdfPath = m_pdfPath->text().trimmed();
    setup.previewZoom = static_cast<ReportSetup::PreviewZoom>(m_previewZoom->currentIndex());
    return setup;
}

void ReportSetupDialog::accept() {
    if (m_pdf->isChecked()) {
        // A PDF destination with a blank path opens the file chooser; if the path is still blank
        // afterwards, the dialog stays open.
        if (m_pdfPath->text().trimmed().isEmpty()) {
            pbbrowseClick();
            if (m_pdfPath->text().trimmed().isEmpty()) {
                return;
            }
        }
        // Declining to replace the file also keeps the dialog open, so another name can be given.
        if (!confirmReplace(m_messages, m_pdfPath->text().trimmed(), this)) {
            return;
        }
    }
    QDialog::accept();
}
