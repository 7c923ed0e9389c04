/*
 * Keeps an independent copy of the budget a user means, for the wizard's own state to be checked
 * against. Every edit, whether typed, chosen or accepted from Partner's Details, goes through
 * push, which drops any redo tail, applies the step to the sheet or details and records it. A
 * choice merges with the previous choice on the same cell within one visit. Undo and redo move
 * m_index through that list and, as the program does, show the changed page and make the changed
 * cell current. Page flow keeps its own order, in which Summary moves once, and figures()
 * recomputes the Summary totals from the rows in ten-thousandths of a dollar.
 */
#include "BudgetModel.h"

#include <QLocale>
#include <cmath>
#include <cstdint>

namespace {

// Order before Summary moves: it sits at position 3, between RegularExpenses and LongTerm, until
// next() moves it behind Savings.
constexpr std::array<WizardPage, 7> kFirstOrder = {
    WizardPage::BasicDetails, WizardPage::AdditionalIncome, WizardPage::RegularExpenses,
    WizardPage::Summary,      WizardPage::LongTerm,         WizardPage::Savings,
    WizardPage::NextStep};

// Frequency names, in the same order as kFactors, so a name's index there is also its factor's
// index.
const QStringList kAll = {"Weekly",    "Fortnightly", "4 Weekly",  "Monthly",  "2 Monthly",
                          "3 Monthly", "4 Monthly",   "6 Monthly", "Annually", "This Time Only"};
// The first four entries of kAll, so the same index into kFactors serves both lists.
const QStringList kPay = {"Weekly", "Fortnightly", "4 Weekly", "Monthly"};
// Times per year for each name; "This Time Only" counts once, like "Annually".
const int kFactors[] = {52, 26, 13, 12, 6, 4, 3, 2, 1, 1};

// The file keeps these many characters of a cell, by column.
constexpr int kKeptWidth[] = {15, 60, 12, 15};

// An exact, case-sensitive lookup, so "Fortnight" or an empty text gives nullopt. Otherwise it
// returns the factor, for example "Monthly" gives 12. With payOnly, "Annually" is not found.
std::optional<int> factor(const QString& name, bool payOnly) {
    const QStringList& names = payOnly ? kPay : kAll;
    const int at = static_cast<int>(names.indexOf(name));
    return at < 0 ? std::nullopt : std::optional<int>(kFactors[at]);
}

// Ten-thousandths, the way a yearly amount is held: an entry's amount in
// single precision, a pay in extended, times its factor, rounded half to even.
std::int64_t scaled(long double value) {
    // With the default rounding mode, nearbyint rounds half to even. Example: 35.50 Monthly gives
    // 35.5 × 12 = 426, held as 4,260,000.
    return static_cast<std::int64_t>(std::nearbyint(value * 10000.0L));
}

// Ten-thousandths to the cent, half away from zero, as a figure is shown.
std::int64_t toCent(std::int64_t tenThousandths) {
    // Example: 1,234,550 (123.4550 dollars) plus 50, divided by 100, gives 12,346 cents. The
    // negative value is rounded on its magnitude, so it goes to -12,346 and the rounding stays
    // symmetric.
    const std::int64_t cents =
        tenThousandths >= 0 ? (tenThousandths + 50) / 100 : -((-tenThousandths + 50) / 100);
    // Returned in ten-thousandths again, so sums of rounded amounts stay in the same unit as
    // unrounded ones.
    return cents * 100;
}

// The division truncates, which loses nothing for the sums figures() passes in, because every one
// of them is built from toCent values.
QString money(std::int64_t tenThousandths) {
    const std::int64_t cents = tenThousandths / 100;
    // Australian English groups thousands with commas: 123,456,700 gives 1,234,567 cents and is
    // shown as "$12,345.67".
    const QLocale australian(QLocale::English, QLocale::Australia);
    const QString digits =
        australian.toString(static_cast<double>(std::llabs(cents)) / 100.0, 'f', 2);
    return (cents < 0 ? QStringLiteral("-$") : QStringLiteral("$")) + digits;
}

} // namespace

// Only BasicDetails starts revealed; the other flags are value-initialised to false until next()
// reaches their pages.
BudgetModel::BudgetModel(const BudgetSheet& sheet, const BudgetDetails& details)
    : m_sheet(sheet), m_details(details), m_order(kFirstOrder) {
    m_revealed[static_cast<std::size_t>(WizardPage::BasicDetails)] = true;
}

// Category lists are fixed per section. A LongTerm HowOften cell has no list, Savings offers pay
// frequencies only, and the other sections offer every frequency. Any other column has no picker.
QStringList BudgetModel::choices(SectionId section, int column) {
    if (column == Column::Category) {
        // The test catalogue's personal categories.
        return section == SectionId::Income ? QStringList{"Family", "Other Income"}
                                            : QStringList{"Food", "Housing"};
    }
    if (column == Column::HowOften) {
        return section == SectionId::LongTerm  ? QStringList()
               : section == SectionId::Savings ? kPay
                                               : kAll;
    }
    return {};
}

