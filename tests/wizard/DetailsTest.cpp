// Basic Details and the Partner's Details dialog: the name line, the
// frequency labels, the recalculations they run, and Cancel.
#include "budget/NameLine.h"
#include "support/Wheel.h"
#include "support/WizardFixture.h"
#include "wizard/BasicDetailsPage.h"
#include "wizard/Tfrmeasyadditionalearner.h"
#include "wizard/Tfrmmain.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

struct NameCase {
    const char* first;
    const char* partner;
    const char* line;
};

class NameLineTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameLineTest, JoinsExactlyAsTyped) {
    const NameCase& c = GetParam();
    EXPECT_EQ(nameLine(QString::fromUtf8(c.first), QString::fromUtf8(c.partner)),
              QString::fromUtf8(c.line));
}

INSTANTIATE_TEST_SUITE_P(Rules, NameLineTest,
                         ::testing::Values(NameCase{"Ann", "", "For: Ann"},
                                           NameCase{"Ann", "Bob", "For: Ann and Bob"},
                                           NameCase{"", "", "For: "},
                                           NameCase{"", "Bob", "For:  and Bob"},
                                           NameCase{" Ann ", " ", "For:  Ann  and  "}));

namespace {

class DetailsTest : public WizardTest {
protected:
    void SetUp() override { startNewBudget(); }
    template <typename T> T* partnerChild(const QString& name) const {
        T* found = partner->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Opens the dialog from the page; `fill` runs while it is up, then the
    // dialog is left by `button`.
    void partnerDialog(std::function<void(QWidget*)> fill, const QString& button) {
        driver->expect(QStringLiteral("frmeasyadditionalearner"), std::move(fill))
            .click(QStringLiteral("frmeasyadditionalearner"), button);
        clickButton(QStringLiteral("pbadditional"));
        ASSERT_TRUE(driver->allTaken());
    }
    static void typeIn(QWidget* dialog, const QString& name, const QString& text) {
        auto* box = dialog->findChild<QLineEdit*>(name);
        box->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Delete);
        } else {
            QTest::keyClicks(box, text);
        }
    }
};

} // namespace

TEST_F(DetailsTest, LeavingANameFieldSetsTheNameLine) {
    EXPECT_EQ(wizard->nameLine(), QStringLiteral("For:"));
    type(QStringLiteral("edfirst"), QStringLiteral("Ann"));
    leave(QStringLiteral("edfirst"));
    EXPECT_EQ(wizard->nameLine(), QStringLiteral("For: Ann"));

    // The last name takes no part, but leaving it rewrites the line.
    partner->findChild<QLineEdit*>(QStringLiteral("edfirst"))->setText(QStringLiteral("Bob"));
    type(QStringLiteral("edlast"), QStringLiteral("Citizen"));
    leave(QStringLiteral("edlast"));
    EXPECT_EQ(wizard->nameLine(), QStringLiteral("For: Ann and Bob"));
}

TEST_F(DetailsTest, PartnerOkSetsTheNameLineAndRecalculates) {
    type(QStringLiteral("edfirst"), QStringLiteral("Ann"));
    leave(QStringLiteral("edfirst"));
    partnerDialog(
        [](QWidget* dialog) {
            typeIn(dialog, QStringLiteral("edfirst"), QStringLiteral("Bob"));
            typeIn(dialog, QStringLiteral("edperpay"), QStringLiteral("lots"));
            pick(dialog->findChild<QComboBox*>(QStringLiteral("cbfrequency")),
                 QStringLiteral("Monthly"));
            // The pick shows beside the pay at once, but recalculates nothing yet.
            EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lbfrequency"))->text(),
                      QStringLiteral("Monthly"));
        },
        QStringLiteral("pbok"));
    EXPECT_EQ(wizard->nameLine(), QStringLiteral("For: Ann and Bob"));
    // The recalculation after OK meets the partner's pay that is no number.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::Error);
    EXPECT_EQ(wizard->details().partnerPayFrequency, QStringLiteral("Monthly"));

    // Clearing the partner's name and OK: back to the main earner alone.
    partnerDialog([](QWidget* dialog) { typeIn(dialog, QStringLiteral("edfirst"), QString()); },
                  QStringLiteral("pbok"));
    EXPECT_EQ(wizard->nameLine(), QStringLiteral("For: Ann"));
}

