#pragma once

class QComboBox;

// A closed list lets the mouse wheel pass to what lies under it, so turning
// the wheel scrolls the page or grid and never changes the chosen item; the
// list also no longer takes the focus from the wheel. Once opened, its list
// scrolls with the wheel as usual.
void keepWheelForScrolling(QComboBox* list);