// The text is truncated to the column's width before matching. In an Expense HowOften cell, "3
// monthly" becomes "3 Monthly", while "Fortnight" is kept as typed. In a Savings cell, "annually"
// stays lower-case, since it is not one of that column's choices.
QString BudgetModel::kept(SectionId section, int column, const QString& typed) {
    const QString cut = typed.left(kKeptWidth[column]);
    for (const QString& choice : choices(section, column)) {
        if (choice.compare(cut, Qt::CaseInsensitive) == 0) {
            return choice;
        }
    }
    return cut;
}

// Raising m_visit ends the current visit, so a choice made after a new selection never merges into
// one made before it.
void BudgetModel::select(const Cell& cell) {
    m_current[static_cast<std::size_t>(cell.section)] = cell;
    m_focusedGrid = cell.section;
    ++m_visit;
}

// A text that is kept the same as the cell's present value adds no step, so undo never lands on an
// edit that changed nothing.
void BudgetModel::type(const Cell& cell, const QString& text) {
    const QString before = m_sheet.section(cell.section).cell(cell.row, cell.column);
    const QString after = kept(cell.section, cell.column, text);
    if (before != after) {
        push({.cell = cell, .before = before, .after = after});
    }
}

// A chosen name is taken as spelt in the list, without passing it through kept(). The step carries
// the current visit so a later choice in the same visit can merge with it.
void BudgetModel::choose(const Cell& cell, const QString& choice) {
    const QString before = m_sheet.section(cell.section).cell(cell.row, cell.column);
    if (before != choice) {
        push({.cell = cell, .before = before, .after = choice, .choiceVisit = m_visit});
    }
}

void BudgetModel::acceptPartner(const BudgetDetails& details) {
    if (!(details == m_details)) {
        push({.details = true, .detailsBefore = m_details, .detailsAfter = details});
    }
}

// Truncating to m_index drops every undone step, so redo is lost once a new edit is made. The step
// is applied before any merge decision.
void BudgetModel::push(Step step) {
    m_steps.resize(m_index);
    apply(step, true);
    // A choice merges only into a cell step that is also a choice, from the same visit, on the
    // same cell. The merged step keeps its earliest before value. Example: a cell holds Housing,
    // and Food then Housing are chosen in one visit. The merged step goes Housing to Housing, so
    // it is removed and the history is as if nothing was chosen.
    if (step.choiceVisit >= 0 && !m_steps.isEmpty()) {
        Step& top = m_steps.last();
        if (!top.details && top.choiceVisit == step.choiceVisit && top.cell == step.cell) {
            top.after = step.after;
            if (top.after == top.before) {
                m_steps.removeLast();
                m_index = static_cast<int>(m_steps.size());
            }
            // When a step is merged in place, m_index already equals the list size because of the
            // resize above.
            return;
        }
    }
    m_steps.append(step);
    m_index = static_cast<int>(m_steps.size());
}

// With after true the step's new value is written, otherwise its old one. A details step replaces
// all the details at once.
void BudgetModel::apply(const Step& step, bool after) {
    if (step.details) {
        m_details = after ? step.detailsAfter : step.detailsBefore;
        return;
    }
    m_sheet.section(step.cell.section)
        .setCell(step.cell.row, step.cell.column, after ? step.after : step.before);
}

bool BudgetModel::undo() {
    if (m_index == 0) {
        return false;
    }
    // A new visit starts, so a choice made after undo becomes its own step rather than merging
    // with the one undone.
    ++m_visit;
    const Step& step = m_steps.at(--m_index);
    apply(step, false);
    if (step.details) {
        m_page = WizardPage::BasicDetails;
        m_focusedGrid.reset();
    } else {
        // A cell step brings the page with that grid to the front and makes the cell current.
        // Through select() this also focuses the grid and raises m_visit again.
        m_page = pageOf(step.cell.section);
        select(step.cell);
    }
    return true;
}

bool BudgetModel::redo() {
    // m_index equal to the list size means nothing is left to redo. This is also true when the
    // history is empty.
    if (m_index == m_steps.size()) {
        return false;
    }
    ++m_visit;
    const Step& step = m_steps.at(m_index++);
    apply(step, true);
    if (step.details) {
        m_page = WizardPage::BasicDetails;
        m_focusedGrid.reset();
    } else {
        m_page = pageOf(step.cell.section);
        select(step.cell);
    }
    return true;
}

