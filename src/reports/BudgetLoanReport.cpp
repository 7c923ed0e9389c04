#include "reports/BudgetLoanReport.h"

#include "common/MoneyDisplay.h"
#include "loan/AffordabilityTexts.h"
#include "loan/LoanFormats.h"
#include "reports/ReportCanvas.h"
#include "ui/HouseStyle.h"

#include <QStringList>
#include <algorithm>

namespace BudgetLoanReport {

namespace {

const QString kArial = QStringLiteral("Arial");
constexpr double kLeft = 1.0;
constexpr double kRight = 20.0;
constexpr double kSwatchWidth = 0.8;
// A break leaves room for the end of the report on the page.
constexpr int kLinesForTheEnd = 4;

ColumnSet rateColumns() {
    const RateMovementTable::Row headings = RateMovementTable::headers();
    return {{1.0, 4.0, CellAlign::Left, headings[0]},
            {5.0, 5.0, CellAlign::Right, headings[1]},
            {10.0, 5.0, CellAlign::Right, headings[2]},
            {15.0, 5.0, CellAlign::Right, headings[3]}};
}

const ColumnSet& sentenceColumn() {
    static const ColumnSet column{{kLeft, kRight - kLeft, CellAlign::Left, QString()}};
    return column;
}

class Body {
public:
    Body(ReportCanvas& canvas, const Content& content, const RegionalSettings& regional)
        : m_canvas(canvas), m_content(content), m_regional(regional) {}

    void print();

private:
    void title(const QString& text);
    void figure(const QString& description, const QString& value);
    void sentence(const QString& text);
    void rateTable();
    void legend();
    // Down a line, onto a new page when this one is nearly full.
    void nextLine();
    void use(const ColumnSet& columns);

    ReportCanvas& m_canvas;
    const Content& m_content;
    const RegionalSettings& m_regional;
    ColumnSet m_inUse = columns();
    bool m_inTable = false;
};

void Body::use(const ColumnSet& columns) {
    m_inUse = columns;
    m_canvas.setColumns(columns);
}

void Body::nextLine() {
    m_canvas.advance();
    if (m_canvas.linesLeft() >= kLinesForTheEnd) {
        return;
    }
    m_canvas.newPage();
    m_canvas.setColumns(m_inUse);
    if (m_inTable) {
        m_canvas.setBold(true);
        m_canvas.printHeadings();
        m_canvas.setBold(false);
        m_canvas.advance();
    }
}

void Body::title(const QString& text) {
    m_canvas.setFont(kArial, 12);
    m_canvas.setBold(true);
    m_canvas.printCellTitle(text);
    m_canvas.setFont(kArial, 10);
    nextLine();
}

void Body::figure(const QString& description, const QString& value) {
    m_canvas.printCell(description);
    m_canvas.printCell(value);
    nextLine();
}

// Across the page, wrapped at spaces into as many lines as it needs.
void Body::sentence(const QString& text) {
    use(sentenceColumn());
    const double width = kRight - kLeft - 2 * ReportCanvas::kCellInset;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && m_canvas.textWidth(longer) > width) {
            m_canvas.printCell(line);
            nextLine();
            line = word;
        } else {
            line = longer;
        }
    }
    m_canvas.printCell(line);
    nextLine();
    use(columns());
}

void Body::rateTable() {
    const RateMovementTable& table = m_content.rateTable;
    use(rateColumns());
    m_canvas.setBold(true);
    m_canvas.printHeadings();
    m_canvas.setBold(false);
    m_inTable = true;
    nextLine();
    for (int row = 1; row < RateMovementTable::rowCount; ++row) {
        const auto& movement = table.movements[static_cast<size_t>(row)];
        if (!movement) {
            continue;
        }
        if (m_content.uncoveredRows.contains(row)) {
            m_canvas.setCellShade(HouseStyle::shortfall);
        }
        // In the report's one money form, as the figures above it.
        for (const QString& cell :
             RateMovementTable::texts(*movement, MoneyDisplay::allDigits, m_regional)) {
            m_canvas.printCell(cell);
        }
        m_canvas.setCellShade(QColor());
        nextLine();
    }
    m_inTable = false;
    if (!table.note.isEmpty()) {
        sentence(table.note);
    }
}

