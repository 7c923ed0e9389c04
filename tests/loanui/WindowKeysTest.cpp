#include "LoanWindowsFixture.h"
#include "support/Contrast.h"

#include <QTest>

namespace {

enum class Window { Calculator, Features, Report, BudgetLoan };

const char* nameOf(Window window) {
    switch (window) {
    case Window::Calculator:
        return "calculator";
    case Window::Features:
        return "features";
    case Window::Report:
        return "report";
    case Window::BudgetLoan:
        return "budget and loan";
    }
    return "";
}

} // namespace

// Escape and Return as the keyboard delivers them: to the widget that has the
// focus, and from there to the window when the widget leaves the key alone.
class LoanWindowKeysTest : public LoanWindows {
protected:
    // "Print Report" pressed by a key records the press instead of opening
    // the modal print dialog.
    LoanWindowKeysTest() {
        report.setPrintAction([](Tfrmmortgageamortisation&) {});
        budgetLoan.setPrintAction([](Tfrmbudgetloan&) {});
    }

    // Calculates the home loan and runs `inside` with the window open as its
    // button opens it.
    void withOpen(Window which, const std::function<void(QDialog&)>& inside) {
        calculate(kHomeLoan);
        switch (which) {
        case Window::Calculator:
            inside(calculator);
            break;
        case Window::Features:
            whileModal(
                additional, [&] { click(calculator, "pbadditional"); },
                [&] { inside(additional); });
            break;
        case Window::Report:
            whileModal(
                report, [&] { click(calculator, "pbamortise"); }, [&] { inside(report); });
            break;
        case Window::BudgetLoan:
            whileModal(
                budgetLoan, [&] { click(calculator, "pbbudget"); }, [&] { inside(budgetLoan); });
            break;
        }
    }

    // Gives a widget of the window the focus and presses a key there; returns
    // the names of the window's buttons that the key pressed.
    std::string press(QDialog& window, const char* widgetName, Qt::Key key) {
        QWidget* target = in<QWidget>(window, widgetName);
        if (target == nullptr) {
            return "(no widget)";
        }
        target->setFocus(Qt::TabFocusReason);
        QStringList pressed;
        QList<QMetaObject::Connection> links;
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            links << QObject::connect(button, &QPushButton::clicked, button,
                                      [&pressed, button] { pressed << button->objectName(); });
        }
        QTest::keyClick(target, key);
        for (const QMetaObject::Connection& link : links) {
            QObject::disconnect(link);
        }
        return pressed.join(QLatin1Char(',')).toStdString();
    }
};

TEST_F(LoanWindowKeysTest, EscapeLeavesTheWindowOpenAndItsCloseBoxStillCloses) {
    struct Case {
        Window window;
        const char* focused;
    };
    const QList<Case> cases{
        {Window::Calculator, "edamount"},   {Window::Calculator, "cbfrequency"},
        {Window::Calculator, "firstdate"},  {Window::Calculator, "gridloan"},
        {Window::Calculator, "pbclear"},    {Window::Features, "edoffset"},
        {Window::Features, "pbexit"},       {Window::Report, "gridamortisation"},
        {Window::Report, "pbprevious"},     {Window::Calculator, "pbbudget"},
        {Window::BudgetLoan, "cbincludes"}, {Window::BudgetLoan, "edbuffer"},
        {Window::BudgetLoan, "pbexit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.window)) + " " + c.focused);
        withOpen(c.window, [&](QDialog& window) {
            EXPECT_EQ(press(window, c.focused, Qt::Key_Escape), "");
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(box(calculator, "edamount")->text(), "200000");
            window.close();
            EXPECT_FALSE(window.isVisible());
        });
    }
}

TEST_F(LoanWindowKeysTest, ReturnPressesOnlyTheCalculationOrTheFocusedButton) {
    struct Case {
        Window window;
        const char* focused;
        const char* pressed;
        // A footer button that had the focus before it moved to `focused`.
        const char* visited = nullptr;
    };
    const char* calculate = "pbpayment";
    const QList<Case> cases{
        {Window::Calculator, "edamount", calculate},
        {Window::Calculator, "cbfrequency", calculate},
        {Window::Calculator, "firstdate", calculate},
        {Window::Calculator, "edpayment", calculate, "pbclear"},
        {Window::Calculator, "pbclear", "pbclear"},
        {Window::Features, "edoffset", calculate},
        {Window::Features, "edamount", calculate, "pbexit"},
        {Window::Features, "pbclear", "pbclear"},
        {Window::Report, "gridamortisation", ""},
        {Window::Report, "gridamortisation", "", "pbprevious"},
        {Window::Report, "gridamortisation", "", "pbprint"},
        {Window::Report, "pbprint", "pbprint"},
        // The buffer box takes Return for its own: the figures follow it.
        {Window::BudgetLoan, "edbuffer", ""},
        {Window::BudgetLoan, "cbincludes", ""},
        {Window::BudgetLoan, "edbuffer", "", "pbprint"},
        {Window::BudgetLoan, "pbprint", "pbprint"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.window)) + " " + c.focused + " after " +
                     (c.visited != nullptr ? c.visited : "nothing"));
        withOpen(c.window, [&](QDialog& window) {
            if (c.visited != nullptr) {
                in<QWidget>(window, c.visited)->setFocus(Qt::TabFocusReason);
            }
            EXPECT_EQ(press(window, c.focused, Qt::Key_Return), c.pressed);
            EXPECT_TRUE(window.isVisible());
        });
    }
}

