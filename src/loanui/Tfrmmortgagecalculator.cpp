/*
 * Builds and drives the loan calculator window: an entry grid, a rate-movement table, a budget
 * legend and a footer on the left, with a lender settings column beside them. "Calculate" either
 * hands the typed texts to solveLoan, which solves the field left blank, and writes the solved
 * texts back, or turns to the lender calculation when that method is chosen. m_loan keeps the last
 * loan that solved; handedLoan copies it with the date box's date for the features, report and
 * budget windows, which do nothing until wired through setLoanWindows and setBudgetLoan. Every
 * programmatic showing resets the boxes through pbclearClick, and showResult shows or hides the
 * follow-up buttons and the table together.
 */
#include "loanui/Tfrmmortgagecalculator.h"

#include "common/Services.h"
#include "loan/AffordabilityTexts.h"
#include "loan/LoanFormats.h"
#include "loan/PeriodUnitChange.h"
#include "loan/Schedule.h"
#include "loan/SolveLoan.h"
#include "loan/lender/LenderLoanBoxes.h"
#include "loanui/AmountValidator.h"
#include "loanui/DateBox.h"
#include "loanui/LenderSettingsPanel.h"
#include "loanui/LoanGrid.h"
#include "loanui/LoanStyle.h"
#include "loanui/RateTableModel.h"
#include "loanui/Tfrmmortgageadditional.h"
#include "loanui/Tfrmmortgageamortisation.h"
#include "loanui/UpDownControl.h"
#include "ui/Captions.h"
#include "ui/WheelGuard.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Widths for the wide boxes (date, amounts, frequency, Calculate).
constexpr int kWideBox = 113;
// Width for the narrow boxes (rate, period).
constexpr int kNarrowBox = 49;

QLineEdit* entryBox(const QString& name, int width, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // Every box shares LoanStyle's height, so the rows of the grid line up.
    box->setFixedSize(width, LoanStyle::kBoxHeight);
    return box;
}

QComboBox* dropDownList(const QString& name, const QStringList& items, int width, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->addItems(items);
    // The designed width, or wider when a translation's choices need it.
    int widest = 0;
    for (const QString& item : items) {
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(item));
    }
    // For example, a designed width of 81 and a widest caption of 100 pixels give 124.
    list->setFixedSize(std::max(width, widest + 24), LoanStyle::kBoxHeight);
    // A wheel turned over a closed list must not change the loan behind the user's back.
    keepWheelForScrolling(list);
    return list;
}

// A row of controls that sit side by side in one cell of the entry grid.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets) {
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    for (QWidget* widget : widgets) {
        layout->addWidget(widget);
    }
    // The trailing stretch keeps the controls packed to the left of their cell.
    layout->addStretch(1);
    return layout;
}

} // namespace

Tfrmmortgagecalculator::Tfrmmortgagecalculator(Services& services, QWidget* parent)
    : EscapeProofDialog(parent), m_services(services) {
    QVBoxLayout* outer = LoanStyle::setUpWindow(this, QStringLiteral("mortgagecalculator"),
                                                tr("Loan / Mortgage Analysis"), kDescribedSize);
    // The described window is the left column; the lender's settings open
    // beside it, so that nothing in it moves.
    auto* columns = new QHBoxLayout;
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("describedcolumn"));
    // At least the designed width; wider only when a translation's texts need it.
    left->setMinimumWidth(kDescribedSize.width());
    auto* layout = new QVBoxLayout(left);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Kept so buildMethodChoice can be given the top panel once the columns exist.
    QWidget* top = buildTopPanel();
    layout->addWidget(top);
    layout->addWidget(buildLoanPanel(), 1);
    layout->addWidget(buildFooter());
    columns->addWidget(left);
    columns->addWidget(buildLenderColumn());
    outer->addLayout(columns);
    buildMethodChoice(top);
    // setTabOrder dereferences m_cbmethod and m_lenderPanel, so it must run after every builder.
    setTabOrder();
    HouseStyle::frameKeyboardFocusIn(this);
}

