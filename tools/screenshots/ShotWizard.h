#pragma once

#include "ShotContext.h"
#include "wizard/Tfrmeasyadditionalearner.h"
#include "wizard/Tfrmmain.h"
#include "wizard/info/Tloadingform.h"

class EntryGrid;

// The wizard with its two companion windows, started on a new budget for Ann
// Citizen, paid a fortnightly amount.
struct ShotWizard {
    explicit ShotWizard(ShotContext& context);

    // Shows the wizard, answers its start-up and fills Basic Details; false
    // (said on standard error) when the start-up does not finish.
    bool start(const QString& payPerPeriod);
    void next();
    EntryGrid* grid(const char* name);

    ShotContext& context;
    Tfrmmain window;
    Tloadingform welcome;
    Tfrmeasyadditionalearner partner;
};
