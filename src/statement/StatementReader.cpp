/*
 * Reads a statement file's bytes under a size cap, tells its format from the opening text, and
 * hands the bytes to the CSV, OFX or QIF reader. readStatement runs readStatementBytes first, and
 * a refusal there ends the read with that error. Otherwise statementFormatOf picks the reader,
 * with CSV taken whenever neither OFX nor QIF is recognised.
 */
#include "statement/StatementReader.h"

#include "common/TextFile.h"
#include "statement/CsvStatement.h"
#include "statement/OfxStatement.h"
#include "statement/QifStatement.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

// Only the first 4096 bytes are looked at. Blank lines add nothing after trimming, so the first
// line with text decides, and a file with no text at all is read as CSV.
StatementFormat statementFormatOf(const QByteArray& bytes) {
    TextFile::Lines lines(bytes.left(4096));
    QString opening;
    while (const std::optional<QStringView> line = lines.next()) {
        opening += line->trimmed();
        if (!opening.isEmpty()) {
            break;
        }
    }
    if (opening.startsWith(QLatin1Char('!'))) {
        return StatementFormat::Qif;
    }
    if (opening.startsWith(QStringLiteral("OFXHEADER"), Qt::CaseInsensitive) ||
        opening.startsWith(QStringLiteral("<OFX>"), Qt::CaseInsensitive)) {
        return StatementFormat::Ofx;
    }
    // An XML opening counts as OFX only when the same 4096 bytes hold an "<?OFX" instruction; any
    // other XML falls through to CSV.
    if (opening.startsWith(QStringLiteral("<?xml"), Qt::CaseInsensitive) &&
        TextFile::decode(bytes.left(4096)).contains(QStringLiteral("<?OFX"), Qt::CaseInsensitive)) {
        return StatementFormat::Ofx;
    }
    return StatementFormat::Csv;
}

StatementBytes readStatementBytes(const QString& path) {
    const auto refused = [](const QString& reason) {
        return StatementBytes{std::nullopt, StatementError{0, reason}};
    };
    const QFileInfo info(path);
    // A path that does not exist passes this check and is refused at open() with the system's
    // message instead.
    if (info.exists() && !info.isFile()) {
        return refused(
            QCoreApplication::translate("StatementReader", "Cannot read \"%1\": it is not a file.")
                .arg(path));
    }
    const auto tooLarge = [&](qint64 size) {
        return refused(
            QCoreApplication::translate("StatementReader",
                                        "The file is %1 MB, far larger than a statement export (at "
                                        "most %2 MB). Is it the right file?")
                .arg(double(size) / (1024 * 1024), 0, 'f', 1)
                .arg(kMaxStatementBytes / (1024 * 1024)));
    };
    // The size is checked before opening, so an oversized file is refused without reading a byte.
    if (info.size() > kMaxStatementBytes) {
        return tooLarge(info.size());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return refused(QCoreApplication::translate("StatementReader", "Cannot open file \"%1\". %2")
                           .arg(path, file.errorString()));
    }
    // No more than the limit is read, whatever the file has grown to.
    QByteArray bytes = file.read(std::min(info.size(), kMaxStatementBytes) + 1);
    // Reads go on until the limit plus one byte, so a file that grew after the size check shows as
    // too large rather than being cut short. For example, if the check saw 10 bytes and the file
    // now has 20, the first read gets 11 bytes and the loop reads the rest.
    while (file.error() == QFileDevice::NoError && !file.atEnd() &&
           bytes.size() <= kMaxStatementBytes) {
        const QByteArray more = file.read(kMaxStatementBytes + 1 - bytes.size());
        if (more.isEmpty()) {
            break;
        }
        bytes += more;
    }
    if (file.error() != QFileDevice::NoError) {
        return refused(QCoreApplication::translate("StatementReader", "Cannot read file \"%1\". %2")
                           .arg(path, file.errorString()));
    }
    if (bytes.size() > kMaxStatementBytes) {
        // Reaching this point means the file grew past the limit after the check, so its current
        // size is reported.
        return tooLarge(file.size());
    }
    return {std::move(bytes), {}};
}

StatementRead readStatement(const QString& path, const StatementOptions& options) {
    const StatementBytes read = readStatementBytes(path);
    if (!read.bytes) {
        return {std::nullopt, read.error};
    }
    const QByteArray& bytes = *read.bytes;
    switch (statementFormatOf(bytes)) {
    case StatementFormat::Ofx:
        return readOfxStatement(path, bytes, options);
    case StatementFormat::Qif:
        // The QIF reader takes only the bytes; the OFX reader also gets the path.
        return readQifStatement(bytes, options);
    case StatementFormat::Csv:
        break;
    }
    return readCsvStatement(bytes, options);
}
