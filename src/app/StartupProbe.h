#pragma once

class QWidget;

// Start-up measurement. When DAWNPATH_STARTUP_PROBE holds the launch time
// (nanoseconds since the epoch, as `date +%s%N` prints it), the first
// painting of the watched window prints how long after the launch it came:
// "startup-probe: <what> painted <ms> ms after launch".
// Without the variable nothing happens.
namespace StartupProbe {
void watch(QWidget* window, const char* what = "window");
} // namespace StartupProbe
