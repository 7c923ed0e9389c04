/*
 * Builds and runs a dialog that shows a calculated loan's original details and recalculates the
 * loan with an offset balance, a regular savings deposit and an extra payment per period. setLoan
 * fills the original-details labels and shows the dated group only when lender settings come with
 * the loan. From then on, m_loan and m_lender decide what Recalculate and the report button do:
 * with lender settings, both go through recalculateLender and lenderFeatures. Otherwise the three
 * box texts go through recalculateFeatures; its labels fill the updated-details group, and its
 * features feed the amortisation report. Clear empties the boxes, the updated labels and the dated
 * grid, and hides the report button.
 */
#include "loanui/Tfrmmortgageadditional.h"

#include "common/Services.h"
#include "loan/LoanFormats.h"
#include "loan/OffsetLoan.h"
#include "loan/Schedule.h"
#include "loanui/LoanStyle.h"
#include "loanui/Tfrmmortgageamortisation.h"
#include "ui/Captions.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// One fixed pixel width serves all three feature boxes, so the boxes of the offset and
// extra-payment groups line up.
constexpr int kBoxWidth = 81;

// Makes one fixed-size feature box; its height is LoanStyle::kBoxHeight, like the figure rows.
QLineEdit* featureBox(const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFixedSize(kBoxWidth, LoanStyle::kBoxHeight);
    return box;
}

} // namespace

Tfrmmortgageadditional::Tfrmmortgageadditional(Services& services, QWidget* parent)
    : EscapeProofDialog(parent), m_services(services) {
    QVBoxLayout* layout = LoanStyle::setUpWindow(this, QStringLiteral("mortgageadditional"),
                                                 tr("Additional Loan Features"), QSize(629, 460));
    layout->addWidget(buildTopPanel());
    layout->addWidget(buildFeaturesPanel(), 1);
    layout->addWidget(buildFooter());
    // Tab runs from the offset balance to the savings deposit, then to the extra payment, then to
    // Recalculate. The boxes exist only once buildFeaturesPanel has run, so these lines must come
    // after it.
    QWidget::setTabOrder(m_edoffset, m_edoffsetsavings);
    QWidget::setTabOrder(m_edoffsetsavings, m_edamount);
    QWidget::setTabOrder(m_edamount, m_pbpayment);
    HouseStyle::frameKeyboardFocusIn(this);
    // The offset-exceeds rows start hidden. Because buildUpdatedGroup sets those labels to keep
    // their size when hidden, the rows below them do not shift.
    showOffsetLabels(false);
}

QWidget* Tfrmmortgageadditional::buildTopPanel() {
    return LoanStyle::makeIntroPanel(
        92,
        {tr("If you have a 100% Offset Account enter the current account balance. You "
            "can additionally enter a "),
         tr("Regular Savings Deposit amount that will increase the balance of the "
            "Offset Account each period."),
         QString(),
         tr("Enter an additional payment amount that will be made directly to the "
            "loan account each period."),
         QString(),
         tr("Click on the Recalculate button. You can then display the updated Loan Report.")},
        this);
}

QWidget* Tfrmmortgageadditional::buildFeaturesPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("locpanel"));
    HouseStyle::setBackground(panel, HouseStyle::kPagePanel);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);

    auto* left = new QVBoxLayout;
    left->addWidget(buildOriginalGroup(panel));
    left->addWidget(buildDatedGroup(panel));
    left->addStretch(1);
    layout->addLayout(left, 0);

    auto* right = new QVBoxLayout;
    right->setSpacing(5);
    right->addWidget(buildOffsetGroup(panel));
    right->addWidget(buildExtraGroup(panel));
    m_pbpayment = new QPushButton(tr("Recalculate"), panel);
    m_pbpayment->setObjectName(QStringLiteral("pbpayment"));
    m_pbpayment->setFont(HouseStyle::formFont(true));
    // Reached by Tab after the boxes; a click leaves the focus in the box.
    m_pbpayment->setFocusPolicy(Qt::TabFocus);
    // Making Recalculate the default button means Enter pressed in a box runs Recalculate, while
    // the focus stays where it was.
    m_pbpayment->setDefault(true);
    connect(m_pbpayment, &QPushButton::clicked, this, &Tfrmmortgageadditional::pbpaymentClick);
    right->addWidget(m_pbpayment);
    right->addWidget(buildUpdatedGroup(panel));
    right->addStretch(1);
    layout->addLayout(right, 1);
    return panel;
}

