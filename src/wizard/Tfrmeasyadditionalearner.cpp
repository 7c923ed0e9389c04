/*
 * Builds a fixed-size dialog that asks for a partner's first name, pay frequency and take-home pay
 * per period. Right-aligned prompts sit on a sunken panel beside an EarnerBoxes widget, above a
 * strip holding Cancel and OK. readInto, showDetails and restoreDetails copy the three partner
 * fields between the boxes and BudgetDetails. Each showEvent records what the boxes hold and which
 * frequency is picked; Cancel writes that record back before rejecting, so it relies on the dialog
 * having been shown. Edits in the boxes are passed on as the dialog's own edited signal.
 */
#include "wizard/Tfrmeasyadditionalearner.h"

#include "budget/BudgetDetails.h"
#include "ui/Captions.h"
#include "ui/HouseStyle.h"
#include "ui/StripButton.h"
#include "ui/TextRoom.h"
#include "wizard/EarnerBoxes.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Prompts end at x 296 and the boxes start at x 304, which leaves an 8-pixel gap between each
// prompt and its box.
constexpr int kPartnerPromptRight = 296;
constexpr int kPartnerBoxLeft = 304;
constexpr int kPartnerRowHeight = EarnerBoxes::kRowHeight;

QPushButton* stripButton(QWidget* strip, const QString& name, const QString& caption, int x) {
    StripButtonLook look;
    // Pressed by a click, or by Return or Space once Tab has reached it; no
    // key presses it from elsewhere in the dialog.
    look.returnPresses = true;
    QPushButton* button = makeStripButton(strip, name, caption, look);
    button->setFocusPolicy(Qt::TabFocus);
    button->setDefault(false);
    // Each button is 75 wide and 20 high, 4 pixels below the top of the 28-pixel strip.
    button->setGeometry(x, 4, 75, 20);
    return button;
}

} // namespace

Tfrmeasyadditionalearner::Tfrmeasyadditionalearner(Services& /*services*/, QWidget* parent)
    : ButtonOnlyDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmeasyadditionalearner"));
    setWindowTitle(tr("Partner's Details"));
    setFixedSize(459, 149);

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(0, 0, 459, 121);
    HouseStyle::setBackground(panel, HouseStyle::kPagePanel);

    QLabel* firstPrompt = prompt(panel, tr("What is their First Name:"), 14);
    QLabel* frequencyPrompt = prompt(panel, tr("How often do they get paid:"), 48);
    QLabel* payPrompt = prompt(panel, tr("What is their average take home pay per period:"), 82);
    // The boxes are 459 - 304 - 4 = 151 pixels wide, which leaves a 4-pixel margin at the panel's
    // right edge.
    m_boxes = new EarnerBoxes(459 - kPartnerBoxLeft - 4, 6, panel);
    m_boxes->move(kPartnerBoxLeft, 14);
    HouseStyle::setTextColour(m_boxes, Qt::black);
    Captions::names(firstPrompt, m_boxes->firstNameBox());
    Captions::names(frequencyPrompt, m_boxes->frequencyBox());
    Captions::names(payPrompt, m_boxes->payBox());

    auto* strip = new QWidget(this);
    strip->setGeometry(0, 121, 459, 28);
    HouseStyle::setBackground(strip, HouseStyle::kButtonStrip);
    QPushButton* cancel = stripButton(strip, QStringLiteral("pbcancel"), tr("Cancel"), 8);
    // OK sits at x 459 - 8 - 75 = 376, so its right edge is 8 pixels from the window's edge, as
    // Cancel's left edge is.
    QPushButton* ok = stripButton(strip, QStringLiteral("pbok"), tr("OK"), 459 - 8 - 75);
    TextRoom::widen(cancel, Qt::AlignLeft);
    TextRoom::widen(ok, Qt::AlignRight);
    // Tab moves from the pay box to Cancel and then to OK.
    setTabOrder(m_boxes->payBox(), cancel);
    setTabOrder(cancel, ok);
    connect(cancel, &QPushButton::clicked, this, &Tfrmeasyadditionalearner::pbcancelClick);
    connect(ok, &QPushButton::clicked, this, &Tfrmeasyadditionalearner::pbokClick);

    // A frequency picked shows beside the pay; the wizard recalculates after OK.
    connect(m_boxes, &EarnerBoxes::edited, this, &Tfrmeasyadditionalearner::edited);
}

QLabel* Tfrmeasyadditionalearner::prompt(QWidget* panel, const QString& text, int y) {
    auto* label = new QLabel(text, panel);
    label->setFont(HouseStyle::sansSerif());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Each label spans x 6 to 296 and is as tall as a row of boxes, so it lines up with its box
    // when placed at the same y.
    label->setGeometry(6, y, kPartnerPromptRight - 6, kPartnerRowHeight);
    TextRoom::wrap(label);
    return label;
}

void Tfrmeasyadditionalearner::readInto(BudgetDetails& details) const {
    const EarnerBoxes::Earner partner = m_boxes->values();
    details.partnerFirstName = partner.firstName;
    details.partnerPayFrequency = partner.payFrequency;
    details.partnerPayPerPeriod = partner.payPerPeriod;
}

namespace {

// Builds the Earner in the same field order that readInto takes apart.
EarnerBoxes::Earner partnerOf(const BudgetDetails& details) {
    return {details.partnerFirstName, details.partnerPayFrequency, details.partnerPayPerPeriod};
}

} // namespace

void Tfrmeasyadditionalearner::showDetails(const BudgetDetails& details) {
    m_boxes->showValues(partnerOf(details));
}

void Tfrmeasyadditionalearner::restoreDetails(const BudgetDetails& details) {
    m_boxes->restoreValues(partnerOf(details));
}

void Tfrmeasyadditionalearner::forgetTyping() {
    m_boxes->forgetTyping();
}

void Tfrmeasyadditionalearner::pbokClick() {
    m_boxes->firstNameBox()->setFocus(Qt::OtherFocusReason);
    accept();
}

void Tfrmeasyadditionalearner::showEvent(QShowEvent* event) {
    // The record is taken at every showing, so Cancel returns the boxes to this opening's values,
    // not to those of an earlier one.
    m_opened = {m_boxes->values(), m_boxes->pickedFrequency()};
    ButtonOnlyDialog::showEvent(event);
}

void Tfrmeasyadditionalearner::pbcancelClick() {
    m_boxes->showValues(m_opened.values);
    m_boxes->setPickedFrequency(m_opened.picked);
    // The restored values become the start of the boxes' own undo, so that undo cannot bring back
    // the cancelled typing.
    forgetTyping();
    reject();
}
