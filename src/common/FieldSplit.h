#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

// The data files' splitting rule: a line is cut into `count` comma-separated
// fields; a field with no comma left is empty, and the last field takes the
// whole rest of the line, commas included.
namespace FieldSplit {

// Room for the widest line of the data files without a heap allocation.
using Views = QVarLengthArray<QStringView, 9>;

// The fields as views into `line`, for readers that keep only some of them.
Views views(QStringView line, int count);

QStringList split(const QString& line, int count);

// The first `width` characters; a character outside the 16-bit range is never
// split in half (it is dropped when it does not fit whole).
QStringView cut(QStringView field, int width);
QString cut(const QString& field, int width);

} // namespace FieldSplit
