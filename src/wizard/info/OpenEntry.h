#pragma once

#include <QString>

class QWidget;
struct Services;

// Opening a links-file entry through the desktop. A web entry opens only as an
// http, https or mailto address (a bare "www.example.com" as http); anything
// else is ignored without a word, as is whatever the desktop makes of it. A
// media entry opens only as a file of the data directory that is no program;
// any other, or one that is missing, is refused with a message. An empty
// entry has nothing to open and says nothing. When the desktop has no program
// to open an entry, the user is told so rather than left waiting.
void openWebEntry(const Services& services, const QString& entry, QWidget* parent = nullptr);
void openMediaEntry(const Services& services, const QString& entry, QWidget* parent = nullptr);
