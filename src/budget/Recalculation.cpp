#include "budget/Recalculation.h"

#include "budget/YearlyAmount.h"
#include "common/MoneyDisplay.h"

#include <QHash>
#include <limits>

namespace {

Money saturatingSum(Money a, Money b) {
    if (const auto sum = a.plus(b)) {
        return *sum;
    }
    const auto limit = b.tenThousandths() < 0 ? std::numeric_limits<std::int64_t>::min()
                                              : std::numeric_limits<std::int64_t>::max();
    return Money::fromTenThousandths(limit);
}

QString invalidAmountMessage(SectionId id) {
    switch (id) {
    case SectionId::Income:
        return QStringLiteral("One or more Additional Income entries have invalid amounts");
    case SectionId::Expense:
        return QStringLiteral("One or more Expense entries have invalid amounts");
    case SectionId::LongTerm:
        return QStringLiteral("One or more Long Term entries have invalid amounts");
    case SectionId::Savings:
        break;
    }
    return QStringLiteral("One or more Saving entries have invalid amounts");
}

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

const QString kTotalsTooLarge = QStringLiteral("The yearly totals are too large to be held");

// Categories in order of first appearance; a name keeps the letter case it
// was first met with.
class Dissection {
public:
    explicit Dissection(CategoryDissection& entries) : m_entries(entries) {}

    void add(const QString& category, Money yearly) {
        float& total = m_entries[indexOf(category)].total;
        total = static_cast<float>(
            (static_cast<long double>(total) * 10000.0L + yearly.tenThousandths()) / 10000.0L);
    }

private:
    qsizetype indexOf(const QString& category) {
        // Most rows repeat a spelling already met; only a new one is case-folded.
        if (const auto seen = m_bySpelling.constFind(category); seen != m_bySpelling.constEnd()) {
            return *seen;
        }
        const QString key = category.toCaseFolded();
        auto found = m_index.constFind(key);
        if (found == m_index.constEnd()) {
            found = m_index.insert(key, m_entries.size());
            m_entries.append(DissectionEntry{category, 0.0f});
        }
        m_bySpelling.insert(category, *found);
        return *found;
    }

    CategoryDissection& m_entries;
    QHash<QString, qsizetype> m_index;
    QHash<QString, qsizetype> m_bySpelling;
};

} // namespace

Money YearlyTotals::totalIncome() const {
    return saturatingSum(wages, additionalIncome);
}

Money YearlyTotals::totalExpenses() const {
    return saturatingSum(saturatingSum(regularExpenses, longTerm), savings);
}

RecalcResult recalculate(const BudgetSheet& sheet, const BudgetDetails& details,
                         const RegionalSettings& regional) {
    RecalcResult result;
    const auto fail = [&result](RecalcStatus status, const QString& message) {
        result.status = status;
        result.message = message;
        return result;
    };

    const YearlyAmount::Result main =
        YearlyAmount::pay(details.payPerPeriod, details.payFrequency, regional);
    if (main.status != YearlyAmount::Status::Ok) {
        return fail(RecalcStatus::Error, main.error);
    }
    result.totals.wages = main.money;
    const YearlyAmount::Result withPartner = YearlyAmount::addPartnerPay(
        result.totals.wages, details.partnerPayPerPeriod, details.partnerPayFrequency, regional);
    if (withPartner.status != YearlyAmount::Status::Ok) {
        return fail(RecalcStatus::Error, withPartner.error);
    }
    result.totals.wages = withPartner.money;

    Dissection dissection(result.dissection);
    for (const SectionId id : kSections) {
        const Frequency::List list = YearlyAmount::totalsList(id);
        Money& total = sectionTotal(result.totals, id);
        for (const Row& row : sheet.section(id).rows()) {
            if (row[Column::Amount].isEmpty()) {
                continue;
            }
            const YearlyAmount::Result yearly = YearlyAmount::entry(id, row, list, regional);
            if (yearly.status == YearlyAmount::Status::InvalidAmount) {
                return fail(RecalcStatus::InvalidAmount, invalidAmountMessage(id));
            }
            if (yearly.status == YearlyAmount::Status::Error) {
                return fail(RecalcStatus::Error, yearly.error);
            }
            const auto sum = total.plus(yearly.money);
            if (!sum) {
                return fail(RecalcStatus::Error, kTotalsTooLarge);
            }
            total = *sum;
            if (id != SectionId::Income) {
                dissection.add(row[Column::Category], yearly.money);
            }
        }
    }

    const YearlyTotals& t = result.totals;
    const auto expenses = t.regularExpenses.plus(t.longTerm);
    if (!t.wages.plus(t.additionalIncome) || !expenses || !expenses->plus(t.savings)) {
        return fail(RecalcStatus::Error, kTotalsTooLarge);
    }
    return result;
}

SummaryLabels summaryLabels(const YearlyTotals& totals, const RegionalSettings& regional) {
    const auto show = [&regional](Money money) { return MoneyDisplay::format(money, 7, regional); };
    return SummaryLabels{show(totals.wages),          show(totals.additionalIncome),
                         show(totals.totalIncome()),  show(totals.regularExpenses),
                         show(totals.longTerm),       show(totals.savings),
                         show(totals.totalExpenses())};
}
