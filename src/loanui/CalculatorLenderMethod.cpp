// The calculator's lender's method: the "Method" choice, the settings beside
// the described window, and "Calculate" with that method.
#include "common/Services.h"
#include "loan/SolveLoan.h"
#include "loan/lender/LenderLoanBoxes.h"
#include "loan/lender/LenderSchedule.h"
#include "loan/lender/LenderTexts.h"
#include "loanui/DateBox.h"
#include "loanui/LenderSettingsPanel.h"
#include "loanui/LoanStyle.h"
#include "loanui/RateTableModel.h"
#include "loanui/Tfrmmortgagecalculator.h"
#include "ui/Captions.h"
#include "ui/WheelGuard.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// This is the narrowest the lender column can be; buildLenderColumn widens it when the panel's
// size hint asks for more.
constexpr int kLenderWidth = 350;
constexpr int kMethodWidth = 132;
// Small enough for the free corner of the top panel, beside the
// introduction's short last line.
constexpr int kMethodHeight = 16;
// This pixel size is used for both the caption and the combo box, so the choice fits inside
// kMethodHeight.
constexpr int kMethodFont = 10;

// Keeps the choice in the introduction's lower-right corner as it resizes.
class CornerKeeper : public QObject {
public:
    // The keeper is a child of the corner widget, so it is destroyed with it. It watches the memo,
    // whose resizes move the corner.
    CornerKeeper(QWidget* corner, QWidget* memo) : QObject(corner), m_corner(corner) {
        memo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            const QSize room = static_cast<QWidget*>(watched)->size();
            const QSize size = m_corner->size();
            // Keeps the corner flush with the memo's bottom edge, 2 pixels in from its right edge.
            // For a 400×60 memo and a 150×16 choice, the choice is moved to (248, 44).
            m_corner->move(room.width() - size.width() - 2, room.height() - size.height());
        }
        // Returning false lets the memo handle its own resize as usual.
        return false;
    }

private:
    QWidget* m_corner;
};

} // namespace

QWidget* Tfrmmortgagecalculator::buildMethodChoice(QWidget* topPanel) {
    // On the introduction, beside its short last line: a part of it, drawn
    // over its free corner.
    auto* memo = topPanel->findChild<QWidget*>(QStringLiteral("memo1"));
    // The choice is a child of the memo, not part of its layout, so it is drawn over the memo and
    // must be sized and placed by hand.
    auto* choice = new QWidget(memo);
    choice->setObjectName(QStringLiteral("methodchoice"));
    auto* layout = new QHBoxLayout(choice);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    QLabel* caption = LoanStyle::makeCaption(
        QCoreApplication::translate("CalculatorLenderMethod", "Method:"), choice);
    HouseStyle::setTextColour(caption, Qt::yellow);
    QFont font = caption->font();
    font.setPixelSize(kMethodFont);
    caption->setFont(font);
    m_cbmethod = new QComboBox(choice);
    m_cbmethod->setObjectName(QStringLiteral("cbmethod"));
    m_cbmethod->addItems(
        {QCoreApplication::translate("CalculatorLenderMethod", "As described"),
         QCoreApplication::translate("CalculatorLenderMethod", "Lender's: daily interest")});
    m_cbmethod->setFixedSize(kMethodWidth, kMethodHeight);
    // The combo box gets the caption's pixel size but not bold text.
    font.setBold(false);
    m_cbmethod->setFont(font);
    m_cbmethod->setToolTip(tr("As described: interest once a period. Lender's: "
                              "interest every day, charged monthly, as banks do"));
    keepWheelForScrolling(m_cbmethod);
    Captions::names(caption, m_cbmethod);
    layout->addWidget(caption);
    layout->addWidget(m_cbmethod);
    // Without a layout in the parent, nothing sizes the widget for it, so its width comes from its
    // own layout's hint and its height is fixed.
    choice->resize(choice->sizeHint().width(), kMethodHeight);
    new CornerKeeper(choice, memo);
    connect(m_cbmethod, &QComboBox::currentIndexChanged, this,
            &Tfrmmortgagecalculator::cbmethodChange);
    return choice;
}

QWidget* Tfrmmortgagecalculator::buildLenderColumn() {
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("lendercolumn"));
    HouseStyle::setBackground(column, HouseStyle::kPagePanel);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(4, 6, 6, 6);
    m_lenderPanel = new LenderSettingsPanel(m_services.regional, m_services.clock.today(), column);
    layout->addWidget(m_lenderPanel);
    // Its designed width, or wider when a translation's captions need it;
    // the window's own growing then goes to the described column.
    column->setFixedWidth(std::max(kLenderWidth, column->sizeHint().width()));
    // The column stays hidden until cbmethodChange shows it for the lender's method.
    column->hide();
    connect(m_lenderPanel, &LenderSettingsPanel::changed, this, [this] {
        // Every change of a setting shows its schedule at once.
        if (m_resultShown && lenderChosen()) {
            calculateLender();
        }
    });
    connect(m_lenderPanel, &LenderSettingsPanel::dateRefused, this,
            [this](const QString& message, QWidget* box) { refuse(message, box); });
    return column;
}

bool Tfrmmortgagecalculator::lenderChosen() const {
    // Index 1 is the second item added in buildMethodChoice, the lender's daily-interest method.
    return m_cbmethod->currentIndex() == 1;
}

