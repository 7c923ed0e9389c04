/*
 * Builds and runs a dialog that sets a budget's income and expenses against a calculated loan,
 * showing the result on one of two stacked pages. The constructor lays out an intro panel, a
 * figures page, a message page and a footer. setLoan then stores the loan and the budget, puts the
 * last accepted buffer text back in its box, and calls refresh. refresh is the one path to the
 * figures: it shows the budget's or the assessment's error on the message page, or it works out
 * the figures, the uncovered rate-table rows and the labels, and emits coverageChanged. The buffer
 * box and the includes check box write into m_choices, and each change goes back through refresh.
 */
#include "loanui/Tfrmbudgetloan.h"

#include "common/MoneyDisplay.h"
#include "common/Services.h"
#include "loan/AffordabilityTexts.h"
#include "loan/LoanFormats.h"
#include "loanui/LoanStyle.h"
#include "ui/Captions.h"
#include "ui/FocusExit.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Fixed pixel width of the buffer box; its height is LoanStyle::kBoxHeight, like the figure rows
// around it.
constexpr int kBufferBoxWidth = 49;
// Room for a sentence of the figures on two lines, so that a long one wraps
// rather than pushing the groups below it.
constexpr int kSentenceHeight = 30;

// A value label that holds a whole sentence across its group.
QLabel* addSentence(QGridLayout* rows, const QString& name, QWidget* parent) {
    QLabel* sentence = LoanStyle::makeValueLabel(name, parent);
    sentence->setWordWrap(true);
    sentence->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    sentence->setMinimumHeight(kSentenceHeight);
    // The sentence goes on a new row below any rows already there and spans every column the grid
    // has so far. The text therefore wraps across the group's whole width rather than inside one
    // column.
    rows->addWidget(sentence, rows->rowCount(), 0, 1, rows->columnCount());
    return sentence;
}

// Only amount, payment, rate, payment count and payments per year are compared. A loan that
// differs in any other field of LoanTerms, such as its dates, counts as the same loan, so setLoan
// keeps the includes-loan choice for it.
bool sameLoan(const LoanTerms& a, const LoanTerms& b) {
    return a.loanAmount == b.loanAmount && a.payment == b.payment &&
           a.annualRatePercent == b.annualRatePercent && a.paymentCount == b.paymentCount &&
           a.paymentsPerYear == b.paymentsPerYear;
}

} // namespace

Tfrmbudgetloan::Tfrmbudgetloan(Services& services, QWidget* parent)
    : EscapeProofDialog(parent), m_services(services) {
    QVBoxLayout* layout = LoanStyle::setUpWindow(this, QStringLiteral("budgetloan"),
                                                 tr("Budget and Loan"), QSize(680, 330));
    layout->addWidget(buildTopPanel());
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    // Page 0 is the figures page and page 1 the message page. showFigures and showBudgetError
    // switch pages by these indexes, so the order of these two addWidget calls must not change.
    m_pages->addWidget(buildFiguresPage());
    m_pages->addWidget(buildMessagePage());
    layout->addWidget(m_pages, 1);
    layout->addWidget(buildFooter());
    // Tab runs from the check box to the buffer box, then to Back and then to Print. The pointers
    // are set by the build calls above, so these lines must come after them.
    QWidget::setTabOrder(m_cbincludes, m_edbuffer);
    QWidget::setTabOrder(m_edbuffer, m_pbexit);
    QWidget::setTabOrder(m_pbexit, m_pbprint);
    HouseStyle::frameKeyboardFocusIn(this);
}

QWidget* Tfrmbudgetloan::buildTopPanel() {
    return LoanStyle::makeIntroPanel(
        73,
        {tr("Your budget set against the loan you calculated: whether your budget "
            "carries the loan,"),
         tr("what your budget could borrow, and how far interest rates can rise "
            "before it falls short."),
         QString(),
         tr("Tick the box if your budget's expenses already include this loan's "
            "repayments.")},
        this);
}