// Cancel kept what was typed: the wages rose and the file saved a pay the
// user had abandoned. Cancel puts back what the dialog opened with, and is
// no step of the history.
TEST_F(DetailsTest, PartnerCancelPutsBackWhatTheDialogOpenedWith) {
    type(QStringLiteral("edfirst"), QStringLiteral("Ann"));
    leave(QStringLiteral("edfirst"));
    partnerDialog(
        [](QWidget* dialog) {
            typeIn(dialog, QStringLiteral("edfirst"), QStringLiteral("Bob"));
            typeIn(dialog, QStringLiteral("edperpay"), QStringLiteral("3800"));
            pick(dialog->findChild<QComboBox*>(QStringLiteral("cbfrequency")),
                 QStringLiteral("Monthly"));
        },
        QStringLiteral("pbok"));
    const BudgetDetails accepted = wizard->details();
    const QString wages = child<QLabel>(QStringLiteral("lbtotalwages"))->text();

    partnerDialog(
        [](QWidget* dialog) {
            typeIn(dialog, QStringLiteral("edfirst"), QStringLiteral("Robert"));
            typeIn(dialog, QStringLiteral("edperpay"), QStringLiteral("5000"));
            pick(dialog->findChild<QComboBox*>(QStringLiteral("cbfrequency")),
                 QStringLiteral("Weekly"));
        },
        QStringLiteral("pbcancel"));
    EXPECT_EQ(wizard->details(), accepted);
    EXPECT_TRUE(messages.shown().isEmpty());
    leave(QStringLiteral("edperpay")); // a recalculation: the wages stay
    EXPECT_EQ(child<QLabel>(QStringLiteral("lbtotalwages"))->text(), wages);
    EXPECT_EQ(wizard->nameLine(), QStringLiteral("For: Ann and Bob"));
    // The dialog shows again what it held, the picked frequency beside the pay too.
    partnerDialog(
        [](QWidget* dialog) {
            EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("edfirst"))->text(), "Bob");
            EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("edperpay"))->text(), "3800");
            EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lbfrequency"))->text(), "Monthly");
        },
        QStringLiteral("pbcancel"));
    // The file holds what was accepted.
    wizard->close();
    EXPECT_TRUE(dir.read(QStringLiteral("FCDPbudget.dpd")).contains(",Bob,Monthly,3800"));
}

TEST_F(DetailsTest, PartnerCancelIsNoStepOfTheHistory) {
    partnerDialog([](QWidget* dialog) { typeIn(dialog, QStringLiteral("edfirst"), "Bob"); },
                  QStringLiteral("pbok"));
    partnerDialog([](QWidget* dialog) { typeIn(dialog, QStringLiteral("edfirst"), "Robert"); },
                  QStringLiteral("pbcancel"));
    // The one step to take back is OK's.
    QApplication::setActiveWindow(&window());
    child<QWidget>(QStringLiteral("edlast"))->setFocus();
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(wizard->details().partnerFirstName, QString());
}

// Once a change is a step, the boxes' own undo starts afresh; the cursor of
// the main earner's and of the partner's boxes stays where it was.
TEST_F(DetailsTest, ForgettingTheTypingOfEitherEarnersBoxesKeepsTheCursor) {
    auto* page = child<BasicDetailsPage>(QStringLiteral("TabSheet1"));
    const struct {
        QWidget* holder;
        std::function<void()> forget;
    } earners[] = {{page, [page] { page->forgetTyping(); }},
                   {partner.get(), [this] { partner->forgetTyping(); }}};
    for (const auto& earner : earners) {
        for (const char* name : {"edfirst", "edperpay"}) {
            auto* box = earner.holder->findChild<QLineEdit*>(QString::fromLatin1(name));
            ASSERT_NE(box, nullptr) << name;
            QTest::keyClicks(box, QStringLiteral("12345"));
            box->setCursorPosition(2);
            ASSERT_TRUE(box->isUndoAvailable());
            earner.forget();
            EXPECT_FALSE(box->isUndoAvailable()) << name;
            EXPECT_EQ(box->text(), QStringLiteral("12345")) << name;
            EXPECT_EQ(box->cursorPosition(), 2) << name;
        }
    }
}

