#pragma once

#include <QRect>

// Where the parts of the wizard window stand in its fixed size: the band
// across the top, the pages, and the strip of buttons along the bottom.
namespace WizardLayout {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kBandHeight = 173;
constexpr int kFooterHeight = 35;

constexpr QRect kBand{0, 0, kWidth, kBandHeight};
constexpr QRect kPages{2, kBandHeight + 1, kWidth - 4, kHeight - kBandHeight - kFooterHeight - 2};
constexpr QRect kFooter{0, kHeight - kFooterHeight, kWidth, kFooterHeight};

} // namespace WizardLayout
