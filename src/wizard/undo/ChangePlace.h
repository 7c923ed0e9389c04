#pragma once

#include "budget/PageFlow.h"

// The box of the Basic Details page a change was made in; Partner stands for
// the Partner's Details dialog, opened from its button.
enum class DetailsBox { None, LastName, FirstName, PayFrequency, Pay, BudgetType, Partner };

// Where a change was made, so that taking it back or bringing it again shows
// it: the page, and on it the cell of its grid or the box.
struct ChangePlace {
    WizardPage page = WizardPage::BasicDetails;
    int row = -1; // an entry row of the page's grid (0 is entry row 1), or none
    int column = -1;
    DetailsBox box = DetailsBox::None;
};
