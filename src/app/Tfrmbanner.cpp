/*
 * Builds the fixed-size frameless splash by hand: a white lowered panel holding the blue logo
 * band, and a strip with a "Loading..." label and a progress bar. Showing it starts a 200 ms timer
 * that adds 10 to the bar on each tick. After ten ticks, about two seconds, the dialog accepts
 * itself and exec returns.
 */
#include "app/Tfrmbanner.h"

#include "ui/HouseStyle.h"
#include "ui/TextRoom.h"
#include "ui/WindowParts.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

Tfrmbanner::Tfrmbanner(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmbanner"));
    // Without a title bar: named for a screen reader all the same.
    setAccessibleName(tr("Fiscora - Dawnpath"));
    // The panel below takes this size through rect(), so this must come first.
    setFixedSize(327, 271);

    QFrame* outer = WindowParts::loweredPanel(this, rect(), Qt::white);

    auto* bluePanel = new QWidget(outer);
    bluePanel->setGeometry(2, 2, 323, 243);
    HouseStyle::setBackground(bluePanel, HouseStyle::kHeaderBand);
    auto* logo = new QLabel(bluePanel);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setGeometry(2, 2, 319, 239);
    logo->setPixmap(HouseStyle::picture(QStringLiteral("logo.png")));

    QWidget* strip = WindowParts::buttonStrip(outer, QRect(2, 245, 323, 24));
    auto* loading = new QLabel(tr("Loading..."), strip);
    loading->setFont(HouseStyle::sansSerif(11, false));
    HouseStyle::setTextColour(loading, Qt::white);
    loading->setGeometry(6, 0, 73, 24);

    m_progress = new QProgressBar(strip);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    // Right-aligned in the 323-pixel strip with a 5-pixel margin: x = 323 - 238 - 5 = 80.
    m_progress->setGeometry(323 - 238 - 5, 5, 238, 14);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    loading->setBuddy(m_progress);
    // A longer word than "Loading..." takes its room from the bar.
    const int grown = TextRoom::widen(loading);
    // Only the left edge moves. If the label grew by 12 pixels, the bar starts at 92 and is 12
    // pixels narrower.
    m_progress->setGeometry(m_progress->geometry().adjusted(grown, 0, 0, 0));

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(200);
    connect(m_timer, &QTimer::timeout, this, &Tfrmbanner::Timer1Timer);
}

void Tfrmbanner::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The timer starts on show, not in the constructor, so the ticks count from when the splash is
    // visible.
    m_timer->start();
}

void Tfrmbanner::Timer1Timer() {
    m_progress->setValue(m_progress->value() + 10);
    // The exact comparison holds because the value steps from 0 in tens and the range ends at 100.
    if (m_progress->value() == 100) {
        m_timer->stop();
        accept();
    }
}

// The splash closes only by its own progress.
void Tfrmbanner::keyPressEvent(QKeyEvent* event) {
    // Accepting every key also swallows Escape, which QDialog would otherwise take as reject.
    event->accept();
}
