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

QJsonValue cents(std::int64_t count) {
    // Exact to the cent below 2^53 cents, far beyond any figure a loan reaches.
    return static_cast<double>(count) / 100;
}

} // namespace Cli
