// What the wizard window's pages and charts show. The entry pages show their
// section in a plain table and the Summary page and the income chart are
// empty areas; the entry grids and the charts take these places.
#include "wizard/HouseStyle.h"
#include "wizard/SectionTableModel.h"
#include "wizard/Tfrmmain.h"

#include <QTableView>
#include <QVBoxLayout>

QWidget* Tfrmmain::createIncomeChart() {
    auto* chart = new QWidget;
    chart->setObjectName(QStringLiteral("incomechart"));
    HouseStyle::setBackground(chart, QColor(255, 255, 210));
    return chart;
}

QWidget* Tfrmmain::createSectionPage(SectionId id, const QString& pageName) {
    auto* page = new QWidget;
    page->setObjectName(pageName);
    HouseStyle::setBackground(page, HouseStyle::pagePanel);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* model = new SectionTableModel(m_sheet.section(id), this);
    m_models[static_cast<std::size_t>(id)] = model;
    auto* grid = new QTableView(page);
    grid->setObjectName(sectionInfo(id).gridName);
    grid->setModel(model);
    layout->addWidget(grid);
    return page;
}

QWidget* Tfrmmain::createSummaryPage() {
    auto* page = new QWidget;
    HouseStyle::setBackground(page, HouseStyle::pagePanel);
    return page;
}

void Tfrmmain::showTotals(const RecalcResult& result) {
    m_shownResult = result;
}

void Tfrmmain::showNameLine(const QString& /*line*/) {}

void Tfrmmain::sheetReloaded() {
    for (SectionTableModel* model : m_models) {
        model->reload();
    }
}

void Tfrmmain::revealSummaryLine(SectionId /*id*/) {}
