/*
 * Builds the strip of buttons along the bottom of the wizard window. Each button's click is passed
 * on as a signal of its own, and the window acts on it. "< Previous" and "Next >" also answer the
 * platform's Back and Forward keys. show() shows or hides Previous, Save and Exit and Print Report
 * as the flow's view says. Loan Analysis and Next are held only as locals and are never hidden
 * here.
 */
#include "wizard/WizardFooter.h"

#include "ui/HouseStyle.h"
#include "ui/StripButton.h"
#include "ui/TextRoom.h"
#include "wizard/WizardLayout.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace {

// Every button sits at y 5 and is 25 high. That centres it in the 35-pixel strip: 5 + 25 + 5 = 35.
QPushButton* footerButton(QWidget* footer, const QString& name, const QString& caption,
                          const QString& hint, int x, int width) {
    QPushButton* button = makeStripButton(footer, name, caption);
    button->setToolTip(hint);
    button->setGeometry(x, 5, width, 25);
    return button;
}

// The key presses the button as a click does: only while it shows, and with
// the focus moved onto it first, so that a cell being typed into is kept.
void pressWith(QKeySequence::StandardKey key, QPushButton* button) {
    // The shortcut belongs to the footer, not the button, and Qt's default window context lets the
    // key act wherever the focus is in the window.
    auto* shortcut = new QShortcut(key, button->parentWidget());
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        // The check stops the key from reaching a button that show() has hidden, or one that is
        // disabled.
        if (button->isVisible() && button->isEnabled()) {
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        }
    });
}

} // namespace

// Buttons are positioned from width(), which is 640 once kFooter is set just above.
WizardFooter::WizardFooter(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("footerpanel"));
    setGeometry(WizardLayout::kFooter);
    HouseStyle::setBackground(this, HouseStyle::kButtonStrip);

    // Made in the order Tab takes through them.
    m_previous = footerButton(this, QStringLiteral("pbprevious"), tr("< Previous"),
                              tr("To Previous Step"), 8, 96);
    // The x of 112 is Previous's 8 + 96 plus an 8-pixel gap.
    m_finish = footerButton(this, QStringLiteral("pbfinish"), tr("Save and Exit"),
                            tr("Save data to this point and Finish the Wizard at a "
                               "later time"),
                            112, 110);
    QPushButton* loanAnalysis =
        footerButton(this, QStringLiteral("pbmortgage"), tr("Loan Analysis"),
                     tr("Evaluate your Mortgage"), 265, 110);
    m_print = footerButton(this, QStringLiteral("pbprint"), tr("Print Report"),
                           tr("Print Summary Graph and Report"), 418, 110);
    // Next sits at 640 - 8 - 96 = 536, mirroring Previous's 8-pixel margin on the left.
    QPushButton* next = footerButton(this, QStringLiteral("pbnext"), tr("Next >"),
                                     tr("To Next Step"), width() - 8 - 96, 96);

    // Longer captions grow into the gaps between the buttons.
    TextRoom::widen(m_previous, Qt::AlignLeft);
    TextRoom::widen(m_finish, Qt::AlignLeft);
    TextRoom::widen(loanAnalysis, Qt::AlignHCenter);
    TextRoom::widen(m_print, Qt::AlignHCenter);
    TextRoom::widen(next, Qt::AlignRight);

    // The platform's Back and Forward keys: Alt+Left and Alt+Right.
    pressWith(QKeySequence::Back, m_previous);
    pressWith(QKeySequence::Forward, next);

    // All five clicks are only re-emitted, so the window decides what each one does.
    connect(m_previous, &QPushButton::clicked, this, &WizardFooter::previousClicked);
    connect(m_finish, &QPushButton::clicked, this, &WizardFooter::saveAndExitClicked);
    connect(loanAnalysis, &QPushButton::clicked, this, &WizardFooter::loanAnalysisClicked);
    connect(m_print, &QPushButton::clicked, this, &WizardFooter::printReportClicked);
    connect(next, &QPushButton::clicked, this, &WizardFooter::nextClicked);
}

// The three flags in the view map one-to-one to the three buttons held as members.
void WizardFooter::show(const PageFlow::View& view) {
    m_previous->setVisible(view.previous);
    m_finish->setVisible(view.saveAndExit);
    m_print->setVisible(view.printReport);
}
