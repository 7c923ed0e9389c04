#pragma once

#include "budget/BudgetDetails.h"
#include "budget/BudgetSheet.h"
#include "budget/PageFlow.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

// The budget a user means, written apart from the program: each cell's
// intended text, the details, the page on show and the cell each grid has
// current, and the history of changes that undo and redo walk. Its totals
// follow the conversion rules on their own, so the Summary can be held
// against them.
class BudgetModel {
public:
    BudgetModel(const BudgetSheet& sheet, const BudgetDetails& details);

    struct Cell {
        SectionId section;
        int row;
        int column;
        bool operator==(const Cell&) const = default;
    };

    const BudgetSheet& sheet() const { return m_sheet; }
    const BudgetDetails& details() const { return m_details; }

    // What a typed text is kept as: no longer than the file keeps, and a
    // text equal to one of the cell's choices in another letter case as the
    // choice spells it.
    static QString kept(SectionId section, int column, const QString& typed);
    // The names a picker column offers.
    static QStringList choices(SectionId section, int column);

    // The user made a cell current (a click or a key that moved).
    void select(const Cell& cell);
    // A text typed into a cell and left; a choice made in its picker.
    void type(const Cell& cell, const QString& text);
    void choose(const Cell& cell, const QString& choice);
    // Partner's Details left with OK and these values.
    void acceptPartner(const BudgetDetails& details);
    bool undo();
    bool redo();

    // The page that shows a section's grid.
    static WizardPage pageOf(SectionId section);
    // Pages: where Next, Previous and a tab click lead.
    WizardPage page() const { return m_page; }
    bool revealed(WizardPage page) const;
    int positionOf(WizardPage page) const;
    WizardPage pageAt(int position) const;
    void next();
    void previous();
    void showTab(WizardPage page);

    std::optional<Cell> current(SectionId section) const;
    // Whether the keys go to this section's grid: it was the last thing used.
    std::optional<SectionId> focusedGrid() const { return m_focusedGrid; }
    void setFocusedGrid(std::optional<SectionId> section) { m_focusedGrid = section; }

    // The Summary's seven figures as the user should see them (en_AU).
    struct Figures {
        QString wages, additional, income, regulars, longTerm, savings, expenses;
    };
    Figures figures() const;

private:
    struct Step {
        bool details = false;
        Cell cell{};
        QString before{};
        QString after{};
        BudgetDetails detailsBefore{};
        BudgetDetails detailsAfter{};
        int choiceVisit = -1; // >= 0: a choice, merged with the next in the same visit
    };
    void push(Step step);
    void apply(const Step& step, bool after);

    BudgetSheet m_sheet;
    BudgetDetails m_details;
    QList<Step> m_steps;
    int m_index = 0;
    int m_visit = 0;

    std::array<WizardPage, 7> m_order;
    std::array<bool, 7> m_revealed{};
    WizardPage m_page = WizardPage::BasicDetails;
    std::array<std::optional<Cell>, 4> m_current;
    std::optional<SectionId> m_focusedGrid;
};
