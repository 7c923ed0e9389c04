/*
 * Turns the gaps into translated sentences for a message, at most three: unread lines (singular or
 * plural, naming the first), the refused values joined into one list, and a guessed encoding. With
 * no gaps the list is empty.
 */
#include "budget/ReadGaps.h"

#include <QCoreApplication>

QStringList ReadGaps::describe() const {
    QStringList out;
    if (linesNotRead == 1) {
        out << QCoreApplication::translate("ReadGaps", "1 line was not read: line %1, \"%2\".")
                   .arg(firstNotRead)
                   .arg(firstNotReadText);
    } else if (linesNotRead > 1) {
        out << QCoreApplication::translate(
                   "ReadGaps", "%1 lines were not read, the first of them line %2, \"%3\".")
                   .arg(linesNotRead)
                   .arg(firstNotRead)
                   .arg(firstNotReadText);
    }
    if (!refused.isEmpty()) {
        out << QCoreApplication::translate("ReadGaps", "Not used: %1.")
                   .arg(refused.join(QCoreApplication::translate("ReadGaps", ", ")));
    }
    if (encodingGuessed) {
        out << QCoreApplication::translate(
            "ReadGaps", "It has no mark of its encoding and was read as UTF-16, which "
                        "its bytes suggest.");
    }
    return out;
}
