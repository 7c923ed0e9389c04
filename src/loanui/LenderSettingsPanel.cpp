/*
 * Builds the lender's settings panel from three groups (settings, rate timeline, summary) and
 * reads it back into `LenderSettings`. The constructor sets the settlement date to today without
 * signals, then calls `setFrequency`, which fills in the default first repayment. `m_firstFollows`
 * ties the first repayment to the settlement: `followSettlement` rewrites it while the flag holds,
 * and the first-repayment handler sets the flag again each time that date changes. Every user
 * change of a control emits `changed`. `read` stops at the first unreadable rate-timeline row with
 * a `LenderRefusal`; `controlOf` maps a schedule's issue back to a control, and `showSummary`
 * fills the figures.
 */
#include "loanui/LenderSettingsPanel.h"

#include "common/TypedDate.h"
#include "loan/lender/LenderCalendar.h"
#include "loan/lender/LenderNumbers.h"
#include "loanui/DateBox.h"
#include "loanui/DatedTable.h"
#include "loanui/LoanStyle.h"
#include "ui/Captions.h"
#include "ui/WheelGuard.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The rate grid shows 3 rows before it scrolls. The repayment mode lives in column 2, which both
// the delegate and `read` use.
constexpr int kRateRows = 3;
constexpr int kModeColumn = 2;

// The cells hold the words as shown, in the user's language.
QString recalculatedWord() {
    // Both words are compared with cell text in `read` and the delegate, so the translated word
    // written into a cell and the one it is compared with must be the same text.
    return QCoreApplication::translate("LenderSettingsPanel", "recalculated");
}

QString keptWord() {
    return QCoreApplication::translate("LenderSettingsPanel", "kept");
}

// Each call adds a new row below the existing ones, with the caption in column 0 and the control
// in column 1; the order of calls is the order on screen.
void addRow(QGridLayout* rows, const QString& captionText, QWidget* control, QWidget* parent) {
    QLabel* caption = LoanStyle::makeCaption(captionText, parent);
    Captions::names(caption, control);
    const int r = rows->rowCount();
    rows->addWidget(caption, r, 0);
    rows->addWidget(control, r, 1);
}

// The repayment column of the rate timeline: a list of the two choices; a
// change typed without one keeps the rule of a rate change, "recalculated".
class ModeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        // Index 0 is "recalculated" and index 1 is "kept"; `setEditorData` relies on this order.
        auto* list = new QComboBox(parent);
        list->addItems({recalculatedWord(), keptWord()});
        list->setAccessibleName(
            QCoreApplication::translate("LenderSettingsPanel", "Repayment after the rate change"));
        return list;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // Any cell text other than the kept word, an empty cell included, selects "recalculated".
        static_cast<QComboBox*>(editor)->setCurrentIndex(index.data().toString() == keptWord() ? 1
                                                                                               : 0);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        // The cell stores the shown word, not the index, and `read` compares that word.
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }

protected:
    // Only the painted text changes. An empty mode cell in a row with a date shows "recalculated"
    // while the model stays empty, and `read` reaches the same mode because any text other than
    // the kept word is Recalculate.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QModelIndex date = index.siblingAtColumn(0);
        if (option->text.isEmpty() && !date.data().toString().trimmed().isEmpty()) {
            option->text = recalculatedWord();
        }
    }
};

} // namespace

