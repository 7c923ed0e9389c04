#pragma once

#include <QWidget>

class BudgetSection;
class EntryGrid;

// A wizard page that is one section's entry grid, edge to edge.
class SectionPage : public QWidget {
    Q_OBJECT
public:
    SectionPage(BudgetSection& section, const QString& pageName, QWidget* parent = nullptr);

    EntryGrid* grid() const { return m_grid; }

private:
    EntryGrid* m_grid;
};