void Tfrmmortgagecalculator::setLoanWindows(Tfrmmortgageadditional* additional,
                                            Tfrmmortgageamortisation* report) {
    m_additional = additional;
    m_report = report;
    if (m_additional != nullptr) {
        // The features window is handed the same report window, so both open one report.
        m_additional->setReportWindow(report);
    }
}

void Tfrmmortgagecalculator::setBudgetLoan(Tfrmbudgetloan* window,
                                           Tfrmbudgetloan::BudgetSource budget) {
    m_budgetLoan = window;
    m_budgetSource = std::move(budget);
    if (m_budgetLoan != nullptr) {
        // Coverage reported by the budget window marks the rate table and the legend here.
        connect(m_budgetLoan, &Tfrmbudgetloan::coverageChanged, this,
                &Tfrmmortgagecalculator::showCoverage);
    }
}

QWidget* Tfrmmortgagecalculator::buildTopPanel() {
    return LoanStyle::makeIntroPanel(
        73,
        {tr("Enter the Interest Rate along with the Loan Period, Loan "),
         tr("and Payment Amounts for your current or future loan."), QString(),
         tr("Leave the required field blank and then click on the "), tr("Calculate button.")},
        this);
}

QWidget* Tfrmmortgagecalculator::buildLoanPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("locpanel"));
    HouseStyle::setBackground(panel, HouseStyle::kPagePanel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildEntryRows(panel));
    // The legend takes the gap between the boxes and the table, and no more.
    layout->addWidget(buildMarksLegend(panel), 1);
    layout->addWidget(buildTablePanel(panel));
    return panel;
}

