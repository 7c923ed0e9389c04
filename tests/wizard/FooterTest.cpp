/*
 * Checks the wizard's footer buttons and frame: the focus frame's contrast on two buttons, the Tab
 * order across all five footer buttons, and the title-bar buttons the window asks for. Each test
 * starts a new budget through the fixture. The Tab-order test must first walk to the Summary page
 * with Next, because only there do all five buttons show.
 */
#include "support/Contrast.h"
#include "support/WizardFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

TEST_F(WizardTest, FooterButtonsShowAClearFrameWhenTabReachesThem) {
    startNewBudget();
    for (const char* name : {"pbmortgage", "pbnext"}) {
        // Labels any failure with the button it concerns.
        SCOPED_TRACE(name);
        EXPECT_GE(focusFrameContrast(child<QPushButton>(QString::fromLatin1(name))), 3.0);
    }
}

TEST_F(WizardTest, TabTakesTheFooterButtonsFromLeftToRight) {
    startNewBudget();
    fillBasicDetails();
    // Six presses of Next from the first page, after its details are filled, reach the page
    // checked below.
    for (int i = 0; i < 6; ++i) {
        pressNext();
    }
    // The moved Summary: the one page where all five show.
    const QStringList buttons = {"pbprevious", "pbfinish", "pbmortgage", "pbprint", "pbnext"};
    for (const QString& name : buttons) {
        ASSERT_TRUE(shown(name)) << name.toStdString();
    }
    // Walk sets the focus on the first button, then presses the key until as many widgets are
    // reached as there are buttons. A wrong stop therefore shows as a different name rather than a
    // longer list. The names are joined with spaces so a failure prints the whole order.
    const auto walk = [&](const char* from, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        child<QPushButton>(QString::fromLatin1(from))->setFocus(Qt::TabFocusReason);
        QStringList reached = {QApplication::focusWidget()->objectName()};
        while (reached.size() < buttons.size()) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            reached << QApplication::focusWidget()->objectName();
        }
        return reached.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(walk("pbprevious", Qt::Key_Tab, Qt::NoModifier),
              "pbprevious pbfinish pbmortgage pbprint pbnext");
    // Backtab with Shift walks the same buttons in reverse.
    EXPECT_EQ(walk("pbnext", Qt::Key_Backtab, Qt::ShiftModifier),
              "pbnext pbprint pbmortgage pbfinish pbprevious");
}

// The window is of fixed size: a maximise box would do nothing.
TEST_F(WizardTest, TheWindowOffersMinimiseAndCloseButNoMaximise) {
    startNewBudget();
    const Qt::WindowFlags flags = window().windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
}
