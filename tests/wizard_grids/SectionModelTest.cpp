/*
 * Checks that SectionModel shows a BudgetSection as a four-column table of text and writes edits
 * straight into it. Each model runs under QAbstractItemModelTester, so any breach of Qt's model
 * rules ends the test. A QSignalSpy counts dataChanged or modelReset. The second test changes the
 * section directly and then needs reload for the model to follow.
 */
#include "wizard/grids/SectionModel.h"

#include "budget/BudgetSheet.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(SectionModel, ShowsAndEditsTheSectionAsText) {
    BudgetSection section(SectionId::LongTerm);
    section.place({"Car", "Tyres", "800", "3"});
    section.place({"Home", "", "", ""});
    SectionModel model(section);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "Amount Required");
    EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), "Life Span (Yrs)");
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "Tyres");
    EXPECT_TRUE(model.flags(model.index(1, 3)) & Qt::ItemIsEditable);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Typed text is kept exactly, blanks and all.
    EXPECT_TRUE(model.setData(model.index(1, 2), " $1,200 "));
    EXPECT_EQ(section.cell(1, 2), " $1,200 ");
    EXPECT_EQ(changed.count(), 1);
    // Writing the same text again still succeeds but signals nothing, so the count stays at one.
    EXPECT_TRUE(model.setData(model.index(1, 2), " $1,200 "));
    EXPECT_EQ(changed.count(), 1);
}

TEST(SectionModel, ReloadFollowsANewLayoutOfRows) {
    BudgetSection section(SectionId::Income);
    SectionModel model(section);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 1);

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    section.reset();
    for (int i = 0; i < 5; ++i) {
        section.place({"Salary", QString::number(i), "", ""});
    }
    // The section was changed behind the model's back, so only this call brings in its five rows;
    // row 4 holds the last loop value.
    model.reload();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.data(model.index(4, 1)).toString(), "4");
}

} // namespace