QWidget* Tfrmmortgageadditional::buildOriginalGroup(QWidget* parent) {
    QGridLayout* rows = nullptr;
    QFrame* group = LoanStyle::makeGroup(tr("Original Loan Details"), parent, rows);
    rows->setVerticalSpacing(6);
    m_lboriginalamount = LoanStyle::addFigureRow(rows, tr("Loan Amount:"),
                                                 QStringLiteral("lboriginalamount"), group);
    m_lboriginalrate = LoanStyle::addFigureRow(rows, tr("Annual Interest Rate:"),
                                               QStringLiteral("lboriginalrate"), group);
    m_lboriginalperiod = LoanStyle::addFigureRow(rows, tr("Loan Period:"),
                                                 QStringLiteral("lboriginalperiod"), group);
    m_lboriginalfrequency = LoanStyle::addFigureRow(rows, tr("Payment Frequency:"),
                                                    QStringLiteral("lboriginalfrequency"), group);
    m_lboriginalpayment = LoanStyle::addFigureRow(rows, tr("Payment Amount (P+I):"),
                                                  QStringLiteral("lboriginalpayment"), group);
    m_lboriginalinterest = LoanStyle::addFigureRow(rows, tr("Total interest:"),
                                                   QStringLiteral("lboriginalinterest"), group);
    m_lbfinaldate = LoanStyle::addFigureRow(rows, tr("Final Payment Date:"),
                                            QStringLiteral("lbfinaldate"), group);
    rows->setColumnMinimumWidth(1, 96);
    return group;
}

QWidget* Tfrmmortgageadditional::buildOffsetGroup(QWidget* parent) {
    QGridLayout* rows = nullptr;
    QFrame* group = LoanStyle::makeGroup(tr("Offset Account"), parent, rows);
    m_edoffset = featureBox(QStringLiteral("edoffset"), group);
    m_edoffsetsavings = featureBox(QStringLiteral("edoffsetsavings"), group);
    QLabel* offsetCaption = LoanStyle::makeCaption(tr("100% Offset Account Balance:"), group);
    Captions::names(offsetCaption, m_edoffset);
    rows->addWidget(offsetCaption, 0, 0);
    rows->addWidget(m_edoffset, 0, 1);
    QLabel* depositCaption = LoanStyle::makeCaption(tr("Regular Savings Deposit:"), group);
    Captions::names(depositCaption, m_edoffsetsavings);
    rows->addWidget(depositCaption, 1, 0);
    rows->addWidget(m_edoffsetsavings, 1, 1);
    // The tall brace that ties the savings deposit to the offset balance.
    auto* brace = LoanStyle::makeCaption(QStringLiteral("}"), group);
    QFont braceFont = brace->font();
    braceFont.setBold(false);
    // The brace spans grid rows 0 and 1 of column 2, so its pixel size is set to cover two box
    // heights plus 2 pixels.
    braceFont.setPixelSize(2 * LoanStyle::kBoxHeight + 2);
    brace->setFont(braceFont);
    brace->setAlignment(Qt::AlignCenter);
    // This 16-pixel width matches the spacer in buildExtraGroup, so the boxes of both groups sit
    // in the same column.
    brace->setFixedWidth(16);
    rows->addWidget(brace, 0, 2, 2, 1);
    // Column 0, the captions, takes the spare width, which pushes the boxes and the brace to the
    // right edge.
    rows->setColumnStretch(0, 1);
    return group;
}

QWidget* Tfrmmortgageadditional::buildExtraGroup(QWidget* parent) {
    QGridLayout* rows = nullptr;
    QFrame* group = LoanStyle::makeGroup(tr("Extra Payments"), parent, rows);
    m_edamount = featureBox(QStringLiteral("edamount"), group);
    QLabel* extraCaption = LoanStyle::makeCaption(tr("Additional Payment per Period:"), group);
    Captions::names(extraCaption, m_edamount);
    rows->addWidget(extraCaption, 0, 0);
    rows->addWidget(m_edamount, 0, 1);
    // The place of the brace above, so the two groups' boxes line up.
    auto* spacer = new QWidget(group);
    spacer->setFixedWidth(16);
    rows->addWidget(spacer, 0, 2);
    rows->setColumnStretch(0, 1);
    return group;
}

