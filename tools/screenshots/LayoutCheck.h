#pragma once

#include <QStringList>

class QWidget;

// Finds text that does not fit its widget and sibling widgets that overlap,
// in a window as it is laid out now. Pictures may lie under other widgets.
namespace LayoutCheck {
QStringList problems(QWidget* window);
} // namespace LayoutCheck
