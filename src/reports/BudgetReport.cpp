/*
 * Works out and prints the Budget Summary body straight onto a ReportCanvas. The order is: the
 * main earner's yearly pay, the partner's when both their pay and frequency are filled in,
 * additional income, then the Expense, Long Term and Savings entries, the two totals and the
 * surplus. Each amount becomes a yearly Money rounded to the cent. It prints with its pay-period
 * share when the main earner has a pay frequency, and it is added with overflow checks. Any text
 * that cannot be read, or any total that cannot be held, throws ReportAbandoned and printing stops
 * there.
 */
#include "reports/BudgetReport.h"

#include "budget/BudgetDetails.h"
#include "budget/BudgetSheet.h"
#include "budget/Frequency.h"
#include "budget/YearlyAmount.h"
#include "common/MoneyDisplay.h"
#include "common/NumberText.h"
#include "reports/ReportAbandoned.h"
#include "reports/ReportCanvas.h"

#include <QCoreApplication>
#include <optional>

namespace BudgetReport {

namespace {

constexpr int kPrecision = 9;
// Category subtotal lines show at most this many characters of the category.
constexpr int kCategoryLabelWidth = 15;
constexpr int kLinesForTheEnd = 4;
const QString kArial = QStringLiteral("Arial");

QString tooLarge() {
    return QCoreApplication::translate(
        "BudgetReport", "A total of the Budget Summary Report is too large to be held");
}

// plus gives no value when the total cannot be held, and that ends the report.
Money sum(Money a, Money b) {
    const auto total = a.plus(b);
    if (!total) {
        throw ReportAbandoned{tooLarge()};
    }
    return *total;
}

Money difference(Money a, Money b) {
    std::int64_t result = 0;
    // __builtin_sub_overflow returns true when the difference does not fit in 64 bits. A result
    // below zero is still allowed.
    if (__builtin_sub_overflow(a.tenThousandths(), b.tenThousandths(), &result)) {
        throw ReportAbandoned{tooLarge()};
    }
    return Money::fromTenThousandths(result);
}

// An amount as the report prints it, to the cent: every subtotal and total
// is then the sum of the amounts printed above it.
Money checked(const YearlyAmount::Result& result) {
    if (result.status != YearlyAmount::Status::Ok) {
        throw ReportAbandoned{result.error};
    }
    return result.money.shown();
}

// "JO'S INCOME": only the letters a to z become capitals.
QString earnerTitle(const QString& firstName) {
    // An accented letter such as é keeps its case.
    QString upper = firstName;
    for (QChar& c : upper) {
        if (c >= u'a' && c <= u'z') {
            c = QChar(c.unicode() - u'a' + u'A');
        }
    }
    return QCoreApplication::translate("BudgetReport", "%1'S INCOME").arg(upper);
}

class Body {
public:
    // m_perPeriod is worked out once for the whole report, from the main earner's pay frequency
    // against the pay frequency list.
    Body(ReportCanvas& canvas, const BudgetSheet& sheet, const BudgetDetails& details,
         const RegionalSettings& regional)
        : m_canvas(canvas), m_sheet(sheet), m_details(details), m_regional(regional),
          m_perPeriod(Frequency::factor(details.payFrequency, Frequency::List::Pay)) {}

    void print();

private:
    void title(const QString& text);
    void cells(const QString& first, const QString& second, Money amount);
    void boldLine(const QString& first, const QString& second, Money amount);
    void breakIfShort();
    Money entryRun(SectionId section);