QWidget* Tfrmmortgagecalculator::buildEntryRows(QWidget* parent) {
    auto* area = new QWidget(parent);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(10, 0, 8, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    // Rows span columns 1 and 2, so any spare width goes to the right of the controls.
    grid->setColumnStretch(2, 1);

    m_firstdate = new DateBox(m_services.regional, area);
    m_firstdate->setObjectName(QStringLiteral("firstdate"));
    m_firstdate->setFixedSize(kWideBox, LoanStyle::kBoxHeight);
    connect(m_firstdate, &DateBox::typedDateRefused, this, [this](const QString& message) {
        m_services.messages.error(message, this);
        // The box stays the place to put the date right.
        m_firstdate->setFocus(Qt::OtherFocusReason);
        m_firstdate->selectAll();
    });

    m_edamount = entryBox(QStringLiteral("edamount"), kWideBox, area);
    m_edpayment = entryBox(QStringLiteral("edpayment"), kWideBox, area);
    for (QLineEdit* box : {m_edamount, m_edpayment}) {
        // Both amount boxes take the region's decimal separator.
        box->setValidator(new AmountValidator(m_services.regional.decimalSeparator(), box));
    }
    m_edinterestrate = entryBox(QStringLiteral("edinterestrate"), kNarrowBox, area);
    m_udrate = new UpDownControl(area);
    m_udrate->setObjectName(QStringLiteral("udrate"));
    m_udrate->setRange(0, 100);
    m_udrate->setBuddy(m_edinterestrate);
    m_udrate->setFixedHeight(LoanStyle::kBoxHeight);
    // Each step passes its direction to udrateClick.
    connect(m_udrate, &UpDownControl::stepped, this, &Tfrmmortgagecalculator::udrateClick);
    m_edloanperiod = entryBox(QStringLiteral("edloanperiod"), kNarrowBox, area);
    m_cbloanperiod = dropDownList(
        QStringLiteral("cbloanperiod"),
        {periodUnitCaption(PeriodUnit::Years), periodUnitCaption(PeriodUnit::Payments)}, 81, area);
    // A change of unit converts the number already in the period box.
    connect(m_cbloanperiod, &QComboBox::currentIndexChanged, this,
            &Tfrmmortgagecalculator::cbloanperiodChange);
    m_cbfrequency =
        dropDownList(QStringLiteral("cbfrequency"), LoanFrequency::captions(), kWideBox, area);
    // Set before the connection below, so construction runs no cbfrequencyChange while the lender
    // panel does not exist yet.
    m_cbfrequency->setCurrentIndex(LoanFrequency::kMonthlyIndex);
    connect(m_cbfrequency, &QComboBox::currentIndexChanged, this,
            &Tfrmmortgagecalculator::cbfrequencyChange);
    m_arrowa = LoanStyle::makeArrow(QStringLiteral("arrowa"), area);
    m_arrowt = LoanStyle::makeArrow(QStringLiteral("arrowt"), area);
    m_arrowp = LoanStyle::makeArrow(QStringLiteral("arrowp"), area);

    // The row counter is shared by reference with the caption lambda, so each caption lands on the
    // row its controls take before r++ moves on.
    int r = 0;
    // Each caption names the box beside it for a screen reader.
    const auto caption = [&](const QString& text, QWidget* control) {
        QLabel* label = LoanStyle::makeCaption(text, area);
        Captions::names(label, control);
        grid->addWidget(label, r, 0);
    };
    caption(tr("First Payment Date:"), m_firstdate);
    grid->addLayout(row({m_firstdate}), r++, 1, 1, 2);
    caption(tr("Loan Amount:"), m_edamount);
    grid->addLayout(row({m_edamount, m_arrowa}), r++, 1, 1, 2);
    caption(tr("Annual Interest Rate:"), m_edinterestrate);
    grid->addLayout(
        row({m_edinterestrate, m_udrate, LoanStyle::makeCaption(QStringLiteral("%"), area)}), r++,
        1, 1, 2);
    m_udrate->setAccessibleName(tr("Step the Annual Interest Rate"));
    caption(tr("Loan Period:"), m_edloanperiod);
    grid->addLayout(row({m_edloanperiod, m_cbloanperiod, m_arrowt}), r++, 1, 1, 2);
    m_cbloanperiod->setAccessibleName(tr("Loan Period unit"));
    caption(tr("Payment Frequency:"), m_cbfrequency);
    grid->addLayout(row({m_cbfrequency}), r++, 1, 1, 2);
    caption(tr("Payment Amount (P+I):"), m_edpayment);
    grid->addLayout(row({m_edpayment, m_arrowp}), r++, 1, 1, 2);

    m_pbadditional = new QPushButton(tr("Additional Loan Features"), area);
    m_pbadditional->setObjectName(QStringLiteral("pbadditional"));
    m_pbadditional->hide();
    // Its column keeps its width while it is hidden, so the boxes do not move.
    QSizePolicy keepPlace = m_pbadditional->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_pbadditional->setSizePolicy(keepPlace);
    m_pbpayment = new QPushButton(tr("Calculate"), area);
    m_pbpayment->setObjectName(QStringLiteral("pbpayment"));
    // Enter in any box runs Calculate.
    m_pbpayment->setDefault(true);
    for (QPushButton* button : {m_pbadditional, m_pbpayment}) {
        // Reached by Tab, so the keyboard runs both; a click leaves the focus in the box.
        button->setFocusPolicy(Qt::TabFocus);
        button->setFont(HouseStyle::formFont(true));
    }
    m_pbpayment->setFixedWidth(kWideBox);
    connect(m_pbadditional, &QPushButton::clicked, this,
            &Tfrmmortgagecalculator::pbadditionalClick);
    connect(m_pbpayment, &QPushButton::clicked, this, &Tfrmmortgagecalculator::pbpaymentClick);
    // Shares the row with Calculate, in the caption column.
    grid->addWidget(m_pbadditional, r, 0);
    grid->addLayout(row({m_pbpayment}), r++, 1, 1, 2);

    m_lbinterest = LoanStyle::makeValueLabel(QStringLiteral("lbinterest"), area);
    QLabel* interestCaption = LoanStyle::makeCaption(tr("Total interest:"), area);
    Captions::readWith(interestCaption, m_lbinterest);
    grid->addWidget(interestCaption, r, 0);
    grid->addWidget(m_lbinterest, r++, 1, 1, 2);

    auto* movement = new QGroupBox(tr(" Future Interest Rate Movements "), area);
    movement->setObjectName(QStringLiteral("rgmovement"));
    movement->setFont(HouseStyle::formFont(true));
    auto* increasing = new QRadioButton(tr("Rates Increasing"), movement);
    increasing->setObjectName(QStringLiteral("rgmovementincreasing"));
    auto* decreasing = new QRadioButton(tr("Rates Decreasing"), movement);
    decreasing->setObjectName(QStringLiteral("rgmovementdecreasing"));
    m_rgmovement = new QButtonGroup(movement);
    m_rgmovement->addButton(increasing, 0);
    // pbpaymentClick reads id 1 as decreasing and any other id as increasing.
    m_rgmovement->addButton(decreasing, 1);
    increasing->setChecked(true);
    auto* movementLayout = new QHBoxLayout(movement);
    movementLayout->setContentsMargins(8, 2, 8, 4);
    movementLayout->addWidget(increasing, 1);
    movementLayout->addWidget(decreasing, 1);
    m_rgmovementBox = movement;
    // The group spans all three columns under the entry rows.
    grid->addWidget(movement, r++, 0, 1, 3);
    return area;
}

QWidget* Tfrmmortgagecalculator::buildTablePanel(QWidget* parent) {
    m_loanpanel = new QWidget(parent);
    m_loanpanel->setObjectName(QStringLiteral("loanpanel"));
    auto* layout = new QVBoxLayout(m_loanpanel);
    layout->setContentsMargins(4, 0, 4, 2);
    layout->setSpacing(0);
    QLabel* heading =
        LoanStyle::makeHeading(QStringLiteral("lbmovements"),
                               tr("Loan Repayments after Interest Rate Movements"), m_loanpanel);
    layout->addWidget(heading);
    m_gridloan = new QTableView(m_loanpanel);
    m_gridloan->setObjectName(QStringLiteral("gridloan"));
    Captions::names(heading, m_gridloan);
    m_rateModel = new RateTableModel(this);
    m_gridloan->setModel(m_rateModel);
    LoanGrid::setUp(m_gridloan, {{69, 96, 77, 93}, {1}});
    layout->addWidget(m_gridloan);
    // Hidden until a result is shown; showResult toggles it.
    m_loanpanel->setFixedHeight(132);
    m_loanpanel->hide();
    // Hiding the table leaves its space empty rather than moving the boxes.
    QSizePolicy policy = m_loanpanel->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_loanpanel->setSizePolicy(policy);
    return m_loanpanel;
}

QWidget* Tfrmmortgagecalculator::buildMarksLegend(QWidget* parent) {
    auto* legend = new QWidget(parent);
    legend->setObjectName(QStringLiteral("marksLegend"));
    // Ignored vertically, so its own size hint never pushes the table down.
    legend->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    auto* layout = new QHBoxLayout(legend);
    layout->setContentsMargins(10, 0, 8, 0);
    layout->setSpacing(5);
    m_lbmarkcolour = new QLabel(legend);
    m_lbmarkcolour->setObjectName(QStringLiteral("lbmarkcolour"));
    // The swatch appears only when some rows are not covered by a known budget, as showCoverage
    // decides.
    m_lbmarkcolour->setFixedSize(18, 9);
    m_lbmarkcolour->setFrameShape(QFrame::Box);
    HouseStyle::setBackground(m_lbmarkcolour, HouseStyle::kShortfall);
    m_lbmarks = new QLabel(legend);
    m_lbmarks->setObjectName(QStringLiteral("lbmarks"));
    // A little smaller than the form's font: the gap is one short line high.
    QFont font = HouseStyle::formFont(true);
    font.setPixelSize(10);
    m_lbmarks->setFont(font);
    layout->addWidget(m_lbmarkcolour, 0, Qt::AlignVCenter);
    layout->addWidget(m_lbmarks, 1, Qt::AlignVCenter);
    m_lbmarkcolour->hide();
    return legend;
}

QWidget* Tfrmmortgagecalculator::buildFooter() {
    const LoanStyle::LoanFooter footer = LoanStyle::makeLoanFooter(tr("Exit"), this);
    m_pbexit = footer.exit;
    m_pbamortise = footer.report;
    m_pbclear = footer.clear;
    m_pbexit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(m_pbexit, &QPushButton::clicked, this, &Tfrmmortgagecalculator::pbexitClick);
    connect(m_pbamortise, &QPushButton::clicked, this, &Tfrmmortgagecalculator::pbamortiseClick);
    connect(m_pbclear, &QPushButton::clicked, this, &Tfrmmortgagecalculator::pbclearClick);
    // Beside "Loan Report", shown with it once there is a loan. The strip has
    // no room for "and" spelled out.
    m_pbbudget = LoanStyle::makeFooterButton(QStringLiteral("pbbudget"), tr("Budget && Loan"),
                                             tr("Set your budget against this loan"), footer.strip);
    m_pbbudget->hide();
    auto* strip = static_cast<QHBoxLayout*>(footer.strip->layout());
    // Inserted just before "Loan Report" in the strip.
    strip->insertWidget(strip->indexOf(m_pbamortise), m_pbbudget);
    QWidget::setTabOrder(m_pbexit, m_pbbudget);
    connect(m_pbbudget, &QPushButton::clicked, this, &Tfrmmortgagecalculator::pbbudgetClick);
    // Beside "Exit", there from the start: a statement is checked against
    // rates typed in its own window, not against the loan calculated here.
    // The strip has room for a picture alone; the hint and the name say it.
    m_pbstatement = LoanStyle::makeFooterButton(
        QStringLiteral("pbstatement"), QString(),
        tr("Check My Statement: each interest charge of your loan's statement "
           "against your loan's terms"),
        footer.strip);
    m_pbstatement->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    m_pbstatement->setAccessibleName(tr("Check My Statement"));
    // Just wide enough for the icon plus 10 pixels.
    m_pbstatement->setFixedWidth(m_pbstatement->iconSize().width() + 10);
    // Close beside "Exit", so the buttons on the right keep their widths.
    auto* left = new QHBoxLayout;
    left->setSpacing(2);
    // Exit leaves the strip and returns at the same index inside a nested row, together with the
    // statement button.
    const int exitAt = strip->indexOf(m_pbexit);
    strip->removeWidget(m_pbexit);
    left->addWidget(m_pbexit);
    left->addWidget(m_pbstatement);
    strip->insertLayout(exitAt, left);
    // Exit, statement, budget: these two calls replace the Exit-to-budget link made above.
    QWidget::setTabOrder(m_pbexit, m_pbstatement);
    QWidget::setTabOrder(m_pbstatement, m_pbbudget);
    connect(m_pbstatement, &QPushButton::clicked, this, &Tfrmmortgagecalculator::pbstatementClick);
    return footer.strip;
}

void Tfrmmortgagecalculator::setTabOrder() {
    const QList<QWidget*> order{
        m_cbmethod,     m_edamount,     m_edinterestrate,        m_udrate,
        m_edloanperiod, m_cbloanperiod, m_cbfrequency,           m_edpayment,
        m_pbpayment,    m_pbadditional, m_rgmovement->button(0), m_rgmovement->button(1),
        m_gridloan,     m_firstdate};
    // Each link moves the later control to follow the earlier, so the list becomes one chain from
    // the method list to the date box.
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    }
    // The lender's column follows the method that opens it.
    QWidget* previous = m_cbmethod;
    // Each call moves a lender control to follow the one before it, so the lender's controls slide
    // in between the method list and the amount box.
    for (QWidget* control : m_lenderPanel->controls()) {
        QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void Tfrmmortgagecalculator::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        FormShow();
    }
    EscapeProofDialog::showEvent(event);
}

