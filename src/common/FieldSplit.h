#pragma once

#include <QString>
#include <QStringList>

// The data files' splitting rule: a line is cut into `count` comma-separated
// fields; a field with no comma left is empty, and the last field takes the
// whole rest of the line, commas included.
namespace FieldSplit {

QStringList split(const QString& line, int count);

// The first `width` characters; a character outside the 16-bit range is never
// split in half (it is dropped when it does not fit whole).
QString cut(const QString& field, int width);

} // namespace FieldSplit