TEST_F(DetailsTest, PartnerDialogIsLeftOnlyByItsButtons) {
    partnerDialog(
        [](QWidget* dialog) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("edfirst")),
                            Qt::Key_Return);
            dialog->close();
            EXPECT_TRUE(dialog->isVisible());
        },
        QStringLiteral("pbok"));
    // Tab reaches the two buttons, so the keyboard can leave too; a click
    // still leaves the focus where it was.
    for (const char* name : {"pbok", "pbcancel"}) {
        EXPECT_EQ(partnerChild<QWidget>(QString::fromLatin1(name))->focusPolicy(), Qt::TabFocus);
    }
    EXPECT_EQ(partner->windowTitle(), QStringLiteral("Partner's Details"));
    EXPECT_EQ(partner->size(), QSize(459, 149));
}

TEST_F(DetailsTest, PickingThePayFrequencyShowsItAndRecalculates) {
    type(QStringLiteral("edperpay"), QStringLiteral("12,50"));
    messages.clear();
    pick(child<QComboBox>(QStringLiteral("cbfrequency")), QStringLiteral("Monthly"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("lbfrequency"))->text(), QStringLiteral("Monthly"));
    EXPECT_EQ(wizard->details().payFrequency, QStringLiteral("Monthly"));
    // The recalculation ran and met the pay that is no amount.
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_EQ(messages.shown().last().kind, MessageKind::Error);
}

// Turning the wheel over a closed list changed the pay frequency.
TEST_F(DetailsTest, TheWheelNeverChangesAClosedFrequencyList) {
    auto* page = child<QComboBox>(QStringLiteral("cbfrequency"));
    pick(page, QStringLiteral("Fortnightly"));
    messages.clear();
    for (const int delta : {-120, -120, 120}) {
        turnWheel(&window(), page->mapTo(&window(), page->rect().center()), delta);
    }
    EXPECT_EQ(page->currentText(), QStringLiteral("Fortnightly"));
    EXPECT_EQ(wizard->details().payFrequency, QStringLiteral("Fortnightly"));
    EXPECT_TRUE(messages.shown().isEmpty());

    partnerDialog(
        [](QWidget* dialog) {
            auto* list = dialog->findChild<QComboBox*>(QStringLiteral("cbfrequency"));
            turnWheel(dialog, list->mapTo(dialog, list->rect().center()));
            EXPECT_EQ(list->currentIndex(), -1);
        },
        QStringLiteral("pbok"));
    EXPECT_TRUE(wizard->details().partnerPayFrequency.isEmpty());
}

TEST_F(DetailsTest, LeavingThePayRecalculates) {
    pick(child<QComboBox>(QStringLiteral("cbfrequency")), QStringLiteral("Weekly"));
    type(QStringLiteral("edperpay"), QStringLiteral("abc"));
    messages.clear();
    leave(QStringLiteral("edperpay"));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::Error);

    type(QStringLiteral("edperpay"), QStringLiteral("500"));
    messages.clear();
    leave(QStringLiteral("edperpay"));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(DetailsTest, KeyboardOrderOfThePage) {
    const QStringList order = {"edlast",   "edfirst",      "cbfrequency",
                               "edperpay", "pbadditional", "rgtypePersonal"};
    child<QWidget>(order[0])->setFocus(Qt::OtherFocusReason);
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), order[i]);
    }
}