void Tfrmmortgagecalculator::cbmethodChange() {
    // This is the column created in buildLenderColumn, the panel's parent.
    QWidget* column = m_lenderPanel->parentWidget();
    column->setVisible(lenderChosen());
    // The window grows by the column's minimum width, which setFixedWidth made equal to its fixed
    // width.
    LoanStyle::setDesignedSize(
        this, lenderChosen()
                  ? QSize(kDescribedSize.width() + column->minimumWidth(), kDescribedSize.height())
                  : kDescribedSize);
    // The figures shown are the other method's: worked out again, or cleared
    // when this method cannot take the loan.
    if (m_resultShown) {
        // The old figures are hidden and cleared before the recalculation, so if it refuses, none
        // of the other method's figures remain.
        showResult(false);
        m_lbinterest->clear();
        pbpaymentClick();
    }
}

void Tfrmmortgagecalculator::refuse(const QString& message, QWidget* at) {
    m_services.messages.error(message, this);
    // A null widget leaves the focus where it is.
    if (at != nullptr) {
        at->setFocus(Qt::OtherFocusReason);
    }
}

void Tfrmmortgagecalculator::calculateLender() {
    const RegionalSettings& regional = m_services.regional;
    const LenderLoanBoxes boxes{m_edamount->text(),     m_edinterestrate->text(),
                                m_edloanperiod->text(), m_edpayment->text(),
                                m_periodUnit,           m_cbfrequency->currentIndex()};
    const auto loan = readLenderLoanBoxes(boxes, regional);
    // Frequency, and any value not listed, maps to the frequency combo box.
    const auto boxOf = [this](LoanBox box) -> QWidget* {
        switch (box) {
        case LoanBox::Amount:
            return m_edamount;
        case LoanBox::Rate:
            return m_edinterestrate;
        case LoanBox::Period:
            return m_edloanperiod;
        case LoanBox::Unit:
            return m_cbloanperiod;
        case LoanBox::Frequency:
            break;
        }
        return m_cbfrequency;
    };
    // Each stage runs in turn: the described boxes, then the panel's settings, then the schedule.
    // The first refusal shows its message and ends the calculation with nothing shown changed.
    if (!loan) {
        refuse(loan.error().message, boxOf(loan.error().box));
        return;
    }
    const auto settings = m_lenderPanel->read(*loan);
    if (!settings) {
        refuse(settings.error().message, settings.error().at);
        return;
    }
    const LenderResult result = computeLenderSchedule(*settings);
    if (!result.ok()) {
        // controlOf may give no widget for fields that are not in the panel. An Invalid issue then
        // goes to the amount or rate box, and to the period box for any other field.
        QWidget* at = m_lenderPanel->controlOf(result.issue);
        if (result.status == LenderStatus::Invalid && at == nullptr) {
            const LenderField field = result.issue.field;
            at = field == LenderField::Amount ? boxOf(LoanBox::Amount)
                 : field == LenderField::Rate ? boxOf(LoanBox::Rate)
                                              : boxOf(LoanBox::Period);
        }
        refuse(result.message, at);
        return;
    }
    // The described loan beside it, its payment solved: the rate table, and
    // the terms that Budget and Loan reads, with the lender's repayment.
    LoanInputs inputs;
    inputs.amountText = m_edamount->text();
    inputs.rateText = m_edinterestrate->text();
    inputs.periodText = m_edloanperiod->text();
    inputs.unit = m_periodUnit;
    inputs.frequencyIndex = m_cbfrequency->currentIndex();
    inputs.firstPaymentDate = settings->settlement;
    // The rates count as increasing unless the checked button has id 1.
    inputs.ratesIncreasing = m_rgmovement->checkedId() != 1;
    LoanTerms current = m_loan.terms;
    // A copy of the current terms is made with the solved field forced to Payment, so solveLoan
    // solves for the payment whatever was solved before.
    current.solvedField = SolvedField::Payment;
    const SolveOutcome described = solveLoan(inputs, current, regional);
    showArrow(SolvedField::Payment);
    // This is set before the outcome is checked, so the stored terms match the arrow just shown
    // even when solving fails.
    m_loan.terms.solvedField = SolvedField::Payment;
    if (!described.ok()) {
        refuse(described.error().message, nullptr);
        return;
    }
    // The loan and the lender settings are stored only after every stage has succeeded.
    m_loan = described->loan;
    m_lender = *settings;
    // When the schedule has no repayment, the terms get 0 and the payment box is emptied.
    const std::int64_t repayment = result.repayment.value_or(0);
    // Cents become dollars here, as the terms hold the payment as a float.
    m_loan.terms.payment = static_cast<float>(static_cast<double>(repayment) / 100.0);
    m_edpayment->setText(result.repayment ? lenderPaymentBoxText(repayment, regional) : QString());
    m_lbinterest->setText(LenderTexts::money(result.totalInterest, regional));
    m_rateModel->setTable(m_loan.rateTable);
    showCoverage({}, false);
    m_gridloan->scrollToTop();
    showResult(true);
    // The summary is shown last, after the rest of the result is in place.
    m_lenderPanel->showSummary(LenderTexts::summary(result, regional));
}
