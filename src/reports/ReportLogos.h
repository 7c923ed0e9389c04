#pragma once

#include <QImage>
#include <QString>

class DataDirectory;

namespace ReportLogos {

// The product logo printed top left on every page (160 x 120 pixels).
QImage builtIn();

struct SponsorLogo {
    QImage image;  // null when missing or unreadable
    QString error; // what to tell the user; empty when the logo was read
};

// "sponsorlogo.bmp" from the data directory, its name in any letter case.
SponsorLogo readSponsor(const DataDirectory& dataDir);

} // namespace ReportLogos