QWidget* Tfrmmortgageadditional::buildUpdatedGroup(QWidget* parent) {
    QGridLayout* rows = nullptr;
    QFrame* group = LoanStyle::makeGroup(tr("Updated Loan Details"), parent, rows);
    m_lbupdatedperiod = LoanStyle::addFigureRow(rows, tr("New Loan Period:"),
                                                QStringLiteral("lbupdatedperiod"), group);
    m_lbupdateddate = LoanStyle::addFigureRow(rows, tr("New Final Payment Date:"),
                                              QStringLiteral("lbupdateddate"), group);
    m_lboffsetperiod =
        LoanStyle::addFigureRow(rows, tr("Period Offset exceeds Loan:"),
                                QStringLiteral("lboffsetperiod"), group, &m_lboffsetperiodlabel);
    m_lboffsetperiodlabel->setObjectName(QStringLiteral("lboffsetperiodlabel"));
    m_lboffsetdate =
        LoanStyle::addFigureRow(rows, tr("Date Offset exceeds Loan:"),
                                QStringLiteral("lboffsetdate"), group, &m_lboffsetdatelabel);
    m_lboffsetdatelabel->setObjectName(QStringLiteral("lboffsetdatelabel"));
    m_lbupdatedinterest = LoanStyle::addFigureRow(rows, tr("Total interest:"),
                                                  QStringLiteral("lbupdatedinterest"), group);
    m_lbsavedinterest = LoanStyle::addFigureRow(rows, tr("Interest Saved:"),
                                                QStringLiteral("lbsavedinterest"), group);
    rows->setColumnStretch(1, 1);
    // Hidden captions keep their rows, so the labels below do not jump.
    for (QLabel* label :
         {m_lboffsetperiodlabel, m_lboffsetperiod, m_lboffsetdatelabel, m_lboffsetdate}) {
        QSizePolicy policy = label->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        label->setSizePolicy(policy);
    }
    return group;
}

QWidget* Tfrmmortgageadditional::buildFooter() {
    const LoanStyle::LoanFooter footer = LoanStyle::makeLoanFooter(tr("<< Back"), this);
    m_pbexit = footer.exit;
    m_pbamortise = footer.report;
    m_pbclear = footer.clear;
    connect(m_pbexit, &QPushButton::clicked, this, &Tfrmmortgageadditional::pbexitClick);
    connect(m_pbamortise, &QPushButton::clicked, this, &Tfrmmortgageadditional::pbamortiseClick);
    connect(m_pbclear, &QPushButton::clicked, this, &Tfrmmortgageadditional::pbclearClick);
    return footer.strip;
}

void Tfrmmortgageadditional::setLoan(const CalculatedLoan& loan,
                                     const std::optional<LenderSettings>& lender) {
    // Only the original-details side is filled here. The boxes and the updated labels keep
    // whatever they held before.
    m_loan = loan;
    m_lender = lender;
    const RegionalSettings& regional = m_services.regional;
    const LoanTerms& terms = loan.terms;
    m_lboriginalamount->setText(MoneyLabelFormat(terms.loanAmount, regional));
    m_lboriginalrate->setText(RateTextFormat(terms.annualRatePercent, regional));
    m_lboriginalperiod->setText(loan.period);
    m_lboriginalfrequency->setText(loan.frequency);
    m_lboriginalpayment->setText(MoneyLabelFormat(terms.payment, regional));
    // Without a whole payment the total interest would read as minus the loan.
    m_lboriginalinterest->setText(
        terms.paymentCount > 0 ? MoneyLabelFormat(terms.totalInterest, regional)
                               : QCoreApplication::translate("OffsetLoan", kNoWholePaymentsText));
    m_lbfinaldate->setText(regional.shortDate(terms.finalPaymentDate));
    // The dated group shows only for a loan that comes with lender settings. Those settings also
    // send Recalculate and the report down the lender path.
    m_datedGroup->setVisible(lender.has_value());
}

void Tfrmmortgageadditional::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        FormShow();
    }
    EscapeProofDialog::showEvent(event);
}

void Tfrmmortgageadditional::FormShow() {
    // The offset balance box, first in the tab order, takes the focus each time the program shows
    // the window.
    m_edoffset->setFocus();
}