WizardPage BudgetModel::pageOf(SectionId section) {
    switch (section) {
    case SectionId::Income:
        return WizardPage::AdditionalIncome;
    case SectionId::Expense:
        return WizardPage::RegularExpenses;
    case SectionId::LongTerm:
        return WizardPage::LongTerm;
    case SectionId::Savings:
        // Savings falls through to the return after the switch.
        break;
    }
    return WizardPage::Savings;
}

bool BudgetModel::revealed(WizardPage page) const {
    return m_revealed[static_cast<std::size_t>(page)];
}

// m_order is always a permutation of the seven pages, so every page is found at a position from 0
// to 6.
int BudgetModel::positionOf(WizardPage page) const {
    return static_cast<int>(std::find(m_order.begin(), m_order.end(), page) - m_order.begin());
}

WizardPage BudgetModel::pageAt(int position) const {
    return m_order[static_cast<std::size_t>(position)];
}

// The caller must not call this on the last page, because pageAt(at + 1) would then read past
// m_order.
void BudgetModel::next() {
    const int at = positionOf(m_page);
    m_focusedGrid.reset();
    // This branch is taken only the first time Savings is left by Next while Summary is still at
    // position 3. The rotation turns Summary, LongTerm, Savings into LongTerm, Savings, Summary.
    // After that Summary sits at position 5, it is reached as the next page from Savings, and this
    // branch no longer applies.
    if (m_page == WizardPage::Savings && positionOf(WizardPage::Summary) == 3) {
        std::rotate(m_order.begin() + 3, m_order.begin() + 4, m_order.begin() + 6);
        m_page = WizardPage::Summary;
        return;
    }
    m_page = pageAt(at + 1);
    // The page is revealed only when Next reaches it, which is what lets its tab be clicked.
    m_revealed[static_cast<std::size_t>(m_page)] = true;
}

void BudgetModel::previous() {
    const int at = positionOf(m_page);
    m_focusedGrid.reset();
    // On the first page Previous changes nothing, but the grid focus is still cleared.
    if (at > 0) {
        m_page = pageAt(at - 1);
    }
}

void BudgetModel::showTab(WizardPage page) {
    // Clicking the tab of the page already shown keeps the keys going to its grid.
    if (page != m_page) {
        m_focusedGrid.reset();
    }
    m_page = page;
}

std::optional<BudgetModel::Cell> BudgetModel::current(SectionId section) const {
    return m_current[static_cast<std::size_t>(section)];
}

BudgetModel::Figures BudgetModel::figures() const {
    // Each figure is made of amounts as the user sees them, each to the cent.
    std::int64_t wages = 0;
    // An empty pay adds nothing. A non-numeric one converts to 0. A frequency outside the pay list
    // adds nothing either. With the saved details, 2000 Monthly plus 500 Weekly gives 24,000 +
    // 26,000, so $50,000.00.
    if (const auto f = factor(m_details.payFrequency, true);
        f && !m_details.payPerPeriod.isEmpty()) {
        wages += toCent(scaled(m_details.payPerPeriod.toDouble() * static_cast<long double>(*f)));
    }
    if (const auto f = factor(m_details.partnerPayFrequency, true);
        f && !m_details.partnerPayPerPeriod.isEmpty()) {
        wages +=
            toCent(scaled(m_details.partnerPayPerPeriod.toDouble() * static_cast<long double>(*f)));
    }
    std::array<std::int64_t, 4> sections{};
    for (const SectionId id : kSections) {
        for (const Row& row : m_sheet.section(id).rows()) {
            if (row[Column::Amount].isEmpty()) {
                continue;
            }
            // The amount is narrowed to single precision before being widened, so it carries the
            // same float rounding as an entry's amount.
            const long double amount = static_cast<float>(row[Column::Amount].toDouble());
            std::int64_t yearly = 0;
            // For a long-term row the amount is divided by its HowOften number and rounded half to
            // even to whole dollars. Example: 70 over 3 gives 23.33, which is held as 230,000.
            if (id == SectionId::LongTerm) {
                yearly = static_cast<std::int64_t>(
                             std::nearbyint(amount / row[Column::HowOften].toInt())) *
                         10000;
            } else if (const auto f = factor(row[Column::HowOften], id == SectionId::Savings)) {
                yearly = scaled(amount * *f);
            }
            // Each row is rounded to the cent before it is added, so a total equals the sum of the
            // figures as they are shown.
            sections[static_cast<std::size_t>(id)] += toCent(yearly);
        }
    }
    // The binding names follow the SectionId values 0 to 3, the same indexes the sections array
    // was filled by.
    const auto [income, expense, longTerm, savings] = sections;
    // Income is wages plus additional income, and expenses are regulars plus long term plus
    // savings. Both totals are added before formatting, so they inherit the per-row rounding.
    return {money(wages),
            money(income),
            money(wages + income),
            money(expense),
            money(longTerm),
            money(savings),
            money(expense + longTerm + savings)};
}
