#pragma once

#include "budget/BudgetSheet.h"
#include "budget/PageFlow.h"

#include <QTabWidget>
#include <array>

class BasicDetailsPage;
class BudgetDocument;
class QAction;
class EntryGrid;
class NextStepPage;
class RegionalSettings;
class SummaryPanel;
struct CategoryLists;
struct ChangePlace;
struct RecalcResult;

// The wizard's seven pages as tabs: Basic Details, the four entry grids, the
// Summary and The Next Step. The tabs stand in the flow's order, and only
// the pages the flow has revealed can be reached. The grids and boxes edit
// the budget document, and show again what its setters change.
class WizardPages : public QTabWidget {
    Q_OBJECT
public:
    WizardPages(BudgetDocument& document, const RegionalSettings& regional, QWidget* window);

    BasicDetailsPage* basic() const { return m_basic; }
    NextStepPage* nextStep() const { return m_nextStep; }
    // The Summary page's expense chart.
    QWidget* summaryChart() const;

    WizardPage currentPage() const;
    void select(WizardPage page);
    // Shows the tabs of the pages the flow has revealed and hides the others.
    void showRevealed(const PageFlow& flow);
    // Shows the page Next has reached where the flow has put it, and selects it.
    void showReached(WizardPage reached, const PageFlow& flow);
    // Long Term and Savings each reveal their line of the Summary page for good.
    void revealSummaryLine(WizardPage page);

    void showTotals(const RecalcResult& result);
    void setNameLine(const QString& line);
    // The grids offer the document's categories and show its rows afresh.
    void reloadGrids();
    // Keeps what is being typed into a cell.
    void commitEditing();
    // The grids' context menus offer these.
    void addGridActions(const QList<QAction*>& actions);
    // Selects the page of a change and makes its cell current (a cell
    // selection) or focuses its box. A page whose tab is hidden stays out of
    // reach: the current page stays.
    void showPlace(const ChangePlace& place);

signals:
    // Another page is current, chosen by the user or reached by Next.
    void pageChanged();
    // The user has made a cell of a grid current; row 0 is entry row 1.
    void cellSelected(SectionId section, int row, int column);
    // The user changed a cell's text, typed or chosen; row 0 is entry row 1.
    void cellEdited(SectionId section, int row, int column, const QString& before,
                    const QString& after, bool chosen);

private:
    QWidget* sheet(WizardPage page) const;
    EntryGrid* gridOf(SectionId section) const {
        return m_grids[static_cast<std::size_t>(section)];
    }
    void setTabShown(int position, bool shown);
    void nameShortenedTabs();

    BudgetDocument& m_document;
    const RegionalSettings& m_regional;
    BasicDetailsPage* m_basic = nullptr;
    NextStepPage* m_nextStep = nullptr;
    SummaryPanel* m_summary = nullptr;
    std::array<QWidget*, PageFlow::kPageCount> m_sheets{}; // in the order of WizardPage
    std::array<EntryGrid*, kSections.size()> m_grids{};    // in the order of SectionId
};
