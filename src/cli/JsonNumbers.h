#pragma once

#include "common/Money.h"

#include <QJsonValue>

// How the commands print figures, so that every command prints one alike.
namespace Cli {

// A Money total as its whole count of ten-thousandths of the currency unit.
QJsonValue tenThousandths(Money money);

// A stored single-precision figure as the shortest decimal that reads back to it.
QJsonValue figure(float value);

// A figure counted in whole cents, in currency units (2528.44).
QJsonValue cents(std::int64_t count);

} // namespace Cli