void Tfrmmortgagecalculator::FormShow() {
    // Each showing starts from today's date by the services clock.
    m_firstdate->setDate(m_services.clock.today());
    m_rgmovement->button(0)->setChecked(true);
    // Clearing also hides every result and the lender summary.
    pbclearClick();
}

void Tfrmmortgagecalculator::pbclearClick() {
    m_edamount->clear();
    m_edinterestrate->clear();
    m_edloanperiod->clear();
    // Set quietly so cbloanperiodChange does not try to convert the emptied period text.
    setPeriodUnitQuietly(PeriodUnit::Years);
    setFrequencyQuietly(LoanFrequency::kMonthlyIndex);
    m_edamount->setFocus();
    m_edpayment->clear();
    m_lbinterest->clear();
    // An empty table, so the grid shows no movements.
    m_rateModel->setTable(RateMovementTable());
    // With budgetKnown false, the marks text is blanked and the swatch hidden.
    showCoverage({}, false);
    showResult(false);
}

void Tfrmmortgagecalculator::showResult(bool shown) {
    // cbfrequencyChange reads this flag to decide whether to recalculate.
    m_resultShown = shown;
    if (!shown) {
        // The lender summary is cleared only when results are hidden.
        m_lenderPanel->clearSummary();
    }
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_pbadditional, m_pbamortise, m_pbbudget, m_loanpanel}) {
        widget->setVisible(shown);
    }
}

