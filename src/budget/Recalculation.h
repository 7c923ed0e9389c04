#pragma once

#include "budget/BudgetDetails.h"
#include "budget/BudgetSheet.h"
#include "common/Money.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

class RegionalSettings;

struct YearlyTotals {
    Money wages;
    Money additionalIncome;
    Money regularExpenses;
    Money longTerm;
    Money savings;

    // A sum beyond the range of Money saturates; recalculate() reports it as
    // an error before anyone sees such a total.
    Money totalIncome() const;
    Money totalExpenses() const;
};

// Expense, Long Term and Savings totals by category, in order of first
// appearance; names compared without regard to letter case. No limit on the
// number of categories.
struct DissectionEntry {
    QString category;
    float total; // currency units
};
using CategoryDissection = QList<DissectionEntry>;

enum class RecalcStatus {
    Complete,
    InvalidAmount, // message: the section's text for an amount that is not money text
    Error          // message: a pay text or life span that cannot be read, a life span of 0,
                   // or a figure too large to hold
};

struct RecalcResult {
    RecalcStatus status = RecalcStatus::Complete;
    QString message;
    YearlyTotals totals;           // as they stood when the recalculation ended
    CategoryDissection dissection; // likewise
    int notCounted = 0;            // entries with an amount whose How Often gives no factor
    // The same totals made of amounts as they are shown, each to the cent:
    // the wages of each earner, each entry's yearly amount. What the
    // Summary and the report show adds up to the cent.
    YearlyTotals shown;
};

// The row the user is still filling in: a Long Term row there whose life span
// is not yet usable waits, counting nothing, instead of stopping the totals.
struct RowInProgress {
    SectionId section;
    int row; // 0-based entry row
};

RecalcResult recalculate(const BudgetSheet& sheet, const BudgetDetails& details,
                         const RegionalSettings& regional,
                         std::optional<RowInProgress> inProgress = std::nullopt);

// recalculate() a row at a time, for rows that are not kept in a sheet. The
// rows go in section by section in the order of kSections, each section's in
// its own order.
class Recalculation {
public:
    Recalculation(const BudgetDetails& details, const RegionalSettings& regional);

    // Takes one row; false once the recalculation has ended, the row then not taken.
    bool add(SectionId section, const Row& row);
    // What recalculate() gives for the rows added so far.
    RecalcResult result() const;

private:
    void fail(RecalcStatus status, const QString& message);
    // Categories in order of first appearance; a name keeps the letter case it
    // was first met with.
    void addToDissection(const QString& category, Money yearly);

    const RegionalSettings& m_regional;
    RecalcResult m_result;
    bool m_ended = false;
    QHash<QString, qsizetype> m_byFoldedName;
    QHash<QString, qsizetype> m_bySpelling;
};

// The seven Summary labels, money display with precision 7; pass the
// result's shown totals, so each total is the sum of the figures above it.
struct SummaryLabels {
    QString wages;
    QString additional;
    QString income;
    QString regulars;
    QString longTerm;
    QString savings;
    QString expenses;
};

SummaryLabels summaryLabels(const YearlyTotals& totals, const RegionalSettings& regional);
