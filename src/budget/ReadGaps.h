#pragma once

#include <QString>
#include <QStringList>

// What reading a budget file could not use: lines it does not understand,
// values it refused, and an encoding it could only guess. The rest is read;
// whoever shows such a budget keeps the file as it was before any save
// replaces it, since saving writes only what was read.
struct ReadGaps {
    int linesNotRead = 0;
    int firstNotRead = 0;     // its line number, from 1
    QString firstNotReadText; // how it starts
    QStringList refused;      // each value not used, as the user is told of it
    bool encodingGuessed = false;

    bool any() const { return linesNotRead > 0 || !refused.isEmpty() || encodingGuessed; }
    // One sentence for each kind of gap, for a message.
    QStringList describe() const;
};
