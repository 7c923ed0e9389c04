#pragma once

#include <QString>

// The promotional texts of "The Importance of Timing".
namespace CautionTexts {
QString introduction();
QString details();
} // namespace CautionTexts