void Body::legend() {
    const auto& movements = m_content.rateTable.movements;
    if (std::none_of(movements.begin(), movements.end(),
                     [](const auto& m) { return m.has_value(); })) {
        return;
    }
    if (m_content.uncoveredRows.isEmpty()) {
        sentence(QStringLiteral("Your budget covers every new payment in the table."));
        return;
    }
    use({{kLeft, kSwatchWidth, CellAlign::Left, QString()},
         {kLeft + kSwatchWidth, kRight - kLeft - kSwatchWidth, CellAlign::Left, QString()}});
    m_canvas.setCellShade(HouseStyle::shortfall);
    m_canvas.printCell(QString());
    m_canvas.setCellShade(QColor());
    m_canvas.printCell(QStringLiteral("Shaded rows: new payments your budget does not cover"));
    nextLine();
    use(columns());
}

void Body::print() {
    const Affordability::Figures& f = m_content.figures;
    m_canvas.setFont(kArial, 10);
    use(columns());
    nextLine();

    title(QStringLiteral("THIS LOAN"));
    figure(QStringLiteral("Loan Amount"), m_content.amount);
    figure(QStringLiteral("Annual Interest Rate"), m_content.rate);
    figure(QStringLiteral("Loan Period"), m_content.period);
    figure(QStringLiteral("Payment Frequency"), m_content.frequency);
    figure(QStringLiteral("Payment Amount (P+I)"), m_content.payment);
    nextLine();

    title(QStringLiteral("YOUR BUDGET"));
    figure(QStringLiteral("Surplus per Year"),
           Affordability::moneyText(f.surplusPerYear, m_regional));
    figure(QStringLiteral("Surplus per Payment"),
           Affordability::moneyText(f.surplusPerPayment, m_regional));
    figure(QStringLiteral("My budget already includes this loan's repayments"),
           m_content.includesLoan ? QStringLiteral("Yes") : QStringLiteral("No"));
    figure(QStringLiteral("Available per Payment"),
           Affordability::centsText(f.capacityCents, m_regional));
    sentence(Affordability::carryText(f, m_regional));
    nextLine();

    title(QStringLiteral("BORROWING POWER"));
    figure(QStringLiteral("At today's rate, %1")
               .arg(RateTextFormat(m_content.annualRatePercent, m_regional)),
           Affordability::borrowingText(f.borrowingAtRate, m_regional));
    figure(QStringLiteral("Buffer on the Rate"),
           QStringLiteral("%1 percentage points")
               .arg(MoneyDisplay::plain(f.bufferPoints, 5, 3, m_regional)));
    figure(QStringLiteral("At the buffered rate, %1")
               .arg(RateTextFormat(f.bufferedRatePercent, m_regional)),
           Affordability::borrowingText(f.borrowingAtBufferedRate, m_regional));
    nextLine();

    title(QStringLiteral("RATE RISES"));
    sentence(Affordability::toleranceText(f, m_regional));
    nextLine();

    title(QStringLiteral("LOAN REPAYMENTS AFTER INTEREST RATE MOVEMENTS"));
    rateTable();
    legend();
}

} // namespace

QString title() {
    return QStringLiteral("Budget and Loan");
}

ColumnSet columns() {
    return {{1.0, 13.0, CellAlign::Left, QStringLiteral("Description")},
            {14.0, 6.0, CellAlign::Right, QStringLiteral("Figure")}};
}

void printBody(ReportCanvas& canvas, const Content& content, const RegionalSettings& regional) {
    Body(canvas, content, regional).print();
}

} // namespace BudgetLoanReport
