#include "common/FieldSplit.h"

namespace FieldSplit {

QStringList split(const QString& line, int count) {
    QStringList fields;
    fields.reserve(count);
    qsizetype restStart = 0;
    for (int i = 1; i < count; ++i) {
        const qsizetype comma = line.indexOf(QLatin1Char(','), restStart);
        if (comma < 0) {
            fields.append(QString());
            continue;
        }
        fields.append(line.mid(restStart, comma - restStart));
        restStart = comma + 1;
    }
    if (count > 0) {
        fields.append(line.mid(restStart));
    }
    return fields;
}

QString cut(const QString& field, int width) {
    if (field.size() <= width) {
        return field;
    }
    if (width > 0 && field.at(width - 1).isHighSurrogate()) {
        return field.left(width - 1);
    }
    return field.left(width);
}

} // namespace FieldSplit
