#include "wizard/Tfrmeasyadditionalearner.h"

#include "budget/BudgetDetails.h"
#include "budget/Frequency.h"
#include "ui/Captions.h"
#include "ui/HouseStyle.h"
#include "ui/StripButton.h"
#include "ui/WheelGuard.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kPartnerPromptRight = 296;
constexpr int kPartnerBoxLeft = 304;
constexpr int kPartnerRowHeight = 21;

QPushButton* stripButton(QWidget* strip, const QString& name, const QString& caption, int x) {
    StripButtonLook look;
    // Pressed by a click, or by Return or Space once Tab has reached it; no
    // key presses it from elsewhere in the dialog.
    look.returnPresses = true;
    QPushButton* button = makeStripButton(strip, name, caption, look);
    button->setFocusPolicy(Qt::TabFocus);
    button->setDefault(false);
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
    HouseStyle::setBackground(panel, HouseStyle::pagePanel);

    QLabel* firstPrompt = prompt(panel, tr("What is their First Name:"), 14);
    m_first = new QLineEdit(panel);
    m_first->setObjectName(QStringLiteral("edfirst"));
    Captions::names(firstPrompt, m_first);
    m_first->setGeometry(kPartnerBoxLeft, 14, 148, kPartnerRowHeight);

    QLabel* frequencyPrompt = prompt(panel, tr("How often do they get paid:"), 48);
    m_frequency = new QComboBox(panel);
    m_frequency->setObjectName(QStringLiteral("cbfrequency"));
    Captions::names(frequencyPrompt, m_frequency);
    m_frequency->addItems(Frequency::payNames());
    m_frequency->setCurrentIndex(-1);
    m_frequency->setGeometry(kPartnerBoxLeft, 48, 117, kPartnerRowHeight);
    keepWheelForScrolling(m_frequency);

    QLabel* payPrompt = prompt(panel, tr("What is their average take home pay per period:"), 82);
    m_pay = new QLineEdit(panel);
    m_pay->setObjectName(QStringLiteral("edperpay"));
    Captions::names(payPrompt, m_pay);
    m_pay->setGeometry(kPartnerBoxLeft, 82, 64, kPartnerRowHeight);
    m_frequencyLabel = new QLabel(panel);
    m_frequencyLabel->setObjectName(QStringLiteral("lbfrequency"));
    m_frequencyLabel->setGeometry(kPartnerBoxLeft + 64 + 6, 82, 459 - kPartnerBoxLeft - 64 - 10,
                                  kPartnerRowHeight);

    for (QWidget* box : {static_cast<QWidget*>(m_first), static_cast<QWidget*>(m_frequency),
                         static_cast<QWidget*>(m_pay), static_cast<QWidget*>(m_frequencyLabel)}) {
        box->setFont(HouseStyle::sansSerif());
        HouseStyle::setTextColour(box, Qt::black);
    }
    setTabOrder(m_first, m_frequency);
    setTabOrder(m_frequency, m_pay);

    auto* strip = new QWidget(this);
    strip->setGeometry(0, 121, 459, 28);
    HouseStyle::setBackground(strip, HouseStyle::buttonStrip);
    QPushButton* cancel = stripButton(strip, QStringLiteral("pbcancel"), tr("Cancel"), 8);
    QPushButton* ok = stripButton(strip, QStringLiteral("pbok"), tr("OK"), 459 - 8 - 75);
    setTabOrder(m_pay, cancel);
    setTabOrder(cancel, ok);
    connect(cancel, &QPushButton::clicked, this, &Tfrmeasyadditionalearner::pbcancelClick);
    connect(ok, &QPushButton::clicked, this, &Tfrmeasyadditionalearner::pbokClick);

    connect(m_first, &QLineEdit::textChanged, this, &Tfrmeasyadditionalearner::edited);
    connect(m_pay, &QLineEdit::textChanged, this, &Tfrmeasyadditionalearner::edited);
    connect(m_frequency, &QComboBox::currentIndexChanged, this, &Tfrmeasyadditionalearner::edited);
    // cbfrequencyChange: shows the pick beside the pay; the wizard recalculates after OK.
    connect(m_frequency, &QComboBox::activated, this,
            [this] { m_frequencyLabel->setText(m_frequency->currentText()); });
}

QLabel* Tfrmeasyadditionalearner::prompt(QWidget* panel, const QString& text, int y) {
    auto* label = new QLabel(text, panel);
    label->setFont(HouseStyle::sansSerif());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(6, y, kPartnerPromptRight - 6, kPartnerRowHeight);
    return label;
}

void Tfrmeasyadditionalearner::readInto(BudgetDetails& details) const {
    details.partnerFirstName = m_first->text();
    details.partnerPayFrequency = m_frequency->currentText();
    details.partnerPayPerPeriod = m_pay->text();
}

void Tfrmeasyadditionalearner::showDetails(const BudgetDetails& details) {
    m_first->setText(details.partnerFirstName);
    const auto frequency = Frequency::matchPayFrequency(details.partnerPayFrequency);
    m_frequency->setCurrentIndex(frequency ? m_frequency->findText(*frequency) : -1);
    m_pay->setText(details.partnerPayPerPeriod);
}

void Tfrmeasyadditionalearner::restoreDetails(const BudgetDetails& details) {
    const QString picked = m_frequency->currentText();
    showDetails(details);
    if (m_frequency->currentText() != picked) {
        m_frequencyLabel->setText(m_frequency->currentText());
    }
}

void Tfrmeasyadditionalearner::forgetTyping() {
    for (QLineEdit* box : {m_first, m_pay}) {
        box->setText(box->text());
    }
}

void Tfrmeasyadditionalearner::pbokClick() {
    m_first->setFocus(Qt::OtherFocusReason);
    accept();
}

void Tfrmeasyadditionalearner::showEvent(QShowEvent* event) {
    m_opened = {m_first->text(), m_frequency->currentIndex(), m_pay->text(),
                m_frequencyLabel->text()};
    ButtonOnlyDialog::showEvent(event);
}

void Tfrmeasyadditionalearner::pbcancelClick() {
    m_first->setText(m_opened.first);
    m_frequency->setCurrentIndex(m_opened.frequency);
    m_pay->setText(m_opened.pay);
    m_frequencyLabel->setText(m_opened.frequencyLabel);
    forgetTyping();
    reject();
}