// The left column, holding the loan and budget groups, gets no stretch. The right column, holding
// the sentence groups, takes any extra width (stretch 1).
QWidget* Tfrmbudgetloan::buildFiguresPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("locpanel"));
    HouseStyle::setBackground(page, HouseStyle::kPagePanel);
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);

    auto* left = new QVBoxLayout;
    left->setSpacing(5);
    left->addWidget(buildLoanGroup(page));
    left->addWidget(buildBudgetGroup(page));
    left->addStretch(1);
    layout->addLayout(left, 0);

    auto* right = new QVBoxLayout;
    right->setSpacing(5);
    right->addWidget(buildCarryGroup(page));
    right->addWidget(buildBorrowingGroup(page));
    right->addWidget(buildToleranceGroup(page));
    right->addStretch(1);
    layout->addLayout(right, 1);
    return page;
}

QWidget* Tfrmbudgetloan::buildLoanGroup(QWidget* parent) {
    QGridLayout* rows = nullptr;
    QFrame* group = LoanStyle::makeGroup(tr("This Loan"), parent, rows);
    rows->setVerticalSpacing(4);
    m_lbamount =
        LoanStyle::addFigureRow(rows, tr("Loan Amount:"), QStringLiteral("lbamount"), group);
    m_lbrate =
        LoanStyle::addFigureRow(rows, tr("Annual Interest Rate:"), QStringLiteral("lbrate"), group);
    m_lbperiod =
        LoanStyle::addFigureRow(rows, tr("Loan Period:"), QStringLiteral("lbperiod"), group);
    m_lbfrequency = LoanStyle::addFigureRow(rows, tr("Payment Frequency:"),
                                            QStringLiteral("lbfrequency"), group);
    m_lbpayment = LoanStyle::addFigureRow(rows, tr("Payment Amount (P+I):"),
                                          QStringLiteral("lbpayment"), group);
    rows->setColumnMinimumWidth(1, 110);
    return group;
}

QWidget* Tfrmbudgetloan::buildBudgetGroup(QWidget* parent) {
    QGridLayout* rows = nullptr;
    QFrame* group = LoanStyle::makeGroup(tr("Your Budget"), parent, rows);
    rows->setVerticalSpacing(4);
    m_lbsurplusyear = LoanStyle::addFigureRow(rows, tr("Surplus per Year:"),
                                              QStringLiteral("lbsurplusyear"), group);
    m_lbsurpluspayment = LoanStyle::addFigureRow(rows, tr("Surplus per Payment:"),
                                                 QStringLiteral("lbsurpluspayment"), group);
    m_cbincludes = new QCheckBox(tr("My budget already includes this loan's repayments"), group);
    m_cbincludes->setObjectName(QStringLiteral("cbincludes"));
    m_cbincludes->setFont(HouseStyle::formFont(true));
    // The check box drives cbincludesClick through toggled, which also fires when code calls
    // setChecked. showFigures blocks signals around that call.
    connect(m_cbincludes, &QCheckBox::toggled, this, &Tfrmbudgetloan::cbincludesClick);
    // The check box spans both columns on its own row, between the surplus rows and the
    // available-per-payment row.
    rows->addWidget(m_cbincludes, rows->rowCount(), 0, 1, 2);
    m_lbcapacity = LoanStyle::addFigureRow(rows, tr("Available per Payment:"),
                                           QStringLiteral("lbcapacity"), group);
    m_lbcapacity->setToolTip(tr("The surplus per payment, and this loan's payment when your budget "
                                "already includes it"));
    return group;
}

QWidget* Tfrmbudgetloan::buildCarryGroup(QWidget* parent) {
    QGridLayout* rows = nullptr;
    QFrame* group = LoanStyle::makeGroup(tr("Does Your Budget Carry This Loan?"), parent, rows);
    m_lbcarry = addSentence(rows, QStringLiteral("lbcarry"), group);
    return group;
}

