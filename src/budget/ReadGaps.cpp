#include "budget/ReadGaps.h"

QStringList ReadGaps::describe() const {
    QStringList out;
    if (linesNotRead == 1) {
        out << QStringLiteral("1 line was not read: line %1, \"%2\".")
                   .arg(firstNotRead)
                   .arg(firstNotReadText);
    } else if (linesNotRead > 1) {
        out << QStringLiteral("%1 lines were not read, the first of them line %2, \"%3\".")
                   .arg(linesNotRead)
                   .arg(firstNotRead)
                   .arg(firstNotReadText);
    }
    if (!refused.isEmpty()) {
        out << QStringLiteral("Not used: %1.").arg(refused.join(QStringLiteral(", ")));
    }
    if (encodingGuessed) {
        out << QStringLiteral("It has no mark of its encoding and was read as UTF-16, which "
                              "its bytes suggest.");
    }
    return out;
}