void Tfrmmortgagecalculator::pbpaymentClick() {
    // "Calculate" takes no focus from the date box: a date still being typed
    // is taken, or refused with the reason, first.
    if (!m_firstdate->takeTyping()) {
        return;
    }
    if (lenderChosen()) {
        calculateLender();
        return;
    }
    LoanInputs inputs;
    inputs.amountText = m_edamount->text();
    inputs.rateText = m_edinterestrate->text();
    inputs.periodText = m_edloanperiod->text();
    inputs.paymentText = m_edpayment->text();
    inputs.unit = m_periodUnit;
    inputs.frequencyIndex = m_cbfrequency->currentIndex();
    inputs.firstPaymentDate = m_firstdate->date();
    // No checked button (-1) or button 0 both count as increasing.
    inputs.ratesIncreasing = m_rgmovement->checkedId() != 1;

    // The current terms go in too, and the solved field is taken from the outcome.
    const SolveOutcome outcome = solveLoan(inputs, m_loan.terms, m_services.regional);
    // The arrow moves even when the attempt is refused.
    showArrow(outcome.solvedField);
    // A refused attempt leaves the loan last calculated in place: only the
    // field chosen to solve moves on, as its arrow shows.
    m_loan.terms.solvedField = outcome.solvedField;
    if (!outcome.ok()) {
        m_services.messages.error(outcome.error().message, this);
        return;
    }
    const SolvedLoan& solved = outcome.value();
    m_loan = solved.loan;
    // A described calculation drops any lender settings, so the report and features windows use
    // the described loan.
    m_lender.reset();
    m_edamount->setText(solved.amountText);
    m_edloanperiod->setText(solved.periodText);
    // Quietly, so the solved period text is not converted a second time.
    setPeriodUnitQuietly(solved.unit);
    m_edpayment->setText(solved.paymentText);
    m_lbinterest->setText(solved.interestLabel);
    m_rateModel->setTable(m_loan.rateTable);
    // The budget was set against the loan before this one.
    showCoverage({}, false);
    m_gridloan->scrollToTop();
    showResult(true);
    if (!solved.note().isEmpty()) {
        m_services.messages.information(solved.note(), this);
    }
}

