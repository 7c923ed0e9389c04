/*
 * Supplies the two pictures a report page can carry: the built-in logo from the program's
 * resources, and the sponsor logo read from the data directory together with a ready-made message
 * for the user when it cannot be had.
 */
#include "reports/ReportLogos.h"

#include "budget/DataFileNames.h"
#include "common/DataDirectory.h"

#include <QCoreApplication>
#include <QImageReader>

namespace ReportLogos {

QImage builtIn() {
    // A function-local static, so the resource is loaded on the first call and every later call
    // returns the same image, which QImage shares instead of copying the pixels.
    static const QImage logo(QStringLiteral(":/reports/productlogo.png"));
    return logo;
}

SponsorLogo readSponsor(const DataDirectory& dataDir) {
    const QString name = DataFileNames::kSponsorLogo;
    const auto path = dataDir.find(name);
    if (!path) {
        // With no path found, the message names the place the file was looked for.
        const QString expected = QDir(dataDir.path()).filePath(name);
        return {QImage(), QCoreApplication::translate(
                              "ReportLogos", "Cannot open file \"%1\". The file does not exist.")
                              .arg(expected)};
    }
    QImageReader reader(*path);
    QImage image = reader.read();
    if (image.isNull()) {
        // The reader's own error string gives the user the reason the picture could not be
        // decoded.
        return {QImage(), QCoreApplication::translate(
                              "ReportLogos", "The picture in \"%1\" is not a valid bitmap (%2).")
                              .arg(*path, reader.errorString())};
    }
    return {image, QString()};
}

} // namespace ReportLogos
