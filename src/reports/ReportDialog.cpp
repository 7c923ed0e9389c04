/*
 * Builds the shared print dialog with fixed pixel geometry, its option boxes and hidden logo
 * holders, and drives one report run for each OK. On a show the program asks for, FormShow
 * restores the remembered ticks, fills the client line and reads the sponsor logo. pbokClick
 * stores the ticks, puts together the page frame from the subclass's title, columns, chart and
 * body, runs a ReportSession and closes or keeps the dialog according to the outcome. done clears
 * the logo images whichever way the dialog closes.
 */
#include "reports/ReportDialog.h"

#include "common/Services.h"
#include "reports/ReportLogos.h"
#include "reports/ReportSession.h"
#include "ui/HouseStyle.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardPaths>

namespace {

constexpr QSize kClientSize(525, 85);
constexpr QRect kOkGeometry(413, 13, 96, 24);
constexpr QRect kCancelGeometry(413, 49, 96, 24);
constexpr QSize kCheckSize(238, 17);
constexpr QPoint kClientLinePosition(92, 20);
constexpr QPoint kAnniversaryPosition(90, 53);

QFont boldFont() {
    QFont font = HouseStyle::formFont();
    font.setBold(true);
    return font;
}

QCheckBox* optionBox(const QString& name, const QString& caption, QPoint at, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setFont(boldFont());
    // A wider font or a longer caption grows the box to the right, and to the
    // left once it would reach under the buttons.
    QRect place(at,
                QSize(std::max(kCheckSize.width(), box->sizeHint().width()), kCheckSize.height()));
    // The limit is four pixels left of OK, at x = 409. A box at x 90 with a 350-pixel hint would
    // end at 439, so it moves to end at 408 and starts at 59.
    const int right = kOkGeometry.left() - 4;
    if (place.right() >= right) {
        place.moveRight(right - 1);
    }
    box->setGeometry(place);
    // Only the caption turns white: the style draws the tick in the text
    // colour, and a white tick in the white box looks greyed out.
    QPalette colours = box->palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    box->setPalette(colours);
    // Boxes start ticked; FormShow then puts in any remembered tick.
    box->setChecked(true);
    return box;
}

QString suggestedPdfPath(const QString& title) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // When there is no usable Documents folder, the suggestion goes to the home folder.
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    // The title is used as it is for the file name.
    return QDir(folder).filePath(title + QStringLiteral(".pdf"));
}

} // namespace