void Tfrmmortgagecalculator::cbfrequencyChange() {
    // The lender panel always follows the frequency, with or without a result.
    m_lenderPanel->setFrequency(lenderFrequency(m_cbfrequency->currentIndex()));
    // A change after a successful calculation recalculates at once.
    if (m_resultShown) {
        // The recalculation may itself show an error or a note.
        pbpaymentClick();
    }
}

void Tfrmmortgagecalculator::cbloanperiodChange() {
    // Index and PeriodUnit map by cast here and in setPeriodUnitQuietly, so the list must keep the
    // order it was built in.
    const auto to = static_cast<PeriodUnit>(m_cbloanperiod->currentIndex());
    const PeriodText converted =
        convertPeriodText(m_edloanperiod->text(), m_periodUnit, to, m_cbfrequency->currentIndex());
    // Updated even on failure, because the list already shows the new unit and the next change
    // converts from it.
    m_periodUnit = to;
    if (!converted) {
        m_services.messages.error(converted.error(), this);
        return;
    }
    m_edloanperiod->setText(*converted);
}

void Tfrmmortgagecalculator::udrateClick(bool up) {
    const RateStep step = stepRateText(m_edinterestrate->text(), up, m_services.regional);
    // A refused step shows its reason and leaves the rate box as it was.
    if (!step) {
        m_services.messages.error(step.error(), this);
        return;
    }
    m_edinterestrate->setText(*step);
}

