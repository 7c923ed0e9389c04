#include "wizard/BasicDetailsPage.h"

#include "budget/BudgetDetails.h"
#include "budget/Frequency.h"
#include "ui/Captions.h"
#include "ui/FocusExit.h"
#include "ui/HouseStyle.h"
#include "ui/UndoKeys.h"
#include "ui/WheelGuard.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int kPromptRight = 372; // prompts end here, boxes start 8 px further
constexpr int kBoxLeft = 380;
constexpr int kRowHeight = 21;

QLineEdit* editBox(QWidget* parent, const QString& name, int y, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFont(HouseStyle::sansSerif());
    box->setGeometry(kBoxLeft, y, width, kRowHeight);
    HouseStyle::setTextColour(box, Qt::black);
    return box;
}

} // namespace

BasicDetailsPage::BasicDetailsPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet1"));
    HouseStyle::setBackground(this, HouseStyle::pagePanel);

    QLabel* lastPrompt = prompt(tr("What is the main income earner's Last Name:"), 14);
    m_last = editBox(this, QStringLiteral("edlast"), 14, 148);
    QLabel* firstPrompt = prompt(tr("What is the main income earner's First Name:"), 48);
    m_first = editBox(this, QStringLiteral("edfirst"), 48, 148);

    QLabel* frequencyPrompt = prompt(tr("How often does the main income earner get paid:"), 82);
    m_frequency = new QComboBox(this);
    m_frequency->setObjectName(QStringLiteral("cbfrequency"));
    m_frequency->setFont(HouseStyle::sansSerif());
    m_frequency->addItems(Frequency::payNames());
    m_frequency->setCurrentIndex(-1);
    m_frequency->setGeometry(kBoxLeft, 82, 117, kRowHeight);
    keepWheelForScrolling(m_frequency);

    QLabel* payPrompt = prompt(tr("What is their average take home pay per period:"), 116);
    m_pay = editBox(this, QStringLiteral("edperpay"), 116, 64);
    m_frequencyLabel = new QLabel(this);
    m_frequencyLabel->setObjectName(QStringLiteral("lbfrequency"));
    m_frequencyLabel->setFont(HouseStyle::sansSerif());
    m_frequencyLabel->setGeometry(kBoxLeft + 64 + 8, 116, 120, kRowHeight);

    prompt(tr("To include a partner's income click here -->"), 150);
    m_partner = new QPushButton(tr("Partner's Details"), this);
    m_partner->setObjectName(QStringLiteral("pbadditional"));
    m_partner->setFont(HouseStyle::sansSerif());
    m_partner->setCursor(Qt::PointingHandCursor);
    m_partner->setAutoDefault(false);
    m_partner->setGeometry(kBoxLeft, 148, 130, 25);

    m_typePrompt = prompt(tr("Is this budget for personal use or for a small business:"), 186);
    m_typePrompt->setObjectName(QStringLiteral("lbtype"));
    m_type = new QWidget(this);
    m_type->setObjectName(QStringLiteral("rgtype"));
    m_type->setGeometry(kBoxLeft, 186, 240, kRowHeight);
    m_personal = new QRadioButton(tr("Personal"), m_type);
    m_personal->setObjectName(QStringLiteral("rgtypePersonal"));
    m_personal->setGeometry(0, 0, 96, kRowHeight);
    m_business = new QRadioButton(tr("Small Business"), m_type);
    m_business->setObjectName(QStringLiteral("rgtypeSmallBusiness"));
    m_business->setGeometry(100, 0, 140, kRowHeight);
    for (QRadioButton* button : {m_personal, m_business}) {
        button->setFont(HouseStyle::sansSerif());
        connect(button, &QRadioButton::toggled, this, &BasicDetailsPage::edited);
    }
    auto* group = new QButtonGroup(m_type);
    group->addButton(m_personal, 0);
    group->addButton(m_business, 1);
    m_personal->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, &BasicDetailsPage::typeChosen);

    // The prompts name the boxes for a screen reader; the two choices of
    // type are read with their question.
    Captions::names(lastPrompt, m_last);
    Captions::names(firstPrompt, m_first);
    Captions::names(frequencyPrompt, m_frequency);
    Captions::names(payPrompt, m_pay);
    m_type->setAccessibleName(m_typePrompt->text());

    setTabOrder(m_last, m_first);
    setTabOrder(m_first, m_frequency);
    setTabOrder(m_frequency, m_pay);
    setTabOrder(m_pay, m_partner);
    setTabOrder(m_partner, m_personal);

    for (QLineEdit* box : {m_last, m_first, m_pay}) {
        connect(box, &QLineEdit::textChanged, this, &BasicDetailsPage::edited);
        box->installEventFilter(this);
        shareUndoKeys(box);
    }
    connect(m_frequency, &QComboBox::currentIndexChanged, this, &BasicDetailsPage::edited);
    m_frequency->installEventFilter(this);
    connect(m_frequency, &QComboBox::activated, this, [this] {
        m_frequencyLabel->setText(m_frequency->currentText());
        emit frequencyPicked();
    });
    connect(m_partner, &QPushButton::clicked, this, &BasicDetailsPage::partnerRequested);
}