QWidget* Tfrmbudgetloan::buildBorrowingGroup(QWidget* parent) {
    QGridLayout* rows = nullptr;
    QFrame* group = LoanStyle::makeGroup(tr("Borrowing Power"), parent, rows);
    rows->setVerticalSpacing(4);
    // The caption starts empty. showFigures fills it from the labels and adds a colon, because the
    // rate it names changes with the loan.
    m_lbborrowrate = LoanStyle::addFigureRow(rows, QString(), QStringLiteral("lbborrowrate"), group,
                                             &m_lbratecaption);
    m_lbratecaption->setObjectName(QStringLiteral("lbratecaption"));

    m_edbuffer = new QLineEdit(group);
    m_edbuffer->setObjectName(QStringLiteral("edbuffer"));
    m_edbuffer->setFixedSize(kBufferBoxWidth, LoanStyle::kBoxHeight);
    m_edbuffer->setToolTip(tr("Lenders test a loan at its rate plus a buffer: from 0 "
                              "to 10 percentage points"));
    // The box starts with the buffer in m_choices, formatted for the regional settings.
    // m_bufferText records that exact text, so acceptBuffer can spot an unchanged box without
    // parsing it.
    m_bufferText = MoneyDisplay::plain(m_choices.bufferPoints, 5, 2, m_services.regional);
    m_edbuffer->setText(m_bufferText);
    // The filter lets eventFilter check the box's text when the focus tries to leave it.
    m_edbuffer->installEventFilter(this);
    // Enter confirms the buffer. The return value is dropped here because acceptBuffer reports a
    // refusal itself and takes the focus back.
    connect(m_edbuffer, &QLineEdit::returnPressed, this, [this] { acceptBuffer(); });
    auto* bufferRow = new QHBoxLayout;
    bufferRow->setContentsMargins(0, 0, 0, 0);
    bufferRow->setSpacing(4);
    bufferRow->addWidget(m_edbuffer);
    bufferRow->addWidget(LoanStyle::makeCaption(tr("percentage points"), group));
    bufferRow->addStretch(1);
    // The caption and the box row share one grid row, r, which is taken before either of them is
    // added.
    const int r = rows->rowCount();
    QLabel* bufferCaption = LoanStyle::makeCaption(tr("Buffer on the Rate:"), group);
    Captions::names(bufferCaption, m_edbuffer);
    rows->addWidget(bufferCaption, r, 0);
    rows->addLayout(bufferRow, r, 1);

    m_lbborrowbuffered = LoanStyle::addFigureRow(
        rows, QString(), QStringLiteral("lbborrowbuffered"), group, &m_lbbufferedcaption);
    m_lbbufferedcaption->setObjectName(QStringLiteral("lbbufferedcaption"));
    rows->setColumnStretch(1, 1);
    // Wide enough for the longest rate, so that the box and the figures stay
    // put when the buffer changes the rate's digits.
    rows->setColumnMinimumWidth(
        0, m_lbbufferedcaption->fontMetrics().horizontalAdvance(
               tr("At the buffered rate, %1:").arg(RateTextFormat(110.0, m_services.regional))));
    return group;
}

QWidget* Tfrmbudgetloan::buildToleranceGroup(QWidget* parent) {
    QGridLayout* rows = nullptr;
    QFrame* group = LoanStyle::makeGroup(tr("Rate Rises"), parent, rows);
    m_lbtolerance = addSentence(rows, QStringLiteral("lbtolerance"), group);
    return group;
}