LenderSettingsPanel::LenderSettingsPanel(const RegionalSettings& regional, QDate today,
                                         QWidget* parent)
    : QWidget(parent), m_regional(regional) {
    setObjectName(QStringLiteral("lenderpanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(buildSettings());
    layout->addWidget(buildRateTimeline());
    layout->addWidget(buildSummary());
    layout->addStretch(1);
    {
        // The blocker keeps this first date from reaching the `dateChanged` handler, so building
        // the panel emits no `changed`. The blocker ends with the braces.
        const QSignalBlocker quiet(m_settlement);
        m_settlement->setDate(today);
    }
    // `m_frequency` starts as Monthly, so this disables the method list and sets the first
    // repayment to its default for the settlement date.
    setFrequency(m_frequency);
}

QWidget* LenderSettingsPanel::buildSettings() {
    QGridLayout* rows = nullptr;
    QFrame* group = LoanStyle::makeGroup(
        QCoreApplication::translate("LenderSettingsPanel", "Lender's Settings"), this, rows);
    rows->setVerticalSpacing(3);
    // Each date box passes a refused typed date on as `dateRefused`, together with the box, so the
    // receiver knows which box to focus.
    const auto dateBox = [&](const QString& name) {
        auto* box = new DateBox(m_regional, group);
        box->setObjectName(name);
        box->setFixedHeight(LoanStyle::kBoxHeight);
        connect(box, &DateBox::typedDateRefused, this,
                [this, box](const QString& message) { emit dateRefused(message, box); });
        return box;
    };
    m_settlement = dateBox(QStringLiteral("settlementdate"));
    m_firstRepayment = dateBox(QStringLiteral("firstrepaymentdate"));
    m_firstRepayment->setToolTip(QCoreApplication::translate(
        "LenderSettingsPanel",
        "One repayment period after settlement unless you set another date"));
    // `read` casts each list's current index straight to its enum, so the items must stay in the
    // order of those values. The same holds for the lists below.
    m_dayCount = LoanStyle::makeChoiceList(
        QStringLiteral("cbdaycount"),
        {QCoreApplication::translate("LenderSettingsPanel", "365 days"),
         QCoreApplication::translate("LenderSettingsPanel", "actual: 366 in a leap year")},
        group);
    m_charge = LoanStyle::makeChoiceList(
        QStringLiteral("cbcharge"),
        {QCoreApplication::translate("LenderSettingsPanel", "on the last day of each month"),
         QCoreApplication::translate("LenderSettingsPanel", "on the loan's monthly anniversary")},
        group);
    m_rounding = LoanStyle::makeChoiceList(
        QStringLiteral("cbrounding"),
        {QCoreApplication::translate("LenderSettingsPanel", "up to the cent"),
         QCoreApplication::translate("LenderSettingsPanel", "up to the dollar"),
         QCoreApplication::translate("LenderSettingsPanel", "to the nearest cent")},
        group);
    m_method = LoanStyle::makeChoiceList(
        QStringLiteral("cbrepaymethod"),
        {QCoreApplication::translate("LenderSettingsPanel", "monthly split"),
         QCoreApplication::translate("LenderSettingsPanel", "monthly \u00d7 12/26 or 12/52"),
         QCoreApplication::translate("LenderSettingsPanel", "true weekly/fortnightly")},
        group);
    m_method->setToolTip(QCoreApplication::translate(
        "LenderSettingsPanel", "How a weekly or fortnightly repayment follows from the "
                               "monthly one"));
    // The interest-only years run from 0 up to `LenderLimits::kMaxInterestOnlyYears`.
    m_interestOnly = new QSpinBox(group);
    m_interestOnly->setObjectName(QStringLiteral("spininterestonly"));
    m_interestOnly->setRange(0, LenderLimits::kMaxInterestOnlyYears);
    m_interestOnly->setSuffix(QCoreApplication::translate("LenderSettingsPanel", " years"));
    m_interestOnly->setFixedHeight(LoanStyle::kBoxHeight);

    addRow(rows, QCoreApplication::translate("LenderSettingsPanel", "Settlement Date:"),
           m_settlement, group);
    addRow(rows, QCoreApplication::translate("LenderSettingsPanel", "First Repayment:"),
           m_firstRepayment, group);
    addRow(rows, QCoreApplication::translate("LenderSettingsPanel", "Day Count:"), m_dayCount,
           group);
    addRow(rows, QCoreApplication::translate("LenderSettingsPanel", "Interest Charged:"), m_charge,
           group);
    addRow(rows, QCoreApplication::translate("LenderSettingsPanel", "Rounding:"), m_rounding,
           group);
    addRow(rows, QCoreApplication::translate("LenderSettingsPanel", "Weekly/Fortnightly:"),
           m_method, group);
    addRow(rows, QCoreApplication::translate("LenderSettingsPanel", "Interest Only:"),
           m_interestOnly, group);
    rows->setColumnStretch(1, 1);

    // A new settlement first moves the first repayment if it still follows. That move is made
    // under a signal blocker, so the first-repayment handler does not run and the flag stays set.
    connect(m_settlement, &QDateEdit::dateChanged, this, [this] {
        followSettlement();
        emit changed();
    });
    // Any other date the user gives clears `m_firstFollows`, so later settlement changes leave it
    // alone. With no frequency, the flag is always cleared.
    connect(m_firstRepayment, &QDateEdit::dateChanged, this, [this] {
        // Set back to the default, it follows the settlement again.
        m_firstFollows =
            m_frequency && m_firstRepayment->date() == LenderCalendar::defaultFirstRepayment(
                                                           m_settlement->date(), *m_frequency);
        emit changed();
    });
    // The four lists and the spin box emit `changed` directly, with nothing else to update.
    for (QComboBox* list : {m_dayCount, m_charge, m_rounding, m_method}) {
        connect(list, &QComboBox::currentIndexChanged, this, &LenderSettingsPanel::changed);
    }
    connect(m_interestOnly, &QSpinBox::valueChanged, this, &LenderSettingsPanel::changed);
    return group;
}

QWidget* LenderSettingsPanel::buildRateTimeline() {
    QGridLayout* rows = nullptr;
    QFrame* group = LoanStyle::makeGroup(
        QCoreApplication::translate("LenderSettingsPanel", "Rate Timeline"), this, rows);
    m_rates = DatedTable::make(QStringLiteral("gridratechanges"),
                               {QCoreApplication::translate("LenderSettingsPanel", "Date"),
                                QCoreApplication::translate("LenderSettingsPanel", "New Rate (%)"),
                                QCoreApplication::translate("LenderSettingsPanel", "Repayment")},
                               kRateRows, group);
    // The delegate's parent is the grid, which deletes it.
    m_rates->setItemDelegateForColumn(kModeColumn, new ModeDelegate(m_rates));
    m_rates->setAccessibleName(QCoreApplication::translate("LenderSettingsPanel", "Rate timeline"));
    m_rates->setToolTip(QCoreApplication::translate(
        "LenderSettingsPanel", "Each change of the rate: its date, the new rate, and "
                               "whether the repayment is recalculated or kept"));
    // `itemChanged` fires for typed cells and for the mode list's `setModelData` alike, so each
    // emits `changed`.
    connect(m_rates, &QTableWidget::itemChanged, this, &LenderSettingsPanel::changed);
    rows->addWidget(m_rates, 0, 0);
    return group;
}

QWidget* LenderSettingsPanel::buildSummary() {
    QGridLayout* rows = nullptr;
    QFrame* group = LoanStyle::makeGroup(
        QCoreApplication::translate("LenderSettingsPanel", "Lender's Schedule"), this, rows);
    rows->setVerticalSpacing(2);
    m_repayment = LoanStyle::addFigureRow(
        rows, QCoreApplication::translate("LenderSettingsPanel", "Scheduled Repayment:"),
        QStringLiteral("lblenderrepayment"), group);
    m_payoff = LoanStyle::addFigureRow(
        rows, QCoreApplication::translate("LenderSettingsPanel", "Payoff Date:"),
        QStringLiteral("lblenderpayoff"), group);
    m_count = LoanStyle::addFigureRow(
        rows, QCoreApplication::translate("LenderSettingsPanel", "Repayments:"),
        QStringLiteral("lblendercount"), group);
    m_interest = LoanStyle::addFigureRow(
        rows, QCoreApplication::translate("LenderSettingsPanel", "Total interest:"),
        QStringLiteral("lblenderinterest"), group);
    m_interestDifference = LoanStyle::addFigureRow(
        rows, QCoreApplication::translate("LenderSettingsPanel", "Interest vs Described:"),
        QStringLiteral("lbinterestdifference"), group);
    m_payoffDifference = LoanStyle::addFigureRow(
        rows, QCoreApplication::translate("LenderSettingsPanel", "Payoff vs Described:"),
        QStringLiteral("lbpayoffdifference"), group);
    m_warning = LoanStyle::makeValueLabel(QStringLiteral("lblenderwarning"), group);
    m_warning->setWordWrap(true);
    HouseStyle::setTextColour(m_warning, LoanStyle::kArrow);
    // The warning takes a whole row across both columns, below the figures, and wraps long text.
    rows->addWidget(m_warning, rows->rowCount(), 0, 1, 2);
    rows->setColumnStretch(1, 1);
    return group;
}

void LenderSettingsPanel::setFrequency(std::optional<LenderFrequency> frequency) {
    m_frequency = frequency;
    // The method list is on for any frequency other than Monthly and off when there is none.
    m_method->setEnabled(frequency && *frequency != LenderFrequency::Monthly);
    followSettlement();
}

void LenderSettingsPanel::followSettlement() {
    // Nothing to do once the user has set a date of their own, or when there is no frequency to
    // count a period from.
    if (!m_firstFollows || !m_frequency) {
        return;
    }
    // The signal is blocked so the first-repayment handler does not run: `m_firstFollows` is not
    // recomputed, and no second `changed` is emitted.
    const QSignalBlocker quiet(m_firstRepayment);
    m_firstRepayment->setDate(
        LenderCalendar::defaultFirstRepayment(m_settlement->date(), *m_frequency));
}

Result<LenderSettings, LenderRefusal> LenderSettingsPanel::read(LenderSettings loan) const {
    using Read = Result<LenderSettings, LenderRefusal>;
    // Only the panel's own fields of `loan` are overwritten; the amount, rate, years and frequency
    // passed in stay as they are.
    loan.settlement = m_settlement->date();
    loan.firstRepayment = m_firstRepayment->date();
    loan.dayCount = static_cast<DayCount>(m_dayCount->currentIndex());
    loan.chargeDay = static_cast<ChargeDay>(m_charge->currentIndex());
    loan.rounding = static_cast<RepaymentRounding>(m_rounding->currentIndex());
    loan.method = static_cast<RepaymentMethod>(m_method->currentIndex());
    loan.interestOnlyYears = m_interestOnly->value();
    // The rate changes in `loan` are replaced by the grid's rows, not added to.
    loan.rateChanges.clear();
    for (int row = 0; row < m_rates->rowCount(); ++row) {
        if (DatedTable::isBlankRow(m_rates, row)) {
            continue;
        }
        // The number counts filled rows only, as in the Additional Loan Features grid.
        const QString where = QCoreApplication::translate("LenderSettingsPanel", "Rate change %1")
                                  .arg(DatedTable::entryNumber(m_rates, row));
        const QString dateText = DatedTable::cell(m_rates, row, 0);
        const TypedDateRead date = readTypedDate(dateText, m_regional);
        if (!date.date) {
            return Read::failure(
                {dateText.isEmpty()
                     ? QCoreApplication::translate("LenderSettingsPanel",
                                                   "%1: enter the date of the change.")
                           .arg(where)
                     : QStringLiteral("%1: %2").arg(where, date.problem),
                 m_rates});
        }
        // An empty rate gets its own request; an unreadable one gets the reader's error after the
        // row's name.
        const QString rateText = DatedTable::cell(m_rates, row, 1);
        const LenderNumbers::Read rate = LenderNumbers::readRate(rateText, m_regional);
        if (!rate.value) {
            return Read::failure(
                {rateText.isEmpty()
                     ? QCoreApplication::translate("LenderSettingsPanel", "%1: enter the new rate.")
                           .arg(where)
                     : QStringLiteral("%1: %2.").arg(where, rate.error),
                 m_rates});
        }
        // The trimmed cell must equal the kept word exactly; anything else, an empty cell
        // included, is Recalculate.
        const RateChangeMode mode = DatedTable::cell(m_rates, row, kModeColumn) == keptWord()
                                        ? RateChangeMode::Keep
                                        : RateChangeMode::Recalculate;
        // The rate read is narrowed to 32 bits for the rate change.
        loan.rateChanges.push_back({*date.date, static_cast<std::int32_t>(*rate.value), mode});
    }
    return loan;
}

QWidget* LenderSettingsPanel::controlOf(const LenderIssue& issue) const {
    switch (issue.field) {
    case LenderField::Settlement:
        return m_settlement;
    case LenderField::FirstRepayment:
        return m_firstRepayment;
    case LenderField::InterestOnly:
        return m_interestOnly;
    case LenderField::RateChange:
        return m_rates;
    // Issues about fields this panel has no control for give no control.
    default:
        return nullptr;
    }
}

void LenderSettingsPanel::showSummary(const LenderTexts::Summary& summary) {
    m_repayment->setText(summary.repayment);
    m_payoff->setText(summary.payoffDate);
    m_count->setText(summary.repaymentCount);
    m_interest->setText(summary.totalInterest);
    m_interestDifference->setText(summary.interestDifference);
    m_payoffDifference->setText(summary.payoffDifference);
    m_warning->setText(summary.warning);
}

void LenderSettingsPanel::clearSummary() {
    // A default Summary blanks all seven labels, the warning included.
    showSummary({});
}

QList<QWidget*> LenderSettingsPanel::controls() const {
    // The order matches the order of the rows on screen: the date boxes, the lists, the years,
    // then the rate grid.
    return {m_settlement, m_firstRepayment, m_dayCount,     m_charge,
            m_rounding,   m_method,         m_interestOnly, m_rates};
}
