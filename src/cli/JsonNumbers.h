#pragma once

#include "common/Money.h"

#include <QJsonValue>
#include <QString>
#include <cstdint>

// How the commands print figures, so that every command prints one alike.
namespace Cli {

// A Money total as its whole count of ten-thousandths of the currency unit.
QJsonValue tenThousandths(Money money);

// A stored single-precision figure as the shortest decimal that reads back to it.
QJsonValue figure(float value);

// Whole cents as an exact decimal with two decimals and no grouping: "2997.76".
QString centsText(std::int64_t cents);
// Thousandths as an exact decimal with three decimals: "6.125".
QString thousandthsText(std::int64_t thousandths);
// Hundred-thousandths as an exact decimal with five decimals: "3.99998".
QString hundredThousandthsText(std::int64_t hundredThousandths);

// A figure counted in whole cents, in currency units (2528.44).
QJsonValue cents(std::int64_t count);

} // namespace Cli
