/*
 * Prints the Budget and Loan body through BodyLines as Description and Figure rows. Five titled
 * sections take ready-made label texts from Affordability::labels, and the rate movement table and
 * its legend follow. The table shades the rows listed in uncoveredRows and clears the shade after
 * each one. The legend either says the budget covers every payment or shows a shaded swatch beside
 * its meaning. Each section ends with an empty line.
 */
#include "reports/BudgetLoanReport.h"

#include "common/MoneyDisplay.h"
#include "loan/AffordabilityTexts.h"
#include "reports/BodyLines.h"
#include "reports/ReportCanvas.h"
#include "ui/HouseStyle.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace BudgetLoanReport {

namespace {

const QString kArial = QStringLiteral("Arial");
constexpr double kLeft = 1.0;
constexpr double kRight = 20.0;
constexpr double kSwatchWidth = 0.8;

// Four columns across 1.0 to 20.0, the first 4.0 wide and the others 5.0, headed by the table's
// own first four headers.
ColumnSet rateColumns() {
    const RateMovementTable::Row headings = RateMovementTable::headers();
    return {{1.0, 4.0, CellAlign::Left, headings[0]},
            {5.0, 5.0, CellAlign::Right, headings[1]},
            {10.0, 5.0, CellAlign::Right, headings[2]},
            {15.0, 5.0, CellAlign::Right, headings[3]}};
}

class Body {
public:
    // BodyLines starts with columns(), the set its sentence() returns to.
    Body(ReportCanvas& canvas, const Content& content, const RegionalSettings& regional)
        : m_lines(canvas, columns()), m_canvas(canvas), m_content(content), m_regional(regional) {}

    void print();

private:
    void figure(const QString& description, const QString& value) {
        m_lines.cells({description, value});
    }
    void rateTable();
    void legend();

    BodyLines m_lines;
    ReportCanvas& m_canvas;
    const Content& m_content;
    const RegionalSettings& m_regional;
};

void Body::rateTable() {
    const RateMovementTable& table = m_content.loan.rateTable;
    m_lines.beginTable(rateColumns());
    // Row 0 never prints. Rows 1 up to kRowCount - 1 print only when they hold a movement, and
    // they keep their numbers for the uncoveredRows lookup.
    for (int row = 1; row < RateMovementTable::kRowCount; ++row) {
        const auto& movement = table.movements[static_cast<size_t>(row)];
        if (!movement) {
            continue;
        }
        if (m_content.uncoveredRows.contains(row)) {
            m_canvas.setCellShade(HouseStyle::kShortfall);
        }
        // In the report's one money form, as the figures above it.
        for (const QString& cell :
             RateMovementTable::texts(*movement, MoneyDisplay::kAllDigits, m_regional)) {
            m_canvas.printCell(cell);
        }
        // The shade is cleared before nextLine, so headings printed again on a new page, and the
        // rows after them, take no shade.
        m_canvas.setCellShade(QColor());
        m_lines.nextLine();
    }
    // The table ends before the note, so a page break inside the wrapped note prints no table
    // headings.
    m_lines.endTable();
    if (!table.note.isEmpty()) {
        m_lines.sentence(table.note);
    }
}

void Body::legend() {
    const auto& movements = m_content.loan.rateTable.movements;
    // No movement anywhere, row 0 included, means no legend at all.
    if (std::none_of(movements.begin(), movements.end(),
                     [](const auto& m) { return m.has_value(); })) {
        return;
    }
    if (m_content.uncoveredRows.isEmpty()) {
        m_lines.sentence(QCoreApplication::translate(
            "BudgetLoanReport", "Your budget covers every new payment in the table."));
        return;
    }
    // A swatch 0.8 wide at the left edge, then the text from 1.8 across to 20.0.
    m_lines.use(
        {{kLeft, kSwatchWidth, CellAlign::Left, QString()},
         {kLeft + kSwatchWidth, kRight - kLeft - kSwatchWidth, CellAlign::Left, QString()}});
    m_canvas.setCellShade(HouseStyle::kShortfall);
    // The empty shaded cell is the swatch itself.
    m_canvas.printCell(QString());
    m_canvas.setCellShade(QColor());
    m_canvas.printCell(QCoreApplication::translate(
        "BudgetLoanReport", "Shaded rows: new payments your budget does not cover"));
    m_lines.nextLine();
    m_lines.use(columns());
}

void Body::print() {
    const Affordability::Labels l =
        Affordability::labels(m_content.loan, m_content.figures, m_regional);
    m_canvas.setFont(kArial, 10);
    // The report's columns are put in force, then one line down before the first title.
    m_lines.use(columns());
    m_lines.nextLine();

    m_lines.title(QCoreApplication::translate("BudgetLoanReport", "THIS LOAN"));
    figure(QCoreApplication::translate("BudgetLoanReport", "Loan Amount"), l.amount);
    figure(QCoreApplication::translate("BudgetLoanReport", "Annual Interest Rate"), l.rate);
    figure(QCoreApplication::translate("BudgetLoanReport", "Loan Period"), l.period);
    figure(QCoreApplication::translate("BudgetLoanReport", "Payment Frequency"), l.frequency);
    figure(QCoreApplication::translate("BudgetLoanReport", "Payment Amount (P+I)"), l.payment);
    m_lines.nextLine();

    m_lines.title(QCoreApplication::translate("BudgetLoanReport", "YOUR BUDGET"));
    figure(QCoreApplication::translate("BudgetLoanReport", "Surplus per Year"), l.surplusPerYear);
    figure(QCoreApplication::translate("BudgetLoanReport", "Surplus per Payment"),
           l.surplusPerPayment);
    // includesLoan is shown as Yes or No as given, not worked out here.
    figure(QCoreApplication::translate("BudgetLoanReport",
                                       "My budget already includes this loan's repayments"),
           m_content.includesLoan ? QCoreApplication::translate("BudgetLoanReport", "Yes")
                                  : QCoreApplication::translate("BudgetLoanReport", "No"));
    figure(QCoreApplication::translate("BudgetLoanReport", "Available per Payment"), l.capacity);
    m_lines.sentence(l.carry);
    m_lines.nextLine();

    m_lines.title(QCoreApplication::translate("BudgetLoanReport", "BORROWING POWER"));
    figure(l.rateCaption, l.borrowingAtRate);
    figure(QCoreApplication::translate("BudgetLoanReport", "Buffer on the Rate"), l.buffer);
    figure(l.bufferedCaption, l.borrowingAtBufferedRate);
    m_lines.nextLine();

    m_lines.title(QCoreApplication::translate("BudgetLoanReport", "RATE RISES"));
    m_lines.sentence(l.tolerance);
    m_lines.nextLine();

    m_lines.title(QCoreApplication::translate("BudgetLoanReport",
                                              "LOAN REPAYMENTS AFTER INTEREST RATE MOVEMENTS"));
    rateTable();
    legend();
}

} // namespace

QString title() {
    return QCoreApplication::translate("BudgetLoanReport", "Budget and Loan");
}

ColumnSet columns() {
    return {
        {1.0, 13.0, CellAlign::Left,
         QCoreApplication::translate("BudgetLoanReport", "Description")},
        {14.0, 6.0, CellAlign::Right, QCoreApplication::translate("BudgetLoanReport", "Figure")}};
}

// A Body lives only for this one call.
void printBody(ReportCanvas& canvas, const Content& content, const RegionalSettings& regional) {
    Body(canvas, content, regional).print();
}

} // namespace BudgetLoanReport
