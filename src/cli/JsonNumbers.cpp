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

namespace {

QString fixedPoint(std::int64_t count, std::int64_t scale, int decimals) {
    // Magnitudes are taken unsigned, so even the lowest count has one.
    const std::uint64_t magnitude = count < 0 ? 0 - std::uint64_t(count) : std::uint64_t(count);
    return QStringLiteral("%1%2.%3")
        .arg(count < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / std::uint64_t(scale))
        .arg(magnitude % std::uint64_t(scale), decimals, 10, QLatin1Char('0'));
}

} // namespace

QString centsText(std::int64_t cents) {
    return fixedPoint(cents, 100, 2);
}

QString thousandthsText(std::int64_t thousandths) {
    return fixedPoint(thousandths, 1000, 3);
}

QJsonValue cents(std::int64_t count) {
    // Exact to the cent below 2^53 cents, far beyond any figure a loan reaches.
    return static_cast<double>(count) / 100;
}

QString hundredThousandthsText(std::int64_t hundredThousandths) {
    return fixedPoint(hundredThousandths, 100'000, 5);
}

} // namespace Cli
