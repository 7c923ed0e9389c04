/*
 * Computes a budget's yearly totals and category dissection one row at a time. The constructor
 * turns the details' pay into wages. add() folds each row's yearly amount into its section total,
 * into a parallel total of shown amounts, into the not-counted count and, outside Income, into the
 * dissection. The first failure records its status and message and ends the recalculation, after
 * which rows are refused. result() copies the state and checks that the grand totals fit.
 * recalculate() feeds a sheet through one, letting a waiting Long Term row sit out.
 */
#include "budget/Recalculation.h"

#include "budget/YearlyAmount.h"
#include "common/MoneyDisplay.h"

#include <QCoreApplication>
#include <QHash>
#include <limits>

namespace {

Money saturatingSum(Money a, Money b) {
    if (const auto sum = a.plus(b)) {
        return *sum;
    }
    // A sum can overflow only when both operands share a sign, so b's sign gives the direction.
    // For example, the maximum plus one gives the maximum.
    const auto limit = b.tenThousandths() < 0 ? std::numeric_limits<std::int64_t>::min()
                                              : std::numeric_limits<std::int64_t>::max();
    return Money::fromTenThousandths(limit);
}

QString invalidAmountMessage(SectionId id) {
    switch (id) {
    case SectionId::Income:
        return QCoreApplication::translate(
            "Recalculation", "One or more Additional Income entries have invalid amounts");
    case SectionId::Expense:
        return QCoreApplication::translate("Recalculation",
                                           "One or more Expense entries have invalid amounts");
    case SectionId::LongTerm:
        return QCoreApplication::translate("Recalculation",
                                           "One or more Long Term entries have invalid amounts");
    case SectionId::Savings:
        break;
    }
    return QCoreApplication::translate("Recalculation",
                                       "One or more Saving entries have invalid amounts");
}

// Savings falls out of the switch so that every path returns; invalidAmountMessage does the same.
Money& sectionTotal(YearlyTotals& totals, SectionId id) {
    switch (id) {
    case SectionId::Income:
        return totals.additionalIncome;
    case SectionId::Expense:
        return totals.regularExpenses;
    case SectionId::LongTerm:
        return totals.longTerm;
    case SectionId::Savings:
        break;
    }
    return totals.savings;
}

const QString kTotalsTooLarge =
    QCoreApplication::translate("Recalculation", "The yearly totals are too large to be held");

} // namespace

Money YearlyTotals::totalIncome() const {
    // Saturates instead of failing; result() is where an overflowing grand total becomes an error.
    return saturatingSum(wages, additionalIncome);
}

Money YearlyTotals::totalExpenses() const {
    return saturatingSum(saturatingSum(regularExpenses, longTerm), savings);
}

RecalcResult recalculate(const BudgetSheet& sheet, const BudgetDetails& details,
                         const RegionalSettings& regional,
                         std::optional<RowInProgress> inProgress) {
    Recalculation recalculation(details, regional);
    for (const SectionId id : kSections) {
        const QList<Row>& rows = sheet.section(id).rows();
        for (int index = 0; index < rows.size(); ++index) {
            const Row& row = rows.at(index);
            // A row waits only when all of these hold: it is the in-progress row, it is in Long
            // Term, it has an amount, and its life span is not a non-zero whole number. An amount
            // of "500" with an empty span therefore waits instead of raising the no-life-span
            // error.
            const bool waiting = inProgress && inProgress->section == id &&
                                 inProgress->row == index && id == SectionId::LongTerm &&
                                 !row[Column::Amount].isEmpty() &&
                                 !YearlyAmount::hasUsableLifeSpan(row);
            if (waiting) {
                continue;
            }
            if (!recalculation.add(id, row)) {
                return recalculation.result();
            }
        }
    }
    return recalculation.result();
}

Recalculation::Recalculation(const BudgetDetails& details, const RegionalSettings& regional)
    : m_regional(regional) {
    const YearlyAmount::Result main =
        YearlyAmount::pay(details.payPerPeriod, details.payFrequency, regional);
    // A pay failure ends the recalculation at construction, so every later add() answers false and
    // the wages stay as they were.
    if (main.status != YearlyAmount::Status::Ok) {
        fail(RecalcStatus::Error, main.error);
        return;
    }
    m_result.totals.wages = main.money;
    const YearlyAmount::Result withPartner = YearlyAmount::addPartnerPay(
        m_result.totals.wages, details.partnerPayPerPeriod, details.partnerPayFrequency, regional);
    if (withPartner.status != YearlyAmount::Status::Ok) {
        fail(RecalcStatus::Error, withPartner.error);
        return;
    }
    m_result.totals.wages = withPartner.money;
    // Shown, each earner's wages are their own, as the report prints them.
    Money partner;
    // partner stays default-constructed without a partner frequency. The shown wages round each
    // earner's part separately and then add them, whereas the exact wages come from the combined
    // sum.
    if (!details.partnerPayFrequency.isEmpty()) {
        partner =
            YearlyAmount::pay(details.partnerPayPerPeriod, details.partnerPayFrequency, regional)
                .money;
    }
    m_result.shown.wages = saturatingSum(main.money.shown(), partner.shown());
}