ReportDialog::ReportDialog(Services& services, const ReportDialogLayout& layout, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_services(services) {
    setWindowTitle(layout.caption);
    setFixedSize(kClientSize);
    // On the screen's middle, wherever the window that opens it stands.
    HouseStyle::centreOnScreen(this);
    setFont(HouseStyle::formFont());
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, HouseStyle::kHeaderBand);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    m_activeClient = new QLabel(this);
    m_activeClient->setObjectName(QStringLiteral("activeclient"));
    m_activeClient->move(kClientLinePosition);
    m_activeClient->setFont(boldFont());
    m_activeClient->setStyleSheet(QStringLiteral("QLabel { color: yellow; }"));

    m_graph = optionBox(QStringLiteral("cbgraph"), layout.graphCaption, layout.graphPosition, this);
    // Without the graph option the box is unticked and hidden, so no chart is asked for, and
    // optionBoxes leaves it out, so its tick is never stored.
    if (!layout.graphOption) {
        m_graph->setChecked(false);
        m_graph->hide();
    }
    // Only layouts that ask for it get an anniversary box; otherwise it stays null, and every use
    // checks for that.
    if (layout.anniversaryOption) {
        m_anniversary =
            optionBox(QStringLiteral("cbanniversary"), tr("Print Loan Anniversaries Only ?"),
                      kAnniversaryPosition, this);
    }

    m_ok = new QPushButton(tr("&OK"), this);
    m_ok->setObjectName(QStringLiteral("pbok"));
    m_ok->setGeometry(kOkGeometry);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("&Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("pbcancel"));
    m_cancel->setGeometry(kCancelGeometry);

    // Hidden holders of the two logos, as the report prints them.
    m_bitmapLogo = new QLabel(this);
    m_bitmapLogo->setObjectName(QStringLiteral("bitmaplogo"));
    m_bitmapLogo->setPixmap(QPixmap::fromImage(ReportLogos::builtIn()));
    m_bitmapLogo->hide();
    m_sponsorLogo = new QLabel(this);
    m_sponsorLogo->setObjectName(QStringLiteral("sponsorlogo"));
    m_sponsorLogo->hide();

    // Tab order: graph, OK, Cancel, then the anniversary box when it exists.
    setTabOrder(m_graph, m_ok);
    setTabOrder(m_ok, m_cancel);
    if (m_anniversary != nullptr) {
        setTabOrder(m_cancel, m_anniversary);
    }

    HouseStyle::frameKeyboardFocusIn(this);
    connect(m_ok, &QPushButton::clicked, this, [this] { pbokClick(); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

ReportDialog::~ReportDialog() = default;

void ReportDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window; only shows the program asks for rerun FormShow, so such a restore does not reset the
    // ticks.
    if (!event->spontaneous()) {
        FormShow();
    }
}

QList<QCheckBox*> ReportDialog::optionBoxes() const {
    QList<QCheckBox*> boxes;
    // A hidden graph box is left out, so its forced untick is never remembered.
    if (!m_graph->isHidden()) {
        boxes << m_graph;
    }
    if (m_anniversary != nullptr) {
        boxes << m_anniversary;
    }
    return boxes;
}

QString ReportDialog::memoryKey(const QCheckBox* box) const {
    // A dialog named "budget" keeps its graph box under "budget/cbgraph", so twin dialogs sharing
    // one memory keep their ticks apart.
    return objectName() + QLatin1Char('/') + box->objectName();
}

void ReportDialog::FormShow() {
    for (QCheckBox* box : optionBoxes()) {
        // The box's present tick is the default, so a box with nothing remembered stays ticked.
        box->setChecked(m_memory->boxes.value(memoryKey(box), box->isChecked()));
    }
    m_activeClient->setText(clientLine());
    m_activeClient->adjustSize();
    // An empty client line hides the label.
    m_activeClient->setVisible(!m_activeClient->text().isEmpty());
    m_ok->setEnabled(true);
    m_cancel->setEnabled(true);
    m_ok->setFocus();

    const ReportLogos::SponsorLogo sponsor = ReportLogos::readSponsor(m_services.dataDir);
    m_sponsor = sponsor.image;
    m_sponsorLogo->setPixmap(QPixmap::fromImage(m_sponsor));
    // The image is kept even when an error is reported.
    if (!sponsor.error.isEmpty()) {
        m_services.messages.error(sponsor.error, this);
    }
}

void ReportDialog::pbokClick() {
    // Both buttons stay disabled until the session's run returns, so a second click cannot start
    // another run.
    m_ok->setEnabled(false);
    m_cancel->setEnabled(false);
    for (const QCheckBox* box : optionBoxes()) {
        // Ticks are stored before the run, so they are kept even when it fails.
        m_memory->boxes.insert(memoryKey(box), box->isChecked());
    }

    PageFrameContent content;
    content.title = reportTitle();
    content.clientLine = clientLine();
    content.dateText = m_services.regional.shortDate(m_services.clock.today());
    content.builtInLogo = ReportLogos::builtIn();
    content.sponsorLogo = m_sponsor;
    // The subclass is only asked for a chart when the box is ticked.
    if (m_graph->isChecked()) {
        content.chart = reportChart();
    }
    content.columns = reportColumns();
    PageFrame frame(content);

    ReportSession session(m_services.messages, m_services.reportPrompts, *m_memory, jobName(),
                          this);
    m_outcome = session.run(frame, reportBody(), suggestedPdfPath(content.title));

    m_ok->setEnabled(true);
    m_cancel->setEnabled(true);
    // A run that failed or was stopped in the status window leaves the
    // dialog open for another try; a finished run, or one the user declined
    // at the set-up step, closes it.
    const bool setupDeclined =
        m_outcome.status == ReportOutcome::Status::Cancelled && m_outcome.pages == 0;
    // Cancelled with no pages is the set-up step declined; a cancel after pages were counted
    // leaves the dialog open.
    if (m_outcome.completed() || setupDeclined) {
        accept();
    }
}

void ReportDialog::done(int result) {
    // Accept, reject and closing the window all come through done, so FormClose runs once for each
    // close.
    FormClose();
    QDialog::done(result);
}

void ReportDialog::FormClose() {
    // The next show reads the sponsor logo afresh in FormShow.
    m_sponsor = QImage();
    m_sponsorLogo->clear();
    m_bitmapLogo->clear();
}