    ReportCanvas& m_canvas;
    const BudgetSheet& m_sheet;
    const BudgetDetails& m_details;
    const RegionalSettings& m_regional;
    std::optional<int> m_perPeriod; // the main earner's pay frequency factor
};

void Body::title(const QString& text) {
    m_canvas.setFont(kArial, 12);
    m_canvas.setBold(true);
    m_canvas.printCellTitle(text);
    m_canvas.setFont(kArial, 10);
}

// The fourth cell exists only when the main earner has a pay frequency.
void Body::cells(const QString& first, const QString& second, Money amount) {
    m_canvas.printCell(first);
    m_canvas.printCell(second);
    m_canvas.printCell(MoneyDisplay::format(amount, kPrecision, m_regional));
    if (m_perPeriod) {
        // The yearly amount is divided by the factor: with a factor of 12, 2,400.00 a year prints
        // 200.00.
        const long double perPeriod = amount.units() / static_cast<long double>(*m_perPeriod);
        m_canvas.printCell(MoneyDisplay::format(perPeriod, kPrecision, m_regional));
    }
}

void Body::boldLine(const QString& first, const QString& second, Money amount) {
    m_canvas.setBold(true);
    cells(first, second, amount);
    m_canvas.setBold(false);
}

void Body::breakIfShort() {
    if (m_canvas.linesLeft() < kLinesForTheEnd) {
        m_canvas.newPage();
    }
}

// A row counts as soon as its amount text is not empty, whether or not it can be read. A section
// without such a row is left out, title and all.
bool hasAmounts(const BudgetSection& section) {
    for (const Row& row : section.rows()) {
        if (!row[Column::Amount].isEmpty()) {
            return true;
        }
    }
    return false;
}

Money Body::entryRun(SectionId section) {
    Money total;
    Money subtotal;
    // This is set at the first amount row, so a section with no such row prints no subtotal.
    std::optional<QString> remembered;
    const QString totalText = QCoreApplication::translate("BudgetReport", "Total");
    for (const Row& row : m_sheet.section(section).rows()) {
        const QString& amountText = row[Column::Amount];
        if (amountText.isEmpty()) {
            continue;
        }
        // The text is checked before the row or any pending subtotal prints, so a bad amount stops
        // the report between lines.
        if (NumberText::parseMoney(amountText, m_regional).kind ==
            NumberText::MoneyTextKind::Invalid) {
            throw ReportAbandoned{NumberText::notANumberMessage(amountText)};
        }
        const QString& category = row[Column::Category];
        // Subtotals follow runs of equal categories in sheet order, so categories A, B, A print
        // three subtotals. A change of category prints the previous subtotal and a blank line
        // before the new run.
        if (remembered && category != *remembered) {
            boldLine(remembered->left(kCategoryLabelWidth), totalText, subtotal);
            m_canvas.advance(2);
            subtotal = Money();
        }
        remembered = category;
        // The report takes any of the ten frequencies, Savings included.
        const Money yearly =
            checked(YearlyAmount::entry(section, row, Frequency::List::All, m_regional));
        cells(category, row[Column::Description], yearly);
        subtotal = sum(subtotal, yearly);
        total = sum(total, yearly);
        // Only entry lines check for a page break; subtotal lines do not.
        m_canvas.advance();
        breakIfShort();
    }
    if (remembered) {
        boldLine(remembered->left(kCategoryLabelWidth), totalText, subtotal);
        m_canvas.advance();
    }
    return total;
}

void Body::print() {
    const QString totalText = QCoreApplication::translate("BudgetReport", "Total");
    m_canvas.advance();

    title(earnerTitle(m_details.firstName));
    m_canvas.advance();
    const Money mainWages =
        checked(YearlyAmount::pay(m_details.payPerPeriod, m_details.payFrequency, m_regional));
    boldLine(QString(), totalText, mainWages);
    m_canvas.advance();

    Money partnerWages;
    // Either text alone leaves the partner section out and partnerWages at its default Money.
    if (!m_details.partnerPayPerPeriod.isEmpty() && !m_details.partnerPayFrequency.isEmpty()) {
        m_canvas.advance();
        title(earnerTitle(m_details.partnerFirstName));
        m_canvas.advance();
        partnerWages = checked(YearlyAmount::pay(m_details.partnerPayPerPeriod,
                                                 m_details.partnerPayFrequency, m_regional));
        boldLine(QString(), totalText, partnerWages);
        m_canvas.advance();
    }
    const Money wages = sum(mainWages, partnerWages);

    Money additional;
    if (hasAmounts(m_sheet.section(SectionId::Income))) {
        m_canvas.advance();
        title(QCoreApplication::translate("BudgetReport", "ADDITIONAL INCOME"));
        m_canvas.advance();
        additional = entryRun(SectionId::Income);
    }
    m_canvas.advance();
    const Money income = sum(wages, additional);
    boldLine(QCoreApplication::translate("BudgetReport", "Total Income"), QString(), income);

    struct Spending {
        SectionId section;
        QString title;
    };
    // These print and add in this order, and Savings counts toward Total Expenses.
    const Spending spendings[] = {
        {SectionId::Expense, QCoreApplication::translate("BudgetReport", "EXPENSES")},
        {SectionId::LongTerm, QCoreApplication::translate("BudgetReport", "LONG TERM")},
        {SectionId::Savings, QCoreApplication::translate("BudgetReport", "Savings")}};
    Money expenses;
    for (const Spending& spending : spendings) {
        if (!hasAmounts(m_sheet.section(spending.section))) {
            continue;
        }
        m_canvas.advance(2);
        title(spending.title);
        m_canvas.advance();
        expenses = sum(expenses, entryRun(spending.section));
    }
    m_canvas.advance();
    boldLine(QCoreApplication::translate("BudgetReport", "Total Expenses"), QString(), expenses);
    breakIfShort();

    m_canvas.advance(2);
    // Income less expenses, which may be below zero.
    boldLine(QCoreApplication::translate("BudgetReport", "Budget Surplus"), QString(),
             difference(income, expenses));
    m_canvas.advance();
    breakIfShort();
}

} // namespace

QString title() {
    return QCoreApplication::translate("BudgetReport", "Budget Summary Report");
}

// The fourth heading is the main earner's pay frequency text as entered. The columns span 1.0 to
// 20.0 and are 5.0, 6.0, 4.0 and 4.0 wide.
ColumnSet columns(const BudgetDetails& details) {
    return {{1.0, 5.0, CellAlign::Left, QCoreApplication::translate("BudgetReport", "Category")},
            {6.0, 6.0, CellAlign::Left, QCoreApplication::translate("BudgetReport", "Description")},
            {12.0, 4.0, CellAlign::Right, QCoreApplication::translate("BudgetReport", "Per Annum")},
            {16.0, 4.0, CellAlign::Right, details.payFrequency}};
}

void printBody(ReportCanvas& canvas, const BudgetSheet& sheet, const BudgetDetails& details,
               const RegionalSettings& regional) {
    Body(canvas, sheet, details, regional).print();
}

} // namespace BudgetReport