// This page is shown by showBudgetError. Its single label carries whichever error refresh met,
// whether the budget's own error or the assessment's.
QWidget* Tfrmbudgetloan::buildMessagePage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("messagepanel"));
    HouseStyle::setBackground(page, HouseStyle::kPagePanel);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    QLabel* heading =
        LoanStyle::makeCaption(tr("Your budget cannot be set against the loan:"), page);
    layout->addWidget(heading);
    m_lbbudgeterror = LoanStyle::makeValueLabel(QStringLiteral("lbbudgeterror"), page);
    m_lbbudgeterror->setWordWrap(true);
    // The heading is tied to the error label so that the two are read together; the label's text
    // alone gives no context.
    Captions::readWith(heading, m_lbbudgeterror);
    HouseStyle::setTextColour(m_lbbudgeterror, LoanStyle::kArrow);
    layout->addWidget(m_lbbudgeterror);
    layout->addWidget(LoanStyle::makeCaption(
        tr("Correct the budget in the wizard, then open this window again."), page));
    layout->addStretch(1);
    return page;
}

QWidget* Tfrmbudgetloan::buildFooter() {
    const LoanStyle::BackPrintFooter footer = LoanStyle::makeBackPrintFooter(
        {QStringLiteral("pbexit"), tr("<< Back"), tr("Back to the loan")},
        {QStringLiteral("pbprint"), tr("Print"), tr("Print the budget set against the loan")},
        this);
    m_pbexit = footer.back;
    m_pbprint = footer.print;
    connect(m_pbexit, &QPushButton::clicked, this, &Tfrmbudgetloan::pbexitClick);
    connect(m_pbprint, &QPushButton::clicked, this, &Tfrmbudgetloan::pbprintClick);
    return footer.strip;
}

void Tfrmbudgetloan::setLoan(const CalculatedLoan& loan, const Budget& budget) {
    // The includes-loan choice is cleared only when the fields that sameLoan compares differ. The
    // buffer and m_bufferText carry over to any loan.
    if (!sameLoan(loan.terms, m_loan.terms)) {
        m_choices.includesLoan = false;
    }
    m_loan = loan;
    m_budget = budget;
    // A text refused or never confirmed at the last opening is not kept.
    m_edbuffer->setText(m_bufferText);
    // refresh reads m_loan, m_budget and m_choices, so it must come after the assignments above.
    refresh();
}

void Tfrmbudgetloan::showEvent(QShowEvent* event) {
    // Only shows that the program asks for move the focus. A spontaneous show from the window
    // system, such as restoring a minimised window, leaves the focus where it was.
    if (!event->spontaneous()) {
        FormShow();
    }
    EscapeProofDialog::showEvent(event);
}

void Tfrmbudgetloan::FormShow() {
    // With figures shown, the check box takes the focus. The message page has nothing to edit, so
    // Back takes it instead.
    if (m_hasFigures) {
        m_cbincludes->setFocus();
    } else {
        m_pbexit->setFocus();
    }
}

bool Tfrmbudgetloan::eventFilter(QObject* watched, QEvent* event) {
    // A focus exit from the buffer box, as isFocusExit judges it, is swallowed only when
    // acceptBuffer refuses the text. An unchanged or accepted text lets the event through to the
    // base class.
    if (watched == m_edbuffer && isFocusExit(event) && !acceptBuffer()) {
        // The box has the focus back: it is not left after all.
        return true;
    }
    return EscapeProofDialog::eventFilter(watched, event);
}

void Tfrmbudgetloan::cbincludesClick() {
    m_choices.includesLoan = m_cbincludes->isChecked();
    refresh();
}

void Tfrmbudgetloan::pbprintClick() {
    // The figures printed are those of the buffer the box shows.
    if (!m_hasFigures || !acceptBuffer()) {
        return;
    }
    // Print does nothing until setPrintAction has supplied an action.
    if (m_printAction) {
        m_printAction(*this);
    }
}

void Tfrmbudgetloan::pbexitClick() {
    close();
}

