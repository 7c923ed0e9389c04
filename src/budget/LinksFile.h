#pragma once

#include <QString>
#include <array>

// Web addresses W1..W5, media button captions B1..B3 and media paths M1..M3
// (index 0 is entry 1). All empty until a line sets them.
struct LinkEntries {
    std::array<QString, 5> web;
    std::array<QString, 3> buttons;
    std::array<QString, 3> media;
};

// Error text, empty on success; entries read before an error stay.
QString readLinksFile(const QString& path, LinkEntries& out);