TEST_F(LoanWindowKeysTest, FooterButtonsShowAClearFrameWhenTabReachesThem) {
    const QList<std::pair<Window, const char*>> cases{
        {Window::Calculator, "pbexit"}, {Window::Calculator, "pbclear"},
        {Window::Features, "pbclear"},  {Window::Report, "pbprevious"},
        {Window::Report, "pbprint"},    {Window::Calculator, "pbbudget"},
        {Window::BudgetLoan, "pbexit"}, {Window::BudgetLoan, "pbprint"}};
    for (const auto& [which, name] : cases) {
        SCOPED_TRACE(std::string(nameOf(which)) + " " + name);
        withOpen(which, [&](QDialog& window) {
            EXPECT_GE(focusFrameContrast(button(window, name)), 3.0);
        });
    }
}

// Tab walks a grid's cells and leaves it from the last one; Shift+Tab leaves
// from the first. Qt's tables started again at the other end, and the keys
// never reached the buttons below them.
TEST_F(LoanWindowKeysTest, TabLeavesAGridFromItsLastCellAndShiftTabFromItsFirst) {
    struct Case {
        Window window;
        const char* grid;
        bool lastCell;
        const char* reached; // the start of its name
    };
    const QList<Case> cases{
        {Window::Calculator, "gridloan", true, "firstdate"},
        // Either button of the group, as Qt's Tab takes the group.
        {Window::Calculator, "gridloan", false, "rgmovement"},
        {Window::Report, "gridamortisation", true, "pbprevious"},
        {Window::Report, "gridamortisation", false, "amortisationchart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.grid) + (c.lastCell ? " last" : " first"));
        withOpen(c.window, [&](QDialog& window) {
            auto* grid = in<QTableView>(window, c.grid);
            grid->setFocus(Qt::TabFocusReason);
            const QAbstractItemModel* model = grid->model();
            const int row = c.lastCell ? model->rowCount() - 1 : 0;
            const int column = c.lastCell ? model->columnCount() - 1 : 0;
            grid->setCurrentIndex(model->index(row, column));
            // Within the grid Tab moves from cell to cell.
            QTest::keyClick(grid, c.lastCell ? Qt::Key_Backtab : Qt::Key_Tab,
                            c.lastCell ? Qt::ShiftModifier : Qt::NoModifier);
            EXPECT_EQ(window.focusWidget(), grid);
            grid->setCurrentIndex(model->index(row, column));
            QTest::keyClick(grid, c.lastCell ? Qt::Key_Tab : Qt::Key_Backtab,
                            c.lastCell ? Qt::NoModifier : Qt::ShiftModifier);
            ASSERT_NE(window.focusWidget(), nullptr);
            EXPECT_TRUE(window.focusWidget()->objectName().startsWith(QLatin1String(c.reached)))
                << window.focusWidget()->objectName().toStdString();
        });
    }
}