void Tfrmmortgagecalculator::pbadditionalClick() {
    // A date still being typed is taken or refused before the loan is handed on; an unwired window
    // does nothing.
    if (m_additional == nullptr || !m_firstdate->takeTyping()) {
        return;
    }
    // The lender settings go too when present; the features window uses them with its own boxes.
    m_additional->setLoan(handedLoan(), m_lender);
    m_additional->exec();
}

void Tfrmmortgagecalculator::pbamortiseClick() {
    if (m_report == nullptr || !m_firstdate->takeTyping()) {
        return;
    }
    // setRequest clears the report's lender settings, so setLenderRequest must come after it; in
    // the other order the lender schedule would be lost.
    m_report->setRequest(ScheduleRequest::fromTerms(m_loan.terms, m_firstdate->date()));
    if (m_lender) {
        m_report->setLenderRequest(*m_lender);
    }
    m_report->exec();
}

void Tfrmmortgagecalculator::pbbudgetClick() {
    if (m_budgetLoan == nullptr) {
        return;
    }
    const Tfrmbudgetloan::Budget budget =
        m_budgetSource ? m_budgetSource()
                       : Tfrmbudgetloan::Budget{tr("There is no budget to read"), {}, {}};
    // The window's coverage comes back through showCoverage.
    m_budgetLoan->setLoan(handedLoan(), budget);
    m_budgetLoan->exec();
}

void Tfrmmortgagecalculator::pbstatementClick() {
    if (m_openStatementCheck) {
        m_openStatementCheck();
    }
}

void Tfrmmortgagecalculator::showCoverage(const QList<int>& uncoveredRows, bool budgetKnown) {
    // The table marks the uncovered rows whatever the legend says.
    m_rateModel->setUncoveredRows(uncoveredRows);
    const auto& movements = m_rateModel->table().movements;
    // True when at least one movement row holds a value.
    const bool rowsShown = std::any_of(movements.begin(), movements.end(),
                                       [](const auto& m) { return m.has_value(); });
    // For example, a known budget and movements with no uncovered rows gives the "covers every"
    // text; one uncovered row gives the other text and the swatch.
    if (!budgetKnown || !rowsShown) {
        m_lbmarks->clear();
    } else if (uncoveredRows.isEmpty()) {
        m_lbmarks->setText(tr("Your budget covers every new payment below"));
    } else {
        m_lbmarks->setText(tr("New payments your budget does not cover"));
    }
    m_lbmarkcolour->setVisible(budgetKnown && !uncoveredRows.isEmpty());
}

CalculatedLoan Tfrmmortgagecalculator::handedLoan() const {
    // A copy, so the date set below never changes m_loan.
    CalculatedLoan loan = m_loan;
    // The windows that follow the calculator start from the date in its box.
    loan.firstPaymentDate = m_firstdate->date();
    return loan;
}

void Tfrmmortgagecalculator::pbexitClick() {
    close();
}

void Tfrmmortgagecalculator::showArrow(SolvedField field) {
    // At most one arrow is visible; any other field hides all three.
    m_arrowa->setVisible(field == SolvedField::Amount);
    m_arrowt->setVisible(field == SolvedField::Period);
    m_arrowp->setVisible(field == SolvedField::Payment);
}

void Tfrmmortgagecalculator::setPeriodUnitQuietly(PeriodUnit unit) {
    // The window's own switches of the unit leave the period box's number alone.
    const QSignalBlocker blocker(m_cbloanperiod);
    m_cbloanperiod->setCurrentIndex(static_cast<int>(unit));
    m_periodUnit = unit;
}

void Tfrmmortgagecalculator::setFrequencyQuietly(int index) {
    const QSignalBlocker blocker(m_cbfrequency);
    m_cbfrequency->setCurrentIndex(index);
    // Done by hand, because the blocked signal would have done it through cbfrequencyChange.
    m_lenderPanel->setFrequency(lenderFrequency(index));
}
