/*
 * Runs the splash dialog's own modal loop and checks how it ends. Its 200 ms timer, stopped before
 * exec, steps the bar by 10 on each tick and accepts the dialog on the tenth, when the bar reaches
 * 100.
 */
#include "app/Tfrmbanner.h"

#include <QProgressBar>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Splash, ClosesOnTheTenthTickWithTheBarAtOneHundred) {
    Tfrmbanner splash;
    auto* timer = splash.findChild<QTimer*>(QStringLiteral("Timer1"));
    auto* bar = splash.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(timer->interval(), 200);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(bar->maximum(), 100);

    QList<int> seen;
    QObject::connect(timer, &QTimer::timeout, [&] { seen.append(bar->value()); });
    // A splash that never closed would hold the test; end it from outside then.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &splash, &QDialog::reject);
    // Ten ticks of 200 ms take about 2 s, well within 20 s. Had the guard fired, exec would return
    // Rejected.
    guard.start(20000);

    EXPECT_EQ(splash.exec(), QDialog::Accepted);
    EXPECT_EQ(seen, (QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    EXPECT_EQ(bar->value(), 100);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(splash.size(), QSize(327, 271));
}
