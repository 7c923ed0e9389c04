#pragma once

#include "budget/BudgetSheet.h"
#include "budget/PageFlow.h"

#include <QTabWidget>
#include <array>

class BasicDetailsPage;
class EntryGrid;
class NextStepPage;
class RegionalSettings;
class SummaryPanel;
struct CategoryLists;
struct RecalcResult;

// The wizard's seven pages as tabs: Basic Details, the four entry grids, the
// Summary and The Next Step. The tabs stand in the flow's order, and only
// the pages the flow has revealed can be reached.
class WizardPages : public QTabWidget {
    Q_OBJECT
public:
    WizardPages(BudgetSheet& sheet, const RegionalSettings& regional, QWidget* window);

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
    // The grids offer these categories and show the sheet's rows afresh.
    void reloadGrids(const CategoryLists& categories);
    // Keeps what is being typed into a cell.
    void commitEditing();

signals:
    // Another page is current, chosen by the user or reached by Next.
    void pageChanged();
    // The user has made a cell of a grid current.
    void cellSelected();
    // The user has changed the text of a cell.
    void cellEdited();

private:
    QWidget* sheet(WizardPage page) const;
    void setTabShown(int position, bool shown);

    const RegionalSettings& m_regional;
    BasicDetailsPage* m_basic = nullptr;
    NextStepPage* m_nextStep = nullptr;
    SummaryPanel* m_summary = nullptr;
    std::array<QWidget*, PageFlow::kPageCount> m_sheets{}; // in the order of WizardPage
    std::array<EntryGrid*, kSections.size()> m_grids{};    // in the order of SectionId
};
