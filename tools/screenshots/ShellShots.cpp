// The splash, the wizard on each page, the Partner's Details dialog and the
// information windows.
#include "ShellShots.h"

#include "ShotWizard.h"
#include "app/Tfrmbanner.h"
#include "wizard/Tfrmeasyadditionalearner.h"
#include "wizard/Tfrmmain.h"
#include "wizard/info/Tfrmcaution.h"
#include "wizard/info/Tfrmfinal.h"
#include "wizard/info/Tloadingform.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>

namespace ShellShots {

// Timer1Timer is called by hand four times, so the splash is in a fixed state whatever the real
// timer would do. The window is not shown first; save grabs it as it is.
void splash(ShotContext& context) {
    Tfrmbanner window;
    for (int tick = 0; tick < 4; ++tick) {
        window.Timer1Timer();
    }
    context.save(&window, QStringLiteral("splash"));
}

void welcome(ShotContext& context) {
    Tloadingform window(context.services());
    // Only the middle of the three entries is given; the other two are empty strings.
    window.setEntries(QString(), QStringLiteral("Watch the introduction"), QString());
    window.show();
    context.save(&window, QStringLiteral("welcome"));
}

void timing(ShotContext& context) {
    Tfrmcaution window(context.services(), QString());
    window.show();
    context.save(&window, QStringLiteral("timing"));
}

void closing(ShotContext& context) {
    Tfrmfinal window(context.services(), QString(), QString());
    window.show();
    context.save(&window, QStringLiteral("closing"));
}

void partner(ShotContext& context) {
    Tfrmeasyadditionalearner window(context.services());
    window.findChild<QLineEdit*>(QStringLiteral("edfirst"))->setText(QStringLiteral("Bob"));
    auto* frequency = window.findChild<QComboBox*>(QStringLiteral("cbfrequency"));
    frequency->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice. The signal
    // is emitted by hand so that the window reacts as it would to a person picking a frequency.
    emit frequency->activated(1);
    window.findChild<QLineEdit*>(QStringLiteral("edperpay"))->setText(QStringLiteral("1250.00"));
    window.show();
    context.save(&window, QStringLiteral("partner"));
}

void wizardPages(ShotContext& context) {
    ShotWizard shot(context);
    // If start-up fails, no image is taken; start has already written the failure to standard
    // error.
    if (!shot.start(QStringLiteral("1850.00"))) {
        return;
    }
    Tfrmmain& wizard = shot.window;
    context.save(&wizard, QStringLiteral("wizard-1-basic-details"));

    // The names must follow the order in which Next moves through the pages. Each click is
    // followed by one save, so there are seven more images after the first.
    const char* const pages[] = {"wizard-2-additional-income", "wizard-3-regular-expenses",
                                 "wizard-4-summary",           "wizard-5-long-term",
                                 "wizard-6-savings",           "wizard-6-summary-moved",
                                 "wizard-7-the-next-step"};
    auto* next = wizard.findChild<QPushButton*>(QStringLiteral("pbnext"));
    for (const char* page : pages) {
        // A simulated mouse click, so it reaches the button through the event system as a person's
        // would.
        QTest::mouseClick(next, Qt::LeftButton);
        context.save(&wizard, QString::fromLatin1(page));
    }
    // Hidden at the end, so the wizard is off screen before its ShotWizard is destroyed.
    wizard.hide();
}

} // namespace ShellShots
