/*
 * Prints body lines on a ReportCanvas, and nextLine is the one place that moves down and breaks
 * the page. m_inUse remembers the column set in force so it can be put back on a new page.
 * m_inTable says whether headings print again there. sentence borrows one full-width column and
 * then restores the report's own set.
 */
#include "reports/BodyLines.h"

#include "reports/ReportCanvas.h"

namespace {

const QString kBodyFont = QStringLiteral("Arial");
constexpr double kBodyLeft = 1.0;
constexpr double kBodyRight = 20.0;
// A break leaves room for the end of the report on the page.
constexpr int kBodyEndLines = 4;

} // namespace

// m_inUse is copied from m_columns after the move, which works because m_columns is declared
// first.
BodyLines::BodyLines(ReportCanvas& canvas, ColumnSet columns)
    : m_canvas(canvas), m_columns(std::move(columns)), m_inUse(m_columns) {}

void BodyLines::use(const ColumnSet& columns) {
    m_inUse = columns;
    m_canvas.setColumns(columns);
}

void BodyLines::headings() {
    m_canvas.setBold(true);
    m_canvas.printHeadings();
    m_canvas.setBold(false);
}

void BodyLines::nextLine() {
    m_canvas.advance();
    if (m_canvas.linesLeft() >= kBodyEndLines) {
        return;
    }
    m_canvas.newPage();
    m_canvas.setColumns(m_inUse);
    // Headings come back only inside a table, followed by a line down to the first row.
    if (m_inTable) {
        headings();
        m_canvas.advance();
    }
}

void BodyLines::title(const QString& text) {
    m_canvas.setFont(kBodyFont, 12);
    m_canvas.setBold(true);
    m_canvas.printCellTitle(text);
    m_canvas.setFont(kBodyFont, 10);
    nextLine();
}

void BodyLines::cells(const QStringList& texts) {
    for (const QString& text : texts) {
        m_canvas.printCell(text);
    }
    nextLine();
}

void BodyLines::sentence(const QString& text) {
    use({{kBodyLeft, kBodyRight - kBodyLeft, CellAlign::Left, QString()}});
    const double width = kBodyRight - kBodyLeft - 2 * ReportCanvas::kCellInset;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // A word wider than the whole line is still printed alone, because a break needs a
        // non-empty line first.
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
    use(m_columns);
}

void BodyLines::beginTable(const ColumnSet& columns) {
    use(columns);
    headings();
    m_inTable = true;
    nextLine();
}

void BodyLines::endTable() {
    m_inTable = false;
}
