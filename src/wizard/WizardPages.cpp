#include "wizard/WizardPages.h"

#include "budget/Catalogue.h"
#include "budget/Recalculation.h"
#include "charts/PieChartView.h"
#include "ui/HouseStyle.h"
#include "wizard/BasicDetailsPage.h"
#include "wizard/NextStepPage.h"
#include "wizard/SectionPage.h"
#include "wizard/WizardLayout.h"
#include "wizard/grids/EntryGrid.h"
#include "wizard/grids/GridLook.h"
#include "wizard/grids/SectionModel.h"
#include "wizard/summary/SummaryPanel.h"
#include "wizard/undo/BudgetDocument.h"
#include "wizard/undo/CellStep.h"

#include <QProxyStyle>
#include <QSignalBlocker>
#include <QTabBar>
#include <algorithm>

namespace {

// Tabs a little narrower than the platform's, so all seven bold captions fit
// the window's width.
class CompactTabs : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) {
            return 12;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

WizardPages::WizardPages(BudgetDocument& document, const RegionalSettings& regional,
                         QWidget* window)
    : QTabWidget(window), m_document(document), m_regional(regional) {
    setObjectName(QStringLiteral("PageControl1"));
    setAccessibleName(tr("Wizard pages"));
    setGeometry(WizardLayout::kPages);
    auto* tabStyle = new CompactTabs;
    tabStyle->setParent(tabBar());
    tabBar()->setStyle(tabStyle);
    tabBar()->setFont(HouseStyle::sansSerif());
    tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab:hover { color: %1; }").arg(HouseStyle::kHeaderBand.name()));

    const auto sectionPage = [&](SectionId id, const QString& pageName) {
        auto* page = new SectionPage(document.sheet().section(id), pageName);
        m_grids[static_cast<std::size_t>(id)] = page->grid();
        connect(page->grid(), &EntryGrid::cellSelected, this,
                [this, id](int row, int column) { emit cellSelected(id, row, column); });
        connect(
            page->grid()->sectionModel(), &SectionModel::cellEdited, this,
            [this, id](int row, int column, const QString& before, const QString& after,
                       bool chosen) { emit cellEdited(id, row, column, before, after, chosen); });
        return page;
    };
    // Made without a parent, each page joins the window's Tab order when it
    // is added, so Tab follows the pages' order.
    m_basic = new BasicDetailsPage;
    m_nextStep = new NextStepPage;
    m_summary = new SummaryPanel(regional);
    m_summary->setObjectName(QStringLiteral("TabSheet4"));
    m_sheets = {m_basic,
                sectionPage(SectionId::Income, QStringLiteral("TabSheet2")),
                sectionPage(SectionId::Expense, QStringLiteral("TabSheet3")),
                m_summary,
                sectionPage(SectionId::LongTerm, QStringLiteral("TabSheet5")),
                sectionPage(SectionId::Savings, QStringLiteral("TabSheet6")),
                m_nextStep};
    const QStringList captions = {tr("Basic Details"),
                                  GridLook::tabCaption(SectionId::Income),
                                  GridLook::tabCaption(SectionId::Expense),
                                  tr("Summary"),
                                  GridLook::tabCaption(SectionId::LongTerm),
                                  GridLook::tabCaption(SectionId::Savings),
                                  tr("The Next Step")};
    for (int i = 0; i < PageFlow::kPageCount; ++i) {
        addTab(m_sheets[static_cast<std::size_t>(i)], captions[i]);
    }
    // Where a translation's captions are too long for the bar, every step
    // stays in sight with its caption shortened, instead of the later steps
    // going behind scroll buttons.
    tabBar()->setElideMode(Qt::ElideRight);
    tabBar()->setUsesScrollButtons(false);
    nameShortenedTabs();
    connect(this, &QTabWidget::currentChanged, this, &WizardPages::pageChanged);
    // A second click within the double-click time (a tab, Ctrl+Z, the tab
    // again) arrives as a double click, which a tab bar does not take as a
    // choice: it would be a click that does nothing.
    connect(this, &QTabWidget::tabBarDoubleClicked, this, [this](int index) {
        if (index >= 0 && isTabVisible(index) && isTabEnabled(index)) {
            setCurrentIndex(index);
        }
    });

    connect(&document, &BudgetDocument::cellChanged, this,
            [this](SectionId section, int row, int column) {
                gridOf(section)->sectionModel()->showCell(row, column);
            });
    connect(&document, &BudgetDocument::detailsChanged, this,
            [this] { m_basic->restoreDetails(m_document.details()); });
    connect(&document, &BudgetDocument::layoutChanged, this, [this] {
        // The type can be chosen again while its rows are still to be laid out.
        m_basic->setTypeChoiceEnabled(m_document.rowsToLayOut());
        reloadGrids();
    });
}

QWidget* WizardPages::summaryChart() const {
    return m_summary->chart();
}

QWidget* WizardPages::sheet(WizardPage page) const {
    return m_sheets[static_cast<std::size_t>(page)];
}

WizardPage WizardPages::currentPage() const {
    const auto found = std::find(m_sheets.begin(), m_sheets.end(), currentWidget());
    return static_cast<WizardPage>(found - m_sheets.begin());
}

void WizardPages::select(WizardPage page) {
    setCurrentWidget(sheet(page));
}

void WizardPages::setTabShown(int position, bool shown) {
    // A hidden tab is disabled too: the tab bar's keys, Ctrl+Tab and the wheel
    // pass over disabled tabs but not over merely hidden ones.
    setTabVisible(position, shown);
    setTabEnabled(position, shown);
    nameShortenedTabs();
}

void WizardPages::nameShortenedTabs() {
    // The bar's own size is that of its captions in full.
    const bool shortened = tabBar()->sizeHint().width() > width();
    for (int position = 0; position < count(); ++position) {
        setTabToolTip(position, shortened ? tabText(position) : QString());
    }
}

void WizardPages::showRevealed(const PageFlow& flow) {
    for (int position = 0; position < count(); ++position) {
        setTabShown(position, flow.isRevealed(flow.pageAt(position)));
    }
}

void WizardPages::showReached(WizardPage reached, const PageFlow& flow) {
    const int position = flow.positionOf(reached);
    const int shownAt = indexOf(sheet(reached));
    if (shownAt != position) {
        {
            // The move shifts the current tab; the page change is told once,
            // for the page reached.
            const QSignalBlocker blocker(this);
            tabBar()->moveTab(shownAt, position);
            setCurrentIndex(position);
        }
        emit pageChanged();
        return;
    }
    setTabShown(position, true);
    setCurrentIndex(position);
}

void WizardPages::revealSummaryLine(WizardPage page) {
    if (page == WizardPage::LongTerm) {
        m_summary->showLongTermLine();
    } else if (page == WizardPage::Savings) {
        m_summary->showSavingsLine();
    }
}

void WizardPages::showTotals(const RecalcResult& result) {
    m_summary->showTotals(summaryLabels(result.shown, m_regional));
    m_summary->showNotCounted(result.notCounted);
    m_summary->chart()->setSlices(PieSlices::summarySlices(result.dissection));
}

void WizardPages::setNameLine(const QString& line) {
    m_summary->chart()->setNameLine(line);
}

void WizardPages::reloadGrids() {
    for (SectionId id : kSections) {
        EntryGrid* grid = m_grids[static_cast<std::size_t>(id)];
        grid->setCategories(m_document.categories().forSection(id));
        grid->reload();
    }
}

void WizardPages::commitEditing() {
    for (EntryGrid* grid : m_grids) {
        grid->commitEditing();
    }
}

void WizardPages::addGridActions(const QList<QAction*>& actions) {
    for (EntryGrid* grid : m_grids) {
        grid->setContextMenuPolicy(Qt::ActionsContextMenu);
        grid->addActions(actions);
    }
}

void WizardPages::showPlace(const ChangePlace& place) {
    if (!isTabVisible(indexOf(sheet(place.page)))) {
        return;
    }
    select(place.page);
    if (place.page == WizardPage::BasicDetails) {
        m_basic->focusBox(place.box);
        return;
    }
    for (SectionId id : kSections) {
        if (pageOfSection(id) != place.page) {
            continue;
        }
        if (place.row >= 0) {
            gridOf(id)->makeCurrent(place.row, place.column);
        } else {
            gridOf(id)->setFocus(Qt::OtherFocusReason);
        }
    }
}
