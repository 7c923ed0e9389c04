#pragma once

#include "common/Clock.h"
#include "common/DataDirectory.h"
#include "common/FilePrompts.h"
#include "common/MessageSeam.h"
#include "common/RegionalSettings.h"
#include "common/ReportPrompts.h"
#include "common/ShellOpen.h"

// What the windows need from outside themselves. The program fills it with
// the real message boxes, desktop, system locale and the platform's report
// and file dialogs; tests with recorders.
struct Services {
    MessageSeam& messages;
    ShellOpener shellOpen;
    const Clock& clock;
    RegionalSettings regional;
    DataDirectory dataDir;
    ReportPrompts reportPrompts;
    FilePrompts filePrompts = FilePrompts::unanswered();
};
