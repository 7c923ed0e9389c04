/*
 * Prints the Statement Check body with BodyLines as a series of titled sections. These are a
 * description-and-detail list, the verdict, a nine-column charges table with optional totals and
 * legend, the balances, and the explanations when there are any. Every text arrives ready-made in
 * Content.
 */
#include "reports/StatementCheckReport.h"

#include "reports/BodyLines.h"
#include "reports/ReportCanvas.h"
#include "ui/HouseStyle.h"

#include <QCoreApplication>

namespace StatementCheckReport {

namespace {

// Left edges and widths of the charges' columns, in centimetres; figures to the right.
struct ChargeColumn {
    double left;
    double width;
    CellAlign align;
};

// Each column starts where the previous one ends (1.0 + 2.15 = 3.15, and so on), so the nine span
// 1.0 to 20.0 cm, the same span as columns().
constexpr ChargeColumn kChargeColumns[] = {
    {1.0, 2.15, CellAlign::Left},   {3.15, 2.15, CellAlign::Left},  {5.3, 1.15, CellAlign::Right},
    {6.45, 2.25, CellAlign::Right}, {8.7, 2.25, CellAlign::Right},  {10.95, 2.0, CellAlign::Right},
    {12.95, 2.2, CellAlign::Right}, {15.15, 2.4, CellAlign::Right}, {17.55, 2.45, CellAlign::Left}};

} // namespace

QString title() {
    return QCoreApplication::translate("StatementCheckReport", "Statement Check");
}

ColumnSet columns() {
    return {{1.0, 7.0, CellAlign::Left,
             QCoreApplication::translate("StatementCheckReport", "Description")},
            {8.0, 12.0, CellAlign::Left,
             QCoreApplication::translate("StatementCheckReport", "Detail")}};
}

ColumnSet chargeColumns(const QStringList& headings) {
    ColumnSet set;
    for (qsizetype i = 0; i < qsizetype(std::size(kChargeColumns)); ++i) {
        const ChargeColumn& c = kChargeColumns[i];
        // value() gives an empty heading past the end of the list; headings beyond the ninth are
        // ignored.
        set.append({c.left, c.width, c.align, headings.value(i)});
    }
    return set;
}

void printBody(ReportCanvas& canvas, const Content& content) {
    BodyLines lines(canvas, columns());
    canvas.setFont(QStringLiteral("Arial"), 10);
    lines.use(columns());
    lines.nextLine();

    lines.title(QCoreApplication::translate("StatementCheckReport", "STATEMENTS AND TERMS"));
    for (const auto& [what, which] : content.facts) {
        lines.cells({what, which});
    }
    lines.nextLine();

    lines.title(QCoreApplication::translate("StatementCheckReport", "THE ANSWER"));
    lines.sentence(content.verdict);
    lines.nextLine();

    lines.title(QCoreApplication::translate("StatementCheckReport", "INTEREST CHARGES"));
    lines.beginTable(chargeColumns(content.headings));
    for (const Row& row : content.rows) {
        // Flagged rows take the shortfall shade and the rest a default QColor. The shade is set
        // before each row, so none carries over from the row before.
        canvas.setCellShade(row.flagged ? HouseStyle::kShortfall : QColor());
        lines.cells(row.cells);
    }
    // Cleared after the loop so the totals row does not take the last charge row's shade.
    canvas.setCellShade(QColor());
    if (!content.totals.isEmpty()) {
        canvas.setBold(true);
        // The totals go straight to the canvas, cell by cell in bold, and nextLine then ends their
        // row.
        for (const QString& cell : content.totals) {
            canvas.printCell(cell);
        }
        canvas.setBold(false);
        lines.nextLine();
    }
    lines.endTable();
    if (!content.legend.isEmpty()) {
        lines.sentence(content.legend);
    }
    lines.nextLine();

    lines.title(QCoreApplication::translate("StatementCheckReport", "BALANCES"));
    lines.sentence(content.balances);
    // Both the blank line and the section title are skipped when there are no explanations.
    if (!content.explanations.isEmpty()) {
        lines.nextLine();
        lines.title(
            QCoreApplication::translate("StatementCheckReport", "THE CHARGES WORTH A LOOK"));
        for (const QString& explanation : content.explanations) {
            lines.sentence(explanation);
        }
    }
}

} // namespace StatementCheckReport
