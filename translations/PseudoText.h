#pragma once

#include <QString>

// The pseudo-translation of one source text: every letter swapped for an
// accented look-alike, the whole put in brackets and padded with tildes to at
// least 40% more characters, so a window shows at a glance which texts escaped
// translation and which ones lack room. Placeholders (%1, %n, %L2), keyboard
// accelerators (&File, &&), rich-text tags and entities, and line breaks are
// kept as they are, so the text still works where the source text works.
QString pseudoText(const QString& source);
