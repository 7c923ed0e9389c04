#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Files kept out of the way without deleting anything: each goes under a name
// with the date and time added ("name-2026-12-17_09-30-00"), and a number after
// that when a file of that name is there already, so none replaces another.
struct SetAside {
    QString path;  // where it went
    QString error; // why it could not be kept; nothing moved or written then
};

// The first such name for `stem` that nothing holds.
QString datedName(const QString& stem, const QDateTime& when);

// Moves the file at `path` to a dated name of its own.
SetAside setAside(const QString& path, const QDateTime& when);
// Moves the file at `path` to a dated name of `stem`.
SetAside setAsideAs(const QString& path, const QString& stem, const QDateTime& when);

// Writes `bytes` to a new file under a dated name of `stem`, atomically and
// readable by the owner alone.
SetAside keepCopy(const QByteArray& bytes, const QString& stem, const QDateTime& when);
