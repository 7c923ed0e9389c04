#include "statement/StatementTypes.h"

QString StatementError::message() const {
    return line > 0 ? QStringLiteral("Line %1: %2").arg(line).arg(reason) : reason;
}
