/*
 * Builds the main earner's three rows, kRowStep apart: first name, pay frequency list, and pay
 * with a label beside it. The label m_picked shows a frequency the user picked (activated), one
 * restoreValues moved to, or one setPickedFrequency set. It is kept apart from the list's current
 * text. Every change to the three boxes emits edited().
 */
#include "wizard/EarnerBoxes.h"

#include "budget/Frequency.h"
#include "ui/HouseStyle.h"
#include "ui/WheelGuard.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kNameWidth = 148;
constexpr int kFrequencyWidth = 117;
constexpr int kPayWidth = 64;

QLineEdit* textBox(QWidget* parent, const QString& name, int row, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFont(HouseStyle::sansSerif());
    box->setGeometry(0, row * EarnerBoxes::kRowStep, width, EarnerBoxes::kRowHeight);
    HouseStyle::setTextColour(box, Qt::black);
    return box;
}

} // namespace

EarnerBoxes::EarnerBoxes(int width, int labelGap, QWidget* parent) : QWidget(parent) {
    // Two steps down to the third row, plus that row's height.
    resize(width, 2 * kRowStep + kRowHeight);
    m_first = textBox(this, QStringLiteral("edfirst"), 0, kNameWidth);

    m_frequency = new QComboBox(this);
    m_frequency->setObjectName(QStringLiteral("cbfrequency"));
    m_frequency->setFont(HouseStyle::sansSerif());
    m_frequency->addItems(Frequency::payNames());
    // No frequency is chosen at the start, so anyEmpty sees empty text.
    m_frequency->setCurrentIndex(-1);
    m_frequency->setGeometry(0, kRowStep, kFrequencyWidth, kRowHeight);
    keepWheelForScrolling(m_frequency);

    m_pay = textBox(this, QStringLiteral("edperpay"), 2, kPayWidth);
    m_picked = new QLabel(this);
    m_picked->setObjectName(QStringLiteral("lbfrequency"));
    m_picked->setFont(HouseStyle::sansSerif());
    // Example: width 192 and gap 8 place the label at x 72, 120 pixels wide.
    m_picked->setGeometry(kPayWidth + labelGap, 2 * kRowStep, width - kPayWidth - labelGap,
                          kRowHeight);

    setTabOrder(m_first, m_frequency);
    setTabOrder(m_frequency, m_pay);

    connect(m_first, &QLineEdit::textChanged, this, &EarnerBoxes::edited);
    connect(m_pay, &QLineEdit::textChanged, this, &EarnerBoxes::edited);
    // currentIndexChanged also fires for changes made in code, but activated only for the user's
    // own pick, so frequencyPicked means the user chose.
    connect(m_frequency, &QComboBox::currentIndexChanged, this, &EarnerBoxes::edited);
    connect(m_frequency, &QComboBox::activated, this, [this] {
        m_picked->setText(m_frequency->currentText());
        emit frequencyPicked();
    });
}

EarnerBoxes::Earner EarnerBoxes::values() const {
    return {m_first->text(), m_frequency->currentText(), m_pay->text()};
}

void EarnerBoxes::showValues(const Earner& earner) {
    m_first->setText(earner.firstName);
    const auto frequency = Frequency::matchPayFrequency(earner.payFrequency);
    // A name that matches nothing, or an item findText cannot find, leaves index -1: no item.
    m_frequency->setCurrentIndex(frequency ? m_frequency->findText(*frequency) : -1);
    m_pay->setText(earner.payPerPeriod);
}

void EarnerBoxes::restoreValues(const Earner& earner) {
    const QString picked = m_frequency->currentText();
    showValues(earner);
    // The label changes only when the restore moved the list, so an unchanged frequency keeps what
    // the label shows.
    if (m_frequency->currentText() != picked) {
        m_picked->setText(m_frequency->currentText());
    }
}

void EarnerBoxes::forgetTyping() {
    for (QLineEdit* box : {m_first, m_pay}) {
        // Setting the text is the one way to empty a line edit's own undo.
        const int cursor = box->cursorPosition();
        // Setting the text moves the cursor to the end, so the position is saved and put back.
        box->setText(box->text());
        box->setCursorPosition(cursor);
    }
}

bool EarnerBoxes::anyEmpty() const {
    return m_first->text().isEmpty() || m_frequency->currentText().isEmpty() ||
           m_pay->text().isEmpty();
}

QString EarnerBoxes::pickedFrequency() const {
    return m_picked->text();
}

void EarnerBoxes::setPickedFrequency(const QString& frequency) {
    m_picked->setText(frequency);
}