QLabel* BasicDetailsPage::prompt(const QString& text, int y) {
    auto* label = new QLabel(text, this);
    label->setFont(HouseStyle::sansSerif());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(8, y, kPromptRight - 8, kRowHeight);
    return label;
}

bool BasicDetailsPage::eventFilter(QObject* watched, QEvent* event) {
    if (isFocusExit(event)) {
        if (watched == m_last || watched == m_first) {
            emit nameLeft();
        } else if (watched == m_pay) {
            emit payLeft();
        } else if (watched == m_frequency) {
            emit frequencyLeft();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BasicDetailsPage::readInto(BudgetDetails& details) const {
    details.lastName = m_last->text();
    details.firstName = m_first->text();
    details.payFrequency = m_frequency->currentText();
    details.payPerPeriod = m_pay->text();
    details.budgetType = m_business->isChecked() ? BudgetType::SmallBusiness : BudgetType::Personal;
}

void BasicDetailsPage::showDetails(const BudgetDetails& details) {
    m_last->setText(details.lastName);
    m_first->setText(details.firstName);
    const auto frequency = Frequency::matchPayFrequency(details.payFrequency);
    m_frequency->setCurrentIndex(frequency ? m_frequency->findText(*frequency) : -1);
    m_pay->setText(details.payPerPeriod);
    (details.budgetType == BudgetType::SmallBusiness ? m_business : m_personal)->setChecked(true);
}

void BasicDetailsPage::restoreDetails(const BudgetDetails& details) {
    const QString picked = m_frequency->currentText();
    showDetails(details);
    if (m_frequency->currentText() != picked) {
        m_frequencyLabel->setText(m_frequency->currentText());
    }
}

void BasicDetailsPage::forgetTyping() {
    for (QLineEdit* box : {m_last, m_first, m_pay}) {
        // Setting the text is the one way to empty a line edit's own undo.
        const int cursor = box->cursorPosition();
        box->setText(box->text());
        box->setCursorPosition(cursor);
    }
}

void BasicDetailsPage::focusBox(DetailsBox box) {
    QWidget* target = m_last;
    switch (box) {
    case DetailsBox::LastName:
    case DetailsBox::None:
        break;
    case DetailsBox::FirstName:
        target = m_first;
        break;
    case DetailsBox::PayFrequency:
        target = m_frequency;
        break;
    case DetailsBox::Pay:
        target = m_pay;
        break;
    case DetailsBox::BudgetType:
        if (m_type->isEnabled()) {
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
    return m_last->text().isEmpty() || m_first->text().isEmpty() ||
           m_frequency->currentText().isEmpty() || m_pay->text().isEmpty();
}

void BasicDetailsPage::setTypeChoiceEnabled(bool enabled) {
    m_type->setEnabled(enabled);
    m_typePrompt->setEnabled(enabled);
}

void BasicDetailsPage::focusLastName() {
    m_last->setFocus(Qt::OtherFocusReason);
}
