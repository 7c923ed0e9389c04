// The real message boxes: which answer Return and Escape give.
#include "app/QtMessageSeam.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char* name;
    MessageButtons buttons;
    Qt::Key key;
    MessageAnswer answer;
};

class MessageBoxKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(MessageBoxKeyTest, ReturnTakesTheDefaultAndEscapeSaysNo) {
    const KeyCase& c = GetParam();
    QtMessageSeam seam;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        QTest::keyClick(box, c.key);
    });
    EXPECT_EQ(seam.show(MessageKind::Confirmation, QStringLiteral("Clear everything ?"), c.buttons,
                        nullptr),
              c.answer);
    EXPECT_TRUE(seen);
}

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
