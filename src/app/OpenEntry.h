#pragma once

#include <QString>

struct Services;

// Opening a links-file entry through the desktop. A web entry opens only as an
// http, https or mailto address (a bare "www.example.com" as http), a media
// entry only as a file (relative paths from the data directory). Anything else is ignored without a
// word, as is whatever the desktop makes of it.
void openWebEntry(const Services& services, const QString& entry);
void openMediaEntry(const Services& services, const QString& entry);
