#pragma once

#include "reports/ReportColumn.h"

#include <QString>
#include <QStringList>

class ReportCanvas;

// The lines of a report body under the page frame: titles, rows of cells,
// sentences wrapped across the page and tables whose headings come again on
// each new page. A new page starts while fewer lines are left than the end
// of the report needs.
class BodyLines {
public:
    // `columns` is the report's own column set, in force when the body starts.
    BodyLines(ReportCanvas& canvas, ColumnSet columns);

    ReportCanvas& canvas() { return m_canvas; }
    const ColumnSet& columns() const { return m_columns; }

    // A title in 12-point bold over the first cell, then the next line.
    void title(const QString& text);
    // Each text into the next cell of the columns in force, then the next line.
    void cells(const QStringList& texts);
    // Across the page, wrapped at spaces into as many lines as it needs; the
    // report's columns are in force again after it.
    void sentence(const QString& text);
    // The columns of a table put in force and their headings printed, in
    // bold, here and on each new page until the table ends.
    void beginTable(const ColumnSet& columns);
    void endTable();
    // Puts a column set in force for the rows that follow.
    void use(const ColumnSet& columns);
    // Down a line, onto a new page when this one is nearly full.
    void nextLine();

private:
    void headings();

    ReportCanvas& m_canvas;
    const ColumnSet m_columns;
    ColumnSet m_inUse;
    bool m_inTable = false;
};