bool Recalculation::add(SectionId section, const Row& row) {
    if (m_ended) {
        return false;
    }
    // A row without an amount changes nothing and is not counted as not-counted either.
    if (row[Column::Amount].isEmpty()) {
        return true;
    }
    const YearlyAmount::Result yearly =
        YearlyAmount::entry(section, row, YearlyAmount::totalsList(section), m_regional);
    if (yearly.status == YearlyAmount::Status::InvalidAmount) {
        fail(RecalcStatus::InvalidAmount, invalidAmountMessage(section));
        return false;
    }
    if (yearly.status == YearlyAmount::Status::Error) {
        fail(RecalcStatus::Error, yearly.error);
        return false;
    }
    Money& total = sectionTotal(m_result.totals, section);
    const auto sum = total.plus(yearly.money);
    // An overflowing exact total ends the recalculation with an error, whereas the shown total
    // below only saturates.
    if (!sum) {
        fail(RecalcStatus::Error, kTotalsTooLarge);
        return false;
    }
    total = *sum;
    Money& shown = sectionTotal(m_result.shown, section);
    shown = saturatingSum(shown, yearly.money.shown());
    // A row whose How Often gives no factor was still added, as zero, and is counted here.
    if (YearlyAmount::notCounted(section, row)) {
        ++m_result.notCounted;
    }
    if (section != SectionId::Income) {
        addToDissection(row[Column::Category], yearly.money);
    }
    return true;
}

RecalcResult Recalculation::result() const {
    // Working on a copy lets callers ask for a result midway while rows keep being added.
    RecalcResult result = m_result;
    const YearlyTotals& t = result.totals;
    const auto expenses = t.regularExpenses.plus(t.longTerm);
    // Only while nothing has failed: a grand total that would overflow marks the copy as Error,
    // and the section totals are left in it as they are.
    if (!m_ended &&
        (!t.wages.plus(t.additionalIncome) || !expenses || !expenses->plus(t.savings))) {
        result.status = RecalcStatus::Error;
        result.message = kTotalsTooLarge;
    }
    return result;
}

// Runs at most once, because both the constructor and add() stop at the first failure.
void Recalculation::fail(RecalcStatus status, const QString& message) {
    m_result.status = status;
    m_result.message = message;
    m_ended = true;
}

void Recalculation::addToDissection(const QString& category, Money yearly) {
    // Most rows repeat a spelling already met; only a new one is case-folded.
    auto index = m_bySpelling.constFind(category);
    if (index == m_bySpelling.constEnd()) {
        const QString key = category.toCaseFolded();
        auto found = m_byFoldedName.constFind(key);
        if (found == m_byFoldedName.constEnd()) {
            found = m_byFoldedName.insert(key, m_result.dissection.size());
            // The first spelling names the entry, so "Food" and then "FOOD" both add to "Food".
            m_result.dissection.append(DissectionEntry{category, 0.0f});
        }
        index = m_bySpelling.insert(category, *found);
    }
    float& total = m_result.dissection[*index].total;
    // The float total is widened, taken to ten-thousandths, added to and narrowed again. A total
    // of 12.5 plus 12345 ten-thousandths gives (125000 + 12345) / 10000 = 13.7345 before
    // narrowing.
    total = static_cast<float>(
        (static_cast<long double>(total) * 10000.0L + yearly.tenThousandths()) / 10000.0L);
}

SummaryLabels summaryLabels(const YearlyTotals& totals, const RegionalSettings& regional) {
    // Each label formats one of the given totals with precision 7; the two grand totals come from
    // the saturating sums.
    const auto show = [&regional](Money money) { return MoneyDisplay::format(money, 7, regional); };
    return SummaryLabels{show(totals.wages),          show(totals.additionalIncome),
                         show(totals.totalIncome()),  show(totals.regularExpenses),
                         show(totals.longTerm),       show(totals.savings),
                         show(totals.totalExpenses())};
}
