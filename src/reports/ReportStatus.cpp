/*
 * Shows which page a report run has reached. A press of Cancel becomes a thrown ReportAbandoned at
 * the next page start, which gives the synchronous layout or printing a way out.
 */
#include "reports/ReportStatus.h"

#include "reports/ReportAbandoned.h"
#include "ui/HouseStyle.h"

#include <QCoreApplication>
#include <QProgressBar>

ReportStatus::ReportStatus(Mode mode, QWidget* parent) : QProgressDialog(parent), m_mode(mode) {
    setObjectName(QStringLiteral("reportstatus"));
    setWindowTitle(tr("Report Status"));
    setWindowModality(Qt::ApplicationModal);
    setCancelButtonText(tr("Cancel"));
    // The dialog's own bar, named so a reader says what is in progress.
    auto* bar = new QProgressBar(this);
    bar->setAccessibleName(windowTitle());
    setBar(bar);
    setRange(0, 0); // the number of pages is not known in advance
    setMinimumDuration(0);
    // Nothing closes or resets on its own; the owner ends the window with close().
    setAutoClose(false);
    setAutoReset(false);
    setMinimumWidth(260);
    setLabelText(text(mode, 1));
    HouseStyle::frameKeyboardFocusIn(this);
}

QString ReportStatus::text(Mode mode, int page) {
    const QString pattern =
        mode == Mode::Generating ? tr("Generating page %p") : tr("Printing page %p");
    // The page number replaces each %p in the translated pattern.
    return QString(pattern).replace(QStringLiteral("%p"), QString::number(page));
}

void ReportStatus::pageStarted(int page) {
    if (!isVisible()) {
        show();
    }
    setLabelText(text(m_mode, page));
    // Lets the Cancel click be delivered while the report runs on this thread. A press is then
    // thrown as a cancellation with no message.
    QCoreApplication::processEvents();
    if (wasCanceled()) {
        throw ReportAbandoned{QString(), true};
    }
}

std::function<void(int)> ReportStatus::pageCallback() {
    // Captures `this`, so the callback must not run after the window is destroyed.
    return [this](int page) { pageStarted(page); };
}
