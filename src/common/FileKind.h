#pragma once

#include <QString>

// What a name in the file system stands for, links followed: the program
// reads and replaces regular files only, and says what else it met.
namespace FileKind {

enum class Kind { Missing, Regular, Directory, Pipe, CharacterDevice, BlockDevice, Socket, Other };

Kind of(const QString& path);

// "a directory", "a pipe", "a device", ... for a message; empty for Missing and Regular.
QString describe(Kind kind);

// "\"path\" is not a regular file: it is a directory."
QString notRegularMessage(const QString& path, Kind kind);

} // namespace FileKind
