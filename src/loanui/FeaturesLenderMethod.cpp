// The Additional Loan Features window under the lender's method: the offset,
// the regular deposit and extra repayment, and lump sums and one-off deposits
// by date, worked out by the lender's schedule.
#include "common/Services.h"
#include "common/TypedDate.h"
#include "loan/lender/LenderNumbers.h"
#include "loan/lender/LenderSchedule.h"
#include "loan/lender/LenderTexts.h"
#include "loanui/DatedTable.h"
#include "loanui/LoanStyle.h"
#include "loanui/Tfrmmortgageadditional.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Rows of the dated grid shown before it scrolls.
constexpr int kDatedRows = 4;

// A box or cell read as cents; blank is none.
Result<std::int64_t> centsOf(const QString& text, const QString& what,
                             const RegionalSettings& regional) {
    // Blank or all blanks reads as zero cents, so an empty box means no amount rather than an
    // error.
    if (text.trimmed().isEmpty()) {
        return std::int64_t(0);
    }
    const LenderNumbers::Read read = LenderNumbers::readCents(text, regional);
    if (!read.value) {
        // The message names what was read, for example "The offset balance: " followed by the
        // reader's error and a full stop.
        return Result<std::int64_t>::failure(QStringLiteral("%1: %2.").arg(what, read.error));
    }
    return *read.value;
}

} // namespace

// The group is built hidden and kept in `m_datedGroup`, so it appears only when other code shows
// it.
QWidget* Tfrmmortgageadditional::buildDatedGroup(QWidget* parent) {
    QGridLayout* rows = nullptr;
    QFrame* group = LoanStyle::makeGroup(
        QCoreApplication::translate("FeaturesLenderMethod", "Lump Sums and Deposits"), parent,
        rows);
    m_griddated = DatedTable::make(QStringLiteral("griddated"),
                                   {QCoreApplication::translate("FeaturesLenderMethod", "Date"),
                                    QCoreApplication::translate("FeaturesLenderMethod", "Lump Sum"),
                                    QCoreApplication::translate("FeaturesLenderMethod", "Deposit")},
                                   kDatedRows, group);
    m_griddated->setAccessibleName(QCoreApplication::translate(
        "FeaturesLenderMethod", "Lump sums and offset deposits by date"));
    m_griddated->setToolTip(QCoreApplication::translate(
        "FeaturesLenderMethod", "A lump sum paid off the loan, or a deposit into the "
                                "offset account, on the date given"));
    rows->addWidget(m_griddated, 0, 0);
    m_datedGroup = group;
    group->hide();
    return group;
}

Result<LenderSettings, LenderRefusal> Tfrmmortgageadditional::lenderFeatures() const {
    using Read = Result<LenderSettings, LenderRefusal>;
    const RegionalSettings& regional = m_services.regional;
    // The features are laid over a copy of the loan's lender settings, which leaves `*m_lender` as
    // the base that `recalculateLender` compares against.
    LenderSettings s = *m_lender;
    const auto offset = centsOf(
        m_edoffset->text(),
        QCoreApplication::translate("FeaturesLenderMethod", "The offset balance"), regional);
    // The boxes are read in turn: offset, deposit, extra. The first that fails ends the reading,
    // and its box is the control given for the focus.
    if (!offset) {
        return Read::failure({offset.error(), m_edoffset});
    }
    const auto deposit = centsOf(
        m_edoffsetsavings->text(),
        QCoreApplication::translate("FeaturesLenderMethod", "The savings deposit"), regional);
    if (!deposit) {
        return Read::failure({deposit.error(), m_edoffsetsavings});
    }
    const auto extra = centsOf(
        m_edamount->text(),
        QCoreApplication::translate("FeaturesLenderMethod", "The additional payment"), regional);
    if (!extra) {
        return Read::failure({extra.error(), m_edamount});
    }
    s.offset = *offset;
    // The regular deposit is paired with the loan's own repayment frequency.
    s.deposit = {*deposit, s.frequency};
    s.extra = *extra;
    // Blank rows are skipped. Any other row needs a readable date, while both of its amounts may
    // be blank.
    for (int row = 0; row < m_griddated->rowCount(); ++row) {
        if (DatedTable::isBlankRow(m_griddated, row)) {
            continue;
        }
        // The number counts filled rows only, so blank rows between entries do not shift it.
        const QString where = QCoreApplication::translate("FeaturesLenderMethod", "Entry %1")
                                  .arg(DatedTable::entryNumber(m_griddated, row));
        const QString dateText = DatedTable::cell(m_griddated, row, 0);
        const TypedDateRead date = readTypedDate(dateText, regional);
        if (!date.date) {
            // A missing date gets its own request; a date that is there but unreadable gets the
            // reader's reason after the entry's name.
            return Read::failure(
                {dateText.isEmpty()
                     ? QCoreApplication::translate("FeaturesLenderMethod", "%1: enter its date.")
                           .arg(where)
                     : QStringLiteral("%1: %2").arg(where, date.problem),
                 m_griddated});
        }
        // Both amounts are read before the check. When both fail, the lump sum's error is the one
        // reported.
        const auto lump = centsOf(DatedTable::cell(m_griddated, row, 1), where, regional);
        const auto oneOff = centsOf(DatedTable::cell(m_griddated, row, 2), where, regional);
        if (!lump || !oneOff) {
            return Read::failure({lump ? oneOff.error() : lump.error(), m_griddated});
        }
        // An amount of zero or less adds nothing, so a row with only a date is accepted and has no
        // effect.
        if (*lump > 0) {
            s.lumpSums.push_back({*date.date, *lump});
        }
        if (*oneOff > 0) {
            s.deposits.push_back({*date.date, *oneOff});
        }
    }
    return s;
}

void Tfrmmortgageadditional::recalculateLender() {
    const RegionalSettings& regional = m_services.regional;
    const auto settings = lenderFeatures();
    // On a refusal, the message is shown and the control named in it, if any, takes the focus, so
    // the user lands where the fault is.
    if (!settings) {
        m_services.messages.error(settings.error().message, this);
        if (settings.error().at != nullptr) {
            settings.error().at->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    // Two schedules: with the features and without them. The interest saved is their difference;
    // for example, 150,000.00 without and 120,000.00 with shows 30,000.00 saved.
    const LenderResult with = computeLenderSchedule(*settings);
    const LenderResult without = computeLenderSchedule(*m_lender);
    if (!with.ok() || !without.ok()) {
        // When a schedule fails, its message is shown; the one with the features is checked first.
        m_services.messages.error(with.ok() ? without.message : with.message, this);
        return;
    }
    // The labels are filled only after both schedules succeed, so a failure leaves the earlier
    // figures on show.
    m_lbupdatedperiod->setText(QCoreApplication::translate("FeaturesLenderMethod", "%1 repayments")
                                   .arg(with.repaymentCount));
    m_lbupdateddate->setText(regional.shortDate(with.payoffDate));
    m_lbupdatedinterest->setText(LenderTexts::money(with.totalInterest, regional));
    m_lbsavedinterest->setText(
        LenderTexts::money(without.totalInterest - with.totalInterest, regional));
    showOffsetLabels(false);
    m_pbamortise->show();
}
