// What the wizard window's pages and charts show: the entry grids with their
// pickers, the Summary page, and the two pies.
#include "charts/PieChartView.h"
#include "common/Services.h"
#include "ui/HouseStyle.h"
#include "wizard/Tfrmmain.h"
#include "wizard/WizardBand.h"
#include "wizard/grids/EntryGrid.h"
#include "wizard/summary/SummaryPanel.h"

#include <QVBoxLayout>

// Each section page holds one margin-free grid over its sheet section. The grid is stored in
// m_grids under the section id's value, which is where sheetReloaded finds it.
QWidget* Tfrmmain::createSectionPage(SectionId id, const QString& pageName) {
    auto* page = new QWidget;
    page->setObjectName(pageName);
    HouseStyle::setBackground(page, HouseStyle::pagePanel);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new EntryGrid(m_sheet.section(id), page);
    m_grids[static_cast<std::size_t>(id)] = grid;
    // Every cell the user makes current brings the totals and charts up to date.
    connect(grid, &EntryGrid::cellSelected, this, [this] { runRecalculation(); });
    layout->addWidget(grid);
    return page;
}

QWidget* Tfrmmain::createSummaryPage() {
    m_summary = new SummaryPanel(m_services.regional);
    return m_summary;
}

QWidget* Tfrmmain::summaryChart() const {
    return m_summary->chart();
}

// The result is kept, and the same totals go both to the summary labels and to the band; the
// dissection becomes the chart's slices.
void Tfrmmain::showTotals(const RecalcResult& result) {
    m_shownResult = result;
    m_summary->showTotals(summaryLabels(result.totals, m_services.regional));
    m_band->showTotals(result.totals);
    m_summary->chart()->setSlices(PieSlices::summarySlices(result.dissection));
}

// The band and the summary chart are given the same name line.
void Tfrmmain::showNameLine(const QString& line) {
    m_band->setNameLine(line);
    m_summary->chart()->setNameLine(line);
}

// Each grid gets its section's categories before it reloads its rows.
void Tfrmmain::sheetReloaded() {
    for (SectionId id : kSections) {
        EntryGrid* grid = m_grids[static_cast<std::size_t>(id)];
        grid->setCategories(m_categories.forSection(id));
        grid->reload();
    }
}

// Only LongTerm and Savings have a summary line to reveal; any other section leaves the summary
// unchanged.
void Tfrmmain::revealSummaryLine(SectionId id) {
    if (id == SectionId::LongTerm) {
        m_summary->showLongTermLine();
    } else if (id == SectionId::Savings) {
        m_summary->showSavingsLine();
    }
}
