/*
 * Drives the wizard for the screenshot functions. The constructor links the welcome and partner
 * windows to the wizard. start() shows the wizard, lets the context accept start-up dialogs until
 * the wizard reports it has started, then fills Basic Details. next() and grid() serve the later
 * shots.
 */
#include "ShotWizard.h"

#include "wizard/grids/EntryGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>

ShotWizard::ShotWizard(ShotContext& shots)
    : context(shots), window(shots.services()), welcome(shots.services()),
      partner(shots.services()) {
    window.attachWindows(welcome, partner);
}

bool ShotWizard::start(const QString& payPerPeriod) {
    context.acceptModalWindows(true);
    window.show();
    // Processes events for up to 10,000 ms while waiting for the wizard to report that it has
    // started.
    if (!QTest::qWaitFor([this] { return window.hasStarted(); }, 10000)) {
        std::fprintf(stderr, "the wizard did not start\n");
        return false;
    }
    context.acceptModalWindows(false);
    QApplication::setActiveWindow(&window);
    window.findChild<QLineEdit*>(QStringLiteral("edlast"))->setText(QStringLiteral("Citizen"));
    window.findChild<QLineEdit*>(QStringLiteral("edfirst"))->setText(QStringLiteral("Ann"));
    auto* frequency = window.findChild<QComboBox*>(QStringLiteral("cbfrequency"));
    frequency->setCurrentIndex(1);
    // As in the partner shot, activated is emitted by hand so the window reacts as it would to a
    // user's choice.
    emit frequency->activated(1);
    window.findChild<QLineEdit*>(QStringLiteral("edperpay"))->setText(payPerPeriod);
    return true;
}

void ShotWizard::next() {
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("pbnext")), Qt::LeftButton);
}

EntryGrid* ShotWizard::grid(const char* name) {
    return window.findChild<EntryGrid*>(QString::fromLatin1(name));
}
