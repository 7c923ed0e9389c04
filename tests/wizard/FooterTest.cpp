#include "WizardFixture.h"
#include "support/Contrast.h"

#include <QPushButton>

TEST_F(WizardTest, FooterButtonsShowAClearFrameWhenTabReachesThem) {
    startNewBudget();
    for (const char* name : {"pbmortgage", "pbnext"}) {
        SCOPED_TRACE(name);
        EXPECT_GE(focusFrameContrast(child<QPushButton>(QString::fromLatin1(name))), 3.0);
    }
}
