#pragma once

#include <QStringList>

// The eight guidance texts of the wizard's top band, line by line
// (index 0 is Memo1).
namespace GuidanceTexts {
constexpr int kCount = 8;
QStringList lines(int index);
} // namespace GuidanceTexts
