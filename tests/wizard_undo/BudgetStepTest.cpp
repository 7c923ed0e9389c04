// The steps on a stack of their own, over a budget document: every redo,
// the push's own included, puts the change in place, whether the user made
// it before the push or the push makes it; what a step changes is told to
// the views once; each step is named for what it changed.
#include "wizard/undo/BudgetDocument.h"
#include "wizard/undo/CellStep.h"
#include "wizard/undo/DetailsStep.h"
#include "wizard/undo/LayoutStep.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

BudgetDetails details(const QString& last) {
    BudgetDetails d;
    d.lastName = last;
    return d;
}

RowLayout laidOut() {
    RowLayout layout;
    layout.sheet.section(SectionId::Expense).place({"Housing", "Rent", "", "Monthly"});
    layout.categories.expense = {"Housing"};
    layout.rowsToLayOut = false;
    return layout;
}

// One kind of step: the change as the user makes it, the step that records
// it (made from the document before the change), and what it shows of the
// document.
struct KindCase {
    const char* name;
    std::function<void(BudgetDocument&)> change;
    std::function<QUndoCommand*(BudgetDocument&)> step;
    std::function<QString(const BudgetDocument&)> shown;
};

class StepKindTest : public ::testing::TestWithParam<KindCase> {
protected:
    BudgetDocument document;
    QUndoStack stack;
};

const std::vector<KindCase>& kindCases() {
    static const std::vector<KindCase> cases = {
        {"Cell",
         [](BudgetDocument& d) { d.sheet().section(SectionId::Income).setCell(0, 2, "100"); },
         [](BudgetDocument& d) {
             return new CellStep(d, {SectionId::Income, 0, 2, "", "100", -1});
         },
         [](const BudgetDocument& d) { return d.sheet().section(SectionId::Income).cell(0, 2); }},
        {"Details", [](BudgetDocument& d) { d.keepTypedDetails(details("Citizen")); },
         [](BudgetDocument& d) { return new DetailsStep(d, {}, details("Citizen"), -1); },
         [](const BudgetDocument& d) { return d.details().lastName; }},
        {"Layout", [](BudgetDocument& d) { d.setLayout(laidOut()); },
         [](BudgetDocument& d) {
             return new LayoutStep(d, RowLayout{}, laidOut(), WizardPage::BasicDetails);
         },
         [](const BudgetDocument& d) {
             return d.sheet().section(SectionId::Expense).cell(0, 1) +
                    (d.rowsToLayOut() ? "|to lay out" : "|laid out");
         }},
    };
    return cases;
}

} // namespace

TEST_P(StepKindTest, EveryRedoPutsTheChangeInPlaceAndEveryUndoTakesItBack) {
    const KindCase& c = GetParam();
    const QString before = c.shown(document);
    for (const bool madeFirst : {true, false}) {
        SCOPED_TRACE(madeFirst ? "pushed after the change" : "pushed to make it");
        stack.clear();
        QUndoCommand* step = c.step(document);
        if (madeFirst) {
            c.change(document);
        }
        const QString after = madeFirst ? c.shown(document) : QString();
        QSignalSpy cells(&document, &BudgetDocument::cellChanged);
        QSignalSpy details(&document, &BudgetDocument::detailsChanged);
        QSignalSpy layout(&document, &BudgetDocument::layoutChanged);
        stack.push(step);
        ASSERT_NE(c.shown(document), before);
        if (madeFirst) {
            EXPECT_EQ(c.shown(document), after);
            // Already in place: there is nothing for the views to show again.
            EXPECT_EQ(cells.size() + details.size() + layout.size(), 0);
        } else {
            EXPECT_EQ(cells.size() + details.size() + layout.size(), 1);
        }
        const QString done = c.shown(document);
        for (int round = 0; round < 2; ++round) {
            stack.undo();
            EXPECT_EQ(c.shown(document), before);
            stack.redo();
            EXPECT_EQ(c.shown(document), done);
        }
        stack.undo();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, StepKindTest, ::testing::ValuesIn(kindCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BudgetStep, ACellStepTellsWhichCellItChangedAndTheGridsShowIt) {
    BudgetDocument document;
    document.sheet().section(SectionId::Savings).place({"", "", "", ""});
    document.sheet().section(SectionId::Savings).place({"", "Holiday", "", ""});
    QSignalSpy cells(&document, &BudgetDocument::cellChanged);
    QUndoStack stack;
    stack.push(new CellStep(document, {SectionId::Savings, 1, 2, "", "50", -1}));
    stack.undo();
    ASSERT_EQ(cells.size(), 2);
    for (const QList<QVariant>& told : cells) {
        EXPECT_EQ(told.at(0).value<SectionId>(), SectionId::Savings);
        EXPECT_EQ(told.at(1).toInt(), 1);
        EXPECT_EQ(told.at(2).toInt(), 2);
    }
}

TEST(BudgetStep, EachStepIsNamedForWhatItChanged) {
    BudgetDocument document;
    BudgetSection& expenses = document.sheet().section(SectionId::Expense);
    expenses.place({"Housing", "Rent", "1,200", "Monthly"});
    expenses.place({"", "", "", ""});
    const auto cell = [&](int row, int column, const QString& after) {
        return CellStep(document, {SectionId::Expense, row, column, "", after, -1}).text();
    };
    EXPECT_EQ(cell(0, Column::Amount, "1,300"), "Amount of Rent");
    EXPECT_EQ(cell(0, Column::HowOften, "Weekly"), "How Often of Rent");
    EXPECT_EQ(cell(1, Column::Category, "Food"), "Category in row 2");
    // The description's own step is named for the text it gives the row.
    EXPECT_EQ(cell(1, Column::Description, "Groceries"), "Description of Groceries");
    EXPECT_EQ(CellStep(document, {SectionId::LongTerm, 0, 2, "", "9", -1}).text(),
              "Amount Required in row 1");

    BudgetDetails partner;
    partner.partnerFirstName = QStringLiteral("Bob");
    const std::vector<std::pair<BudgetDetails, const char*>> boxes = {
        {details("Citizen"), "Last Name"}, {partner, "Partner's Details"}};
    for (const auto& [after, text] : boxes) {
        EXPECT_EQ(DetailsStep(document, {}, after, -1).text(), text);
    }
    EXPECT_EQ(detailsStepText(DetailsBox::PayFrequency), "Pay Frequency");
    EXPECT_EQ(LayoutStep(document, {}, laidOut(), WizardPage::BasicDetails).text(), "Default Rows");
}