bool Tfrmbudgetloan::acceptBuffer() {
    const QString text = m_edbuffer->text();
    // The raw text is compared first. An untouched box, including one still showing the formatted
    // starting value, is accepted without being parsed again.
    if (text == m_bufferText) {
        return true;
    }
    const Affordability::BufferRead read =
        Affordability::readBufferPoints(text, m_services.regional);
    if (!read) {
        m_services.messages.error(read.error(), this);
        // Putting m_bufferText back keeps the box in step with m_choices.bufferPoints after a
        // refusal.
        m_edbuffer->setText(m_bufferText);
        // The box stays the place to put it right, wherever the focus was going.
        m_edbuffer->setFocus(Qt::OtherFocusReason);
        m_edbuffer->selectAll();
        return false;
    }
    // The box keeps the text as typed; the rate it gives shows beside the figure.
    m_bufferText = text;
    // Only a changed value reworks the figures. For example, if the box held "2" and "2.0" is
    // typed, and both read as 2 points, the new text is kept but refresh is skipped.
    if (*read != m_choices.bufferPoints) {
        m_choices.bufferPoints = *read;
        refresh();
    }
    return true;
}

void Tfrmbudgetloan::refresh() {
    // m_hasFigures and m_uncovered are reset first, so either error path leaves hasFigures false
    // and no uncovered rows. When the budget itself has an error, assess is not run at all.
    m_hasFigures = false;
    m_uncovered.clear();
    if (!m_budget.error.isEmpty()) {
        showBudgetError(m_budget.error);
        return;
    }
    m_figures = Affordability::assess(m_budget.totalIncome, m_budget.totalExpenses, m_loan.terms,
                                      m_choices);
    if (!m_figures.ok()) {
        showBudgetError(m_figures.error);
        return;
    }
    m_hasFigures = true;
    m_uncovered = Affordability::uncoveredRows(m_loan.rateTable, m_figures);
    showFigures();
    // true means the budget is known. showBudgetError sends an empty list with false instead.
    emit coverageChanged(m_uncovered, true);
}

void Tfrmbudgetloan::showFigures() {
    // Every text comes from one Affordability::labels call, so this method only places the texts
    // into their widgets.
    const Affordability::Labels l = Affordability::labels(m_loan, m_figures, m_services.regional);
    m_pages->setCurrentIndex(0);
    m_pbprint->show();

    m_lbamount->setText(l.amount);
    m_lbrate->setText(l.rate);
    m_lbperiod->setText(l.period);
    m_lbfrequency->setText(l.frequency);
    m_lbpayment->setText(l.payment);

    m_lbsurplusyear->setText(l.surplusPerYear);
    m_lbsurpluspayment->setText(l.surplusPerPayment);
    {
        // Blocking toggled keeps the setChecked call below from reaching cbincludesClick and
        // running refresh again.
        const QSignalBlocker quiet(m_cbincludes);
        m_cbincludes->setChecked(m_choices.includesLoan);
    }
    m_lbcapacity->setText(l.capacity);

    m_lbcarry->setText(l.carry);
    // The carry sentence takes the kArrow colour when the figures do not fit, and the normal value
    // colour when they do.
    HouseStyle::setTextColour(m_lbcarry,
                              m_figures.fits ? LoanStyle::kValueText : LoanStyle::kArrow);

    // The two captions arrive without a colon and get one here, to match the fixed captions.
    m_lbratecaption->setText(l.rateCaption + QLatin1Char(':'));
    m_lbborrowrate->setText(l.borrowingAtRate);
    m_lbbufferedcaption->setText(l.bufferedCaption + QLatin1Char(':'));
    m_lbborrowbuffered->setText(l.borrowingAtBufferedRate);

    m_lbtolerance->setText(l.tolerance);
}

void Tfrmbudgetloan::showBudgetError(const QString& message) {
    m_pages->setCurrentIndex(1);
    m_lbbudgeterror->setText(message);
    // Print is hidden because there are no figures to print. The signal tells listeners that the
    // budget is unknown and that no rows are marked.
    m_pbprint->hide();
    emit coverageChanged({}, false);
}