void Tfrmmortgageadditional::pbpaymentClick() {
    // Without a loan supplied by setLoan, Recalculate does nothing.
    if (!m_loan) {
        return;
    }
    if (m_lender) {
        recalculateLender();
        return;
    }
    // The texts are passed exactly as typed. recalculateFeatures reads them with the regional
    // settings, the loan's first payment date and its days per period.
    const FeatureTexts texts{m_edoffset->text(), m_edoffsetsavings->text(), m_edamount->text()};
    const RecalculateResult result =
        recalculateFeatures(texts, m_loan->terms, m_loan->firstPaymentDate,
                            m_loan->terms.daysPerPeriod, m_services.regional);
    // After a refusal, the updated labels keep their earlier values and the report button's
    // visibility is not touched.
    if (!result.showResults()) {
        m_services.messages.error(result.message, this);
        return;
    }
    m_lbupdatedperiod->setText(result.labels.updatedPeriod);
    m_lbupdateddate->setText(result.labels.updatedDate);
    m_lboffsetperiod->setText(result.labels.offsetPeriod);
    m_lboffsetdate->setText(result.labels.offsetDate);
    m_lbupdatedinterest->setText(result.labels.updatedInterest);
    m_lbsavedinterest->setText(result.labels.savedInterest);
    // The offset-exceeds rows appear only when the result asks for them; their texts are set above
    // either way.
    showOffsetLabels(result.labels.offsetLabelsVisible);
    m_pbamortise->show();
}

void Tfrmmortgageadditional::pbclearClick() {
    // Clear empties the three boxes and all six result labels, hides the offset rows, cuts the
    // dated grid to one empty row, hides the report button and gives the focus to the
    // extra-payment box.
    for (QLineEdit* box : {m_edoffset, m_edoffsetsavings, m_edamount}) {
        box->clear();
    }
    for (QLabel* label : {m_lbupdatedperiod, m_lbupdateddate, m_lboffsetperiod, m_lboffsetdate,
                          m_lbupdatedinterest, m_lbsavedinterest}) {
        label->clear();
    }
    showOffsetLabels(false);
    // clearContents empties the cells but keeps the rows, and setRowCount(1) then drops every row
    // after the first.
    m_griddated->clearContents();
    m_griddated->setRowCount(1);
    m_pbamortise->hide();
    m_edamount->setFocus();
}

void Tfrmmortgageadditional::pbamortiseClick() {
    // The report needs both a loan and a report window set; if either is missing, nothing happens.
    if (!m_loan || m_report == nullptr) {
        return;
    }
    if (m_lender) {
        const auto settings = lenderFeatures();
        // A lender setting that lenderFeatures refuses is reported with its message, and the
        // report is not opened.
        if (!settings) {
            m_services.messages.error(settings.error().message, this);
            return;
        }
        m_report->setLenderRequest(*settings);
        m_report->exec();
        return;
    }
    // The boxes as they stand now, not the figures of the last Recalculate;
    // but only figures that Recalculate would accept, refused with its message.
    const FeatureTexts texts{m_edoffset->text(), m_edoffsetsavings->text(), m_edamount->text()};
    const LoanTerms& terms = m_loan->terms;
    const RecalculateResult check = recalculateFeatures(texts, terms, m_loan->firstPaymentDate,
                                                        terms.daysPerPeriod, m_services.regional);
    if (!check.showResults()) {
        m_services.messages.error(check.message, this);
        return;
    }
    // The schedule is built from the original terms plus the features just checked. The labels
    // shown after the last Recalculate play no part.
    m_report->setRequest(ScheduleRequest::withFeatures(terms, m_loan->firstPaymentDate,
                                                       terms.paymentsPerYear, terms.daysPerPeriod,
                                                       check.features));
    m_report->exec();
}

void Tfrmmortgageadditional::pbexitClick() {
    close();
}

// Shows or hides the two offset-exceeds rows, captions and figures together, so a caption never
// shows without its figure.
void Tfrmmortgageadditional::showOffsetLabels(bool visible) {
    for (QLabel* label :
         {m_lboffsetperiodlabel, m_lboffsetperiod, m_lboffsetdatelabel, m_lboffsetdate}) {
        label->setVisible(visible);
    }
}
