#include "cli/JsonNumbers.h"

#include <QByteArray>
#include <charconv>

namespace Cli {

QJsonValue tenThousandths(Money money) {
    return static_cast<qint64>(money.tenThousandths());
}

QJsonValue figure(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, result.ptr - buffer).toDouble();
}

} // namespace Cli
