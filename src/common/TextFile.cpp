#include "common/TextFile.h"

#include "common/FileReplacement.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <array>

namespace TextFile {

namespace {

// Windows-1252 at 0x80..0x9F; the five unassigned bytes map to the C1 controls.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::optional<char> toCp1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (size_t i = 0; i < kHighTable.size(); ++i) {
        if (kHighTable[i] == c) {
            return static_cast<char>(0x80 + i);
        }
    }
    return std::nullopt;
}

} // namespace

QString decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString asUtf8 = utf8.decode(bytes);
    if (!utf8.hasError()) {
        return asUtf8;
    }
    QString out;
    out.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        out += QChar(b >= 0x80 && b < 0xA0 ? kHighTable[b - 0x80] : char16_t(b));
    }
    return out;
}

QByteArray encode(const QString& text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    char* next = out.data();
    bool high = false;
    for (const QChar c : text) {
        const auto single = toCp1252(c.unicode());
        if (!single) {
            return text.toUtf8();
        }
        high = high || static_cast<unsigned char>(*single) >= 0x80;
        *next++ = *single;
    }
    // Single bytes that happen to form valid UTF-8 ("\u00c3\u00a9" gives C3 A9)
    // would read back as other characters; UTF-8 keeps them.
    if (high) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString asUtf8 = utf8.decode(out); // decoding happens on conversion
        if (!utf8.hasError()) {
            return text.toUtf8();
        }
    }
    return out;
}

TextResult readText(const QString& path) {
    QFile file(path);
    if (QFileInfo(path).isDir()) {
        return {std::nullopt,
                QStringLiteral("Cannot open file \"%1\". It is a directory.").arg(path)};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return {std::nullopt,
                QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString())};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return {std::nullopt,
                QStringLiteral("Cannot read file \"%1\". %2").arg(path, file.errorString())};
    }
    return {decode(bytes), QString()};
}

QList<QStringView> lines(QStringView text) {
    QList<QStringView> out;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0) {
            end = text.size();
        }
        QStringView line = text.sliced(start, end - start);
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        out.append(line);
        start = end + 1;
    }
    return out;
}

ReadResult readLines(const QString& path) {
    const TextResult read = readText(path);
    if (!read.text) {
        return {std::nullopt, read.error};
    }
    QStringList out;
    for (const QStringView line : lines(*read.text)) {
        out.append(line.toString());
    }
    return {out, QString()};
}

QString writeLinesAtomically(const QString& path, const QStringList& lines) {
    QString joined;
    for (const QString& line : lines) {
        joined += line;
        joined += QStringLiteral("\r\n");
    }
    FileReplacement file(path);
    if (const QString reason = file.open(); !reason.isEmpty()) {
        return QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason);
    }
    if (const QString reason = file.finish(encode(joined)); !reason.isEmpty()) {
        return QStringLiteral("Cannot write file \"%1\". %2").arg(path, reason);
    }
    return QString();
}

} // namespace TextFile
