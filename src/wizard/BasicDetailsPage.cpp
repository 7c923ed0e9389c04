/*
 * Builds the Basic Details page at fixed pixel positions, with right-aligned prompts on the left
 * and boxes from kBoxLeft; the main earner's three boxes come from EarnerBoxes. The page filters
 * the focus events of the four boxes to emit the exit signals, and relays every change through
 * edited(). The wizard reads the boxes through readInto() and fills them through showDetails(), or
 * restoreDetails() for undo and redo. forgetTyping() empties the line edits' own undo.
 */
#include "wizard/BasicDetailsPage.h"

#include "budget/BudgetDetails.h"
#include "ui/Captions.h"
#include "ui/FocusExit.h"
#include "ui/HouseStyle.h"
#include "ui/TextRoom.h"
#include "ui/UndoKeys.h"
#include "wizard/EarnerBoxes.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Prompts run from x 8 to 372, 364 pixels wide.
constexpr int kPromptRight = 372; // prompts end here, boxes start 8 px further
constexpr int kBoxLeft = 380;
constexpr int kRowHeight = EarnerBoxes::kRowHeight;
constexpr int kTypeGap = 4; // between the two budget types

QLineEdit* lastNameBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("edlast"));
    box->setFont(HouseStyle::sansSerif());
    box->setGeometry(kBoxLeft, 14, 148, kRowHeight);
    HouseStyle::setTextColour(box, Qt::black);
    return box;
}

} // namespace

BasicDetailsPage::BasicDetailsPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet1"));
    HouseStyle::setBackground(this, HouseStyle::kPagePanel);

    QLabel* lastPrompt = prompt(tr("What is the main income earner's Last Name:"), 14);
    m_last = lastNameBox(this);
    QLabel* firstPrompt = prompt(tr("What is the main income earner's First Name:"), 48);
    QLabel* frequencyPrompt = prompt(tr("How often does the main income earner get paid:"), 82);
    QLabel* payPrompt = prompt(tr("What is their average take home pay per period:"), 116);
    // 192 pixels wide, with 8 pixels between the pay box and the picked-frequency label; its first
    // row is level with the first-name prompt.
    m_earner = new EarnerBoxes(192, 8, this);
    m_earner->move(kBoxLeft, 48);

    prompt(tr("To include a partner's income click here -->"), 150);
    m_partner = new QPushButton(tr("Partner's Details"), this);
    m_partner->setObjectName(QStringLiteral("pbadditional"));
    m_partner->setFont(HouseStyle::sansSerif());
    m_partner->setCursor(Qt::PointingHandCursor);
    m_partner->setAutoDefault(false);
    m_partner->setGeometry(kBoxLeft, 148, 130, 25);
    // Anchored left, so a longer translation grows the button to the right.
    TextRoom::widen(m_partner);

    m_typePrompt = prompt(tr("Is this budget for personal use or for a small business:"), 186);
    m_typePrompt->setObjectName(QStringLiteral("lbtype"));
    m_type = new QWidget(this);
    m_type->setObjectName(QStringLiteral("rgtype"));
    m_type->setGeometry(kBoxLeft, 186, 240, kRowHeight);
    m_personal = new QRadioButton(tr("Personal"), m_type);
    m_personal->setObjectName(QStringLiteral("rgtypePersonal"));
    // Personal spans x 0 to 95, and Small Business starts at 100 after the 4-pixel gap; widenRow
    // moves it along by whatever Personal grows.
    m_personal->setGeometry(0, 0, 96, kRowHeight);
    m_business = new QRadioButton(tr("Small Business"), m_type);
    m_business->setObjectName(QStringLiteral("rgtypeSmallBusiness"));
    m_business->setGeometry(96 + kTypeGap, 0, 140, kRowHeight);
    for (QRadioButton* button : {m_personal, m_business}) {
        button->setFont(HouseStyle::sansSerif());
        connect(button, &QRadioButton::toggled, this, &BasicDetailsPage::edited);
    }
    auto* group = new QButtonGroup(m_type);
    group->addButton(m_personal, 0);
    group->addButton(m_business, 1);
    // This emits toggled and so edited(), but in the constructor nothing outside can be connected
    // to that signal yet.
    m_personal->setChecked(true);
    TextRoom::widenRow({m_personal, m_business});
    // idClicked comes only from a click, not from setChecked in showNameAndType, so typeChosen
    // means the user chose.
    connect(group, &QButtonGroup::idClicked, this, &BasicDetailsPage::typeChosen);

    // The prompts name the boxes for a screen reader; the two choices of
    // type are read with their question.
    Captions::names(lastPrompt, m_last);
    Captions::names(firstPrompt, m_earner->firstNameBox());
    Captions::names(frequencyPrompt, m_earner->frequencyBox());
    Captions::names(payPrompt, m_earner->payBox());
    m_type->setAccessibleName(m_typePrompt->text());

    // The order within the earner's boxes is set by EarnerBoxes; these calls link the page's own
    // widgets to it before and after.
    setTabOrder(m_last, m_earner->firstNameBox());
    setTabOrder(m_earner->payBox(), m_partner);
    setTabOrder(m_partner, m_personal);

    connect(m_last, &QLineEdit::textChanged, this, &BasicDetailsPage::edited);
    connect(m_earner, &EarnerBoxes::edited, this, &BasicDetailsPage::edited);
    connect(m_earner, &EarnerBoxes::frequencyPicked, this, &BasicDetailsPage::frequencyPicked);
    for (QWidget* box :
         {static_cast<QWidget*>(m_last), static_cast<QWidget*>(m_earner->firstNameBox()),
          static_cast<QWidget*>(m_earner->frequencyBox()),
          static_cast<QWidget*>(m_earner->payBox())}) {
        // The page filters boxes that belong to EarnerBoxes too, so eventFilter sees all four
        // focus exits.
        box->installEventFilter(this);
    }
    for (QLineEdit* box : {m_last, m_earner->firstNameBox(), m_earner->payBox()}) {
        // The frequency list is a combo box, so it is left out here.
        shareUndoKeys(box);
    }
    connect(m_partner, &QPushButton::clicked, this, &BasicDetailsPage::partnerRequested);
}

void BasicDetailsPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The row or column choice depends on the page width, so it is made again on every resize.
    placeTypeChoices();
}

void BasicDetailsPage::placeTypeChoices() {
    // Example: Personal widened to 0..95 puts Small Business at 100; at 140 wide, it ends at 239,
    // so the row is 240 wide. From x 380 its right edge is 619; on a page 600 wide, 619 >= 600
    // stacks the choices.
    m_business->move(m_personal->geometry().right() + 1 + kTypeGap, 0);
    QRect row(m_type->pos(), QSize(m_business->geometry().right() + 1, kRowHeight));
    if (row.right() >= width()) {
        // Captions too long for one row put the second choice under the first.
        m_business->move(0, kRowHeight);
        row.setSize({std::max(m_personal->width(), m_business->width()), 2 * kRowHeight});
    }
    m_type->setGeometry(row);
}

QLabel* BasicDetailsPage::prompt(const QString& text, int y) {
    auto* label = new QLabel(text, this);
    label->setFont(HouseStyle::sansSerif());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // If the text is too long, TextRoom::wrap makes the label taller about its middle line.
    label->setGeometry(8, y, kPromptRight - 8, kRowHeight);
    TextRoom::wrap(label);
    return label;
}

bool BasicDetailsPage::eventFilter(QObject* watched, QEvent* event) {
    // The event goes on to QObject's filter, which does not stop it, so the box still handles it.
    if (isFocusExit(event)) {
        if (watched == m_last || watched == m_earner->firstNameBox()) {
            emit nameLeft();
        } else if (watched == m_earner->payBox()) {
            emit payLeft();
        } else if (watched == m_earner->frequencyBox()) {
            emit frequencyLeft();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BasicDetailsPage::readInto(BudgetDetails& details) const {
    const EarnerBoxes::Earner earner = m_earner->values();
    details.lastName = m_last->text();
    details.firstName = earner.firstName;
    details.payFrequency = earner.payFrequency;
    details.payPerPeriod = earner.payPerPeriod;
    // The group is exclusive, so anything but Small Business reads as Personal.
    details.budgetType = m_business->isChecked() ? BudgetType::SmallBusiness : BudgetType::Personal;
}

namespace {

EarnerBoxes::Earner mainEarner(const BudgetDetails& details) {
    return {details.firstName, details.payFrequency, details.payPerPeriod};
}

} // namespace

void BasicDetailsPage::showNameAndType(const BudgetDetails& details) {
    // This sets the text, so it also fires textChanged and edited().
    m_last->setText(details.lastName);
    (details.budgetType == BudgetType::SmallBusiness ? m_business : m_personal)->setChecked(true);
}

void BasicDetailsPage::showDetails(const BudgetDetails& details) {
    showNameAndType(details);
    m_earner->showValues(mainEarner(details));
}

void BasicDetailsPage::restoreDetails(const BudgetDetails& details) {
    showNameAndType(details);
    // Unlike showDetails, this also updates the picked-frequency label when the restored frequency
    // differs.
    m_earner->restoreValues(mainEarner(details));
}

void BasicDetailsPage::forgetTyping() {
    // Setting the text is the one way to empty a line edit's own undo.
    const int cursor = m_last->cursorPosition();
    // Setting the text moves the cursor to the end, so the position is saved and put back.
    m_last->setText(m_last->text());
    m_last->setCursorPosition(cursor);
    m_earner->forgetTyping();
}

void BasicDetailsPage::focusBox(DetailsBox box) {
    // LastName and None land here, and so does BudgetType while the choice is disabled.
    QWidget* target = m_last;
    switch (box) {
    case DetailsBox::LastName:
    case DetailsBox::None:
        break;
    case DetailsBox::FirstName:
        target = m_earner->firstNameBox();
        break;
    case DetailsBox::PayFrequency:
        target = m_earner->frequencyBox();
        break;
    case DetailsBox::Pay:
        target = m_earner->payBox();
        break;
    case DetailsBox::BudgetType:
        if (m_type->isEnabled()) {
            // The checked choice takes the focus, the way Tab would reach it.
            target = m_business->isChecked() ? m_business : m_personal;
        }
        break;
    case DetailsBox::Partner:
        target = m_partner;
        break;
    }
    target->setFocus(Qt::OtherFocusReason);
}

bool BasicDetailsPage::anyFieldEmpty() const {
    return m_last->text().isEmpty() || m_earner->anyEmpty();
}

void BasicDetailsPage::setTypeChoiceEnabled(bool enabled) {
    m_type->setEnabled(enabled);
    // The prompt is disabled with the choice, so both look unavailable.
    m_typePrompt->setEnabled(enabled);
}

void BasicDetailsPage::focusLastName() {
    m_last->setFocus(Qt::OtherFocusReason);
}
