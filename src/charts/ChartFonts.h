#pragma once

#include <QFont>

// The charts' "Arial" at a point size: the loan charts' titles, legends and axes.
QFont chartFont(int pointSize, bool bold);
