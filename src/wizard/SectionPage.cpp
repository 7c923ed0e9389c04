/*
 * Builds a page that shows one budget section's entry grid filling the page, with no margins, on
 * the house page-panel background.
 */
#include "wizard/SectionPage.h"

#include "ui/HouseStyle.h"
#include "wizard/grids/EntryGrid.h"

#include <QVBoxLayout>

SectionPage::SectionPage(BudgetSection& section, const QString& pageName, QWidget* parent)
    : QWidget(parent) {
    setObjectName(pageName);
    HouseStyle::setBackground(this, HouseStyle::kPagePanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grid = new EntryGrid(section, this);
    layout->addWidget(m_grid);
}
