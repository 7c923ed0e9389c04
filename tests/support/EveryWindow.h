#pragma once

#include "common/Services.h"
#include "support/FixedClock.h"
#include "support/ModalDriver.h"
#include "support/RecordingMessages.h"
#include "support/TempDataDir.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

class QWidget;

// The whole program, from the splash to the closing window, in a data folder
// seeded with the shipped files. visitEveryWindow() opens every window as a
// person does, by its buttons, and stops in each at the states worth a look.
class EveryWindow : public ::testing::Test {
protected:
    EveryWindow();

    // Calls `visit` with each window up and the name of its state
    // ("wizard summary", "calculator calculated"); returns the states visited.
    QStringList visitEveryWindow(const std::function<void(QWidget*, const QString&)>& visit);

    TempDataDir dir;
    // What the file dialogs answer, in turn.
    std::deque<QString> chosenFiles;
    RecordingMessages messages;
    FixedClock clock;
    Services services;
    ModalDriver driver{std::chrono::seconds(120)};
};
