#pragma once

#include <QDateTime>
#include <QString>

// Moves a file out of the way without deleting it: it takes its name with the
// date and time added ("name-2026-12-17_09-30-00"), and a number after that
// when a file of that name is there already.
struct SetAside {
    QString path;  // where it went
    QString error; // why it could not be moved; it stays where it was then
};

SetAside setAside(const QString& path, const QDateTime& when);
