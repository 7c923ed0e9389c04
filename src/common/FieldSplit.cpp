#include "common/FieldSplit.h"

#include <algorithm>

namespace FieldSplit {

Views views(QStringView line, int count) {
    Views fields;
    auto rest = line.begin();
    for (int i = 1; i < count; ++i) {
        // Fields are a few characters long: a plain loop beats setting up a vectorised search.
        const auto comma = std::find(rest, line.end(), QLatin1Char(','));
        if (comma == line.end()) {
            fields.append(QStringView());
            continue;
        }
        fields.append(QStringView(rest, comma));
        rest = comma + 1;
    }
    if (count > 0) {
        fields.append(QStringView(rest, line.end()));
    }
    return fields;
}

QStringList split(const QString& line, int count) {
    QStringList fields;
    fields.reserve(count);
    for (const QStringView field : views(line, count)) {
        fields.append(field.toString());
    }
    return fields;
}

QStringView cut(QStringView field, int width) {
    if (field.size() <= width) {
        return field;
    }
    if (width > 0 && field.at(width - 1).isHighSurrogate()) {
        return field.first(width - 1);
    }
    return field.first(width);
}

QString cut(const QString& field, int width) {
    // The whole field is shared, not copied.
    return field.size() <= width ? field : cut(QStringView(field), width).toString();
}

} // namespace FieldSplit
