// The real message boxes: which answer Return and Escape give.
#include "app/QtMessageSeam.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The buttons to show, the key to press once the box is up, and the answer show must return.
struct KeyCase {
    const char* name;
    MessageButtons buttons;
    Qt::Key key;
    MessageAnswer answer;
};

class MessageBoxKeyTest : public ::testing::TestWithParam<KeyCase> {};

// show blocks inside the box's own event loop. The zero-delay timer fires only once that loop
// runs, so the lambda finds the open modal box and presses the key, which closes it and lets show
// return.
TEST_P(MessageBoxKeyTest, ReturnTakesTheDefaultAndEscapeSaysNo) {
    const KeyCase& c = GetParam();
    QtMessageSeam seam;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only the lambda. seen then stays false, and the check after show
        // reports the missing box.
        ASSERT_NE(box, nullptr);
        seen = true;
        QTest::keyClick(box, c.key);
    });
    // Return takes the default button, so YesNoDefaultNo answers No. Escape answers No in both
    // yes-no layouts.
    EXPECT_EQ(seam.show(MessageKind::Confirmation, QStringLiteral("Clear everything ?"), c.buttons,
                        nullptr),
              c.answer);
    EXPECT_TRUE(seen);
}

// The last argument names each instance after its name field, for example
// Keys/MessageBoxKeyTest.ReturnTakesTheDefaultAndEscapeSaysNo/YesNoEscape.
INSTANTIATE_TEST_SUITE_P(
    Keys, MessageBoxKeyTest,
    ::testing::Values(
        KeyCase{"YesNoReturn", MessageButtons::YesNo, Qt::Key_Return, MessageAnswer::Yes},
        KeyCase{"YesNoEscape", MessageButtons::YesNo, Qt::Key_Escape, MessageAnswer::No},
        KeyCase{"DefaultNoReturn", MessageButtons::YesNoDefaultNo, Qt::Key_Return,
                MessageAnswer::No},
        KeyCase{"DefaultNoEscape", MessageButtons::YesNoDefaultNo, Qt::Key_Escape,
                MessageAnswer::No},
        KeyCase{"OkReturn", MessageButtons::Ok, Qt::Key_Return, MessageAnswer::Ok}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// The kind handed to show, the icon the box must carry, and the accessible name assistive tools
// must hear.
struct KindCase {
    const char* name;
    MessageKind kind;
    QMessageBox::Icon icon;
    const char* title;
};

class MessageBoxKindTest : public ::testing::TestWithParam<KindCase> {};

// Assistive tools hear a message box as an alert of its kind: the box's icon
// and title carry the kind; only a plain box has neither.
TEST_P(MessageBoxKindTest, TheBoxCarriesItsKindForAssistiveTools) {
    const KindCase& c = GetParam();
    // The Plain case has no title of its own and is expected to be named after the application, so
    // the name is set here first.
    QApplication::setApplicationName(QStringLiteral("Fiscora - Dawnpath"));
    QtMessageSeam seam;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->icon(), c.icon);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(reader, nullptr);
        // The box must report itself as an alert, not a plain dialog.
        EXPECT_EQ(reader->role(), QAccessible::AlertMessage);
        EXPECT_EQ(reader->text(QAccessible::Name), QString::fromLatin1(c.title));
        // The message text may be exposed as the description or as the value; either passes.
        EXPECT_TRUE(reader->text(QAccessible::Description).contains(QStringLiteral("Disk full")) ||
                    reader->text(QAccessible::Value).contains(QStringLiteral("Disk full")))
            << reader->text(QAccessible::Description).toStdString();
        // Accepting closes the box so the blocking show call returns.
        box->accept();
    });
    seam.show(c.kind, QStringLiteral("Disk full"), MessageButtons::Ok, nullptr);
    EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, MessageBoxKindTest,
    ::testing::Values(
        KindCase{"Error", MessageKind::Error, QMessageBox::Critical, "Error"},
        KindCase{"Warning", MessageKind::Warning, QMessageBox::Warning, "Warning"},
        KindCase{"Confirmation", MessageKind::Confirmation, QMessageBox::Question, "Confirm"},
        KindCase{"Information", MessageKind::Information, QMessageBox::Information, "Information"},
        KindCase{"Plain", MessageKind::Plain, QMessageBox::NoIcon, "Fiscora - Dawnpath"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// A text taken from a damaged file may hold NUL bytes; the box shows every
// character around them, never a text cut short.
TEST(MessageBoxText, ANulByteIsShownAsAReplacementCharacter) {
    QtMessageSeam seam;
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->accept();
    });
    // The message holds a NUL between the quote and the 1.
    seam.show(MessageKind::Error,
              QStringLiteral("'") + QChar(0) + QStringLiteral("1' is no number"),
              MessageButtons::Ok, nullptr);
    // The NUL becomes U+FFFD and every character after it is still there.
    EXPECT_EQ(shown, QStringLiteral("'\uFFFD1' is no number"));
}

} // namespace
