/*
 * A modal preview window around a ReportPageView showing the recorded report, with buttons to
 * print, to save a PDF and to zoom, and a page bar below. Signals keep the view and the page bar
 * in step: the view announces page and zoom changes, which update the bar's number and the fit
 * buttons' checked state, and the bar asks the view for a page. Printing first runs the printer
 * set-up prompt and, when a relayout function is present and the chosen paper differs, lays the
 * report out anew before sending it. Saving writes the pages already laid out.
 */
#include "reports/ReportPreviewDialog.h"

#include "common/MessageSeam.h"
#include "reports/PainterCanvas.h"
#include "reports/PreviewButton.h"
#include "reports/PreviewPageBar.h"
#include "reports/PrintJob.h"
#include "reports/PrintService.h"
#include "reports/ReportPageView.h"
#include "reports/ReportPdf.h"
#include "reports/ReportSetupDialog.h"
#include "reports/ReportStatus.h"
#include "ui/HouseStyle.h"

#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

ReportPreviewDialog::ReportPreviewDialog(const RecordedReport& report, QPrinter& printer,
                                         const ReportPrompts& prompts, MessageSeam& messages,
                                         const QString& suggestedPdfPath, QWidget* parent,
                                         ReportSetup::PreviewZoom zoom)
    : QDialog(parent), m_report(report), m_printer(printer), m_prompts(prompts),
      m_messages(messages), m_suggestedPdfPath(suggestedPdfPath),
      m_jobName(ReportPdf::documentTitle()) {
    setObjectName(QStringLiteral("reportpreview"));
    setWindowTitle(tr("Report Preview"));
    setModal(true);
    resize(640, 480);

    // Made first, so the pages have the focus from the start: the arrow keys scroll them.
    m_preview = new ReportPageView(m_report, this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setAccessibleName(tr("Report pages"));
    // The zoom the set-up chose; Standard sets the fixed factor kZoom, which puts the view in
    // Custom mode.
    switch (zoom) {
    case ReportSetup::PreviewZoom::Standard:
        m_preview->setZoomFactor(kZoom);
        break;
    case ReportSetup::PreviewZoom::PageWidth:
        m_preview->setZoomMode(ReportPageView::ZoomMode::FitToWidth);
        break;
    case ReportSetup::PreviewZoom::WholePage:
        m_preview->setZoomMode(ReportPageView::ZoomMode::WholePage);
        break;
    }

    QPushButton* print = previewButton(tr("Print…"), "pbprint", this);
    // As in the set-up step: without a printer, saving a PDF is the way out.
    const PrintService service = PrintService::now();
    // Without a printer, the button is disabled and its tooltip says why.
    print->setEnabled(service.canPrint());
    print->setToolTip(service.problem());
    QPushButton* savePdf = previewButton(tr("Save as PDF…"), "pbsavepdf", this);
    QPushButton* zoomIn = previewButton(tr("Zoom &In"), "pbzoomin", this);
    QPushButton* zoomOut = previewButton(tr("Zoom &Out"), "pbzoomout", this);
    m_pageWidth = previewButton(tr("Page &Width"), "pbpagewidth", this);
    m_wholePage = previewButton(tr("W&hole Page"), "pbwholepage", this);
    for (QPushButton* fit : {m_pageWidth, m_wholePage}) {
        // Clicking toggles a fit button's check, but the mode change emits zoomChanged and
        // showZoomMode sets the check back from the view's actual mode.
        fit->setCheckable(true);
    }
    QPushButton* close = previewButton(tr("&Close"), "pbclose", this);
    m_pageBar = new PreviewPageBar(this);
    m_pageBar->setObjectName(QStringLiteral("pagebar"));

    // Tab takes the buttons as they stand, left to right.
    setTabOrder(savePdf, zoomOut);
    setTabOrder(zoomOut, zoomIn);

    auto* bar = new QHBoxLayout;
    bar->addWidget(print);
    bar->addWidget(savePdf);
    bar->addStretch(1);
    bar->addWidget(zoomOut);
    bar->addWidget(zoomIn);
    bar->addWidget(m_pageWidth);
    bar->addWidget(m_wholePage);
    bar->addStretch(1);
    bar->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(m_preview, 1);
    layout->addWidget(m_pageBar);

    connect(print, &QPushButton::clicked, this, [this] { pbprintClick(); });
    connect(savePdf, &QPushButton::clicked, this, [this] { pbsavepdfClick(); });
    // With the view as the context object, the connection ends with the view.
    connect(zoomIn, &QPushButton::clicked, m_preview, [this] { m_preview->zoomIn(); });
    connect(zoomOut, &QPushButton::clicked, m_preview, [this] { m_preview->zoomOut(); });
    connect(m_pageWidth, &QPushButton::clicked, m_preview,
            [this] { m_preview->setZoomMode(ReportPageView::ZoomMode::FitToWidth); });
    connect(m_wholePage, &QPushButton::clicked, m_preview,
            [this] { m_preview->setZoomMode(ReportPageView::ZoomMode::WholePage); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_preview, &ReportPageView::currentPageChanged, this, [this] { showPageNumber(); });
    connect(m_preview, &ReportPageView::zoomChanged, this, [this] { showZoomMode(); });
    // Page requests go straight to the view, which clamps numbers outside the report.
    connect(m_pageBar, &PreviewPageBar::pageRequested, m_preview, &ReportPageView::setCurrentPage);
    addPageKeys();
    HouseStyle::frameKeyboardFocusIn(this);
    // The view's signals fired during its set-up above, before they were connected, so the bar and
    // the buttons are brought up to date here.
    showPageNumber();
    showZoomMode();
}

void ReportPreviewDialog::addPageKeys() {
    // Each key gets a shortcut on the dialog, and the page number is worked out only when the key
    // is pressed.
    const auto key = [this](QKeyCombination keys, std::function<int()> page) {
        auto* shortcut = new QShortcut(QKeySequence(keys), this);
        connect(shortcut, &QShortcut::activated, m_preview,
                [this, page] { m_preview->setCurrentPage(page()); });
    };
    const auto first = [] { return 1; };
    const auto last = [this] { return m_preview->pageCount(); };
    key(Qt::Key_Home, first);
    key(Qt::CTRL | Qt::Key_Home, first);
    key(Qt::Key_End, last);
    key(Qt::CTRL | Qt::Key_End, last);
    // On page 1 this asks for page 0, which setCurrentPage clamps to 1; Page Down past the last
    // page is clamped the same way.
    key(Qt::Key_PageUp, [this] { return m_preview->currentPage() - 1; });
    key(Qt::Key_PageDown, [this] { return m_preview->currentPage() + 1; });
}

void ReportPreviewDialog::showPageNumber() {
    m_pageBar->setPage(m_preview->currentPage(), m_preview->pageCount());
}

void ReportPreviewDialog::showZoomMode() {
    m_pageWidth->setChecked(m_preview->zoomMode() == ReportPageView::ZoomMode::FitToWidth);
    m_wholePage->setChecked(m_preview->zoomMode() == ReportPageView::ZoomMode::WholePage);
}

void ReportPreviewDialog::pbprintClick() {
    // A cancelled set-up or a failed or cancelled relayout stops before anything is sent.
    if (!m_prompts.printerSetup(this, m_printer, m_report.pageCount()) || !fitToPaper()) {
        return;
    }
    ReportStatus status(ReportStatus::Mode::Printing, this);
    const ReportOutcome outcome =
        PrintJob::send(m_report, m_printer, m_jobName, status.pageCallback());
    status.close();
    // Only failures are reported; a cancel passes silently.
    if (outcome.status == ReportOutcome::Status::Failed) {
        m_messages.error(outcome.message, this);
    }
}

bool ReportPreviewDialog::fitToPaper() {
    // With no relayout function, or paper the report already fits, the pages are printed as they
    // are.
    if (!m_relayout || PainterCanvas::paperSize(m_printer) == m_report.pageSize) {
        return true;
    }
    RecordedReport fresh;
    // The new layout goes into a separate object, so a failure or cancel leaves the shown report
    // untouched.
    const ReportOutcome outcome = m_relayout(m_printer, fresh);
    if (!outcome.completed()) {
        if (outcome.status == ReportOutcome::Status::Failed) {
            m_messages.error(outcome.message, this);
        }
        return false;
    }
    // The view refers to this same report object, so it shows the new pages once reportChanged()
    // has recomputed its layout.
    m_report = std::move(fresh);
    m_preview->reportChanged();
    // The page count may differ on other paper.
    showPageNumber();
    return true;
}

void ReportPreviewDialog::pbsavepdfClick() {
    // An empty name after trimming means nothing was chosen.
    const QString path = m_prompts.pdfFileName(this, m_suggestedPdfPath).trimmed();
    if (path.isEmpty() || !confirmReplace(m_messages, path, this)) {
        return;
    }
    ReportStatus status(ReportStatus::Mode::Generating, this);
    const ReportOutcome outcome =
        ReportPdf::writeRecorded(path, m_report, {}, status.pageCallback());
    if (outcome.status == ReportOutcome::Status::Failed) {
        m_messages.error(outcome.message, this);
    } else if (outcome.completed()) {
        // The path is kept only after a completed save and is suggested the next time.
        m_suggestedPdfPath = path;
    }
}
