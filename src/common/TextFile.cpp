#include "common/TextFile.h"

#include "common/FileKind.h"
#include "common/FileReplacement.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QUtf8StringView>
#include <algorithm>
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

QChar fromWindows1252(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    return QChar(b >= 0x80 && b < 0xA0 ? kHighTable[b - 0x80] : char16_t(b));
}

constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF");
constexpr QByteArrayView kUtf16LeBom("\xFF\xFE");
constexpr QByteArrayView kUtf16BeBom("\xFE\xFF");
constexpr qsizetype kBlockBytes = 32 * 1024;

} // namespace

QString decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString asUtf8 = utf8.decode(bytes);
    if (!utf8.hasError()) {
        return asUtf8;
    }
    QString out(bytes.size(), Qt::Uninitialized);
    std::transform(bytes.begin(), bytes.end(), out.begin(), fromWindows1252);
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

BytesResult readBytes(const QString& path) {
    QFile file(path);
    if (const FileKind::Kind kind = FileKind::of(path);
        kind != FileKind::Kind::Regular && kind != FileKind::Kind::Missing) {
        return {std::nullopt, QCoreApplication::translate("TextFile", "Cannot open file \"%1\". %2")
                                  .arg(path, FileKind::notRegularMessage(path, kind))};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return {std::nullopt, QCoreApplication::translate("TextFile", "Cannot open file \"%1\". %2")
                                  .arg(path, file.errorString())};
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return {std::nullopt, QCoreApplication::translate("TextFile", "Cannot read file \"%1\". %2")
                                  .arg(path, file.errorString())};
    }
    return {std::move(bytes), QString()};
}

namespace {

struct Detected {
    QStringDecoder::Encoding decoder;
    qsizetype markSize;
    bool guessed = false;
};

// Whether the bytes look like UTF-16 text of mostly Latin letters saved
// without its mark: no NUL where each character's low byte would be, and a
// NUL for nine in ten of them at least where its high byte would be (every
// one for Latin letters alone).
bool utf16Shaped(const QByteArray& bytes, qsizetype highAt) {
    qsizetype nuls = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i % 2 != highAt) {
            if (bytes[i] == 0) {
                return false;
            }
        } else if (bytes[i] == 0) {
            ++nuls;
        }
    }
    return nuls > 0 && nuls * 10 >= (bytes.size() / 2) * 9;
}

std::optional<Detected> detectUnicode(const QByteArray& bytes) {
    if (bytes.startsWith(kUtf16LeBom)) {
        return Detected{QStringDecoder::Utf16LE, kUtf16LeBom.size()};
    }
    if (bytes.startsWith(kUtf16BeBom)) {
        return Detected{QStringDecoder::Utf16BE, kUtf16BeBom.size()};
    }
    if (bytes.size() >= 2 && utf16Shaped(bytes, 1)) {
        return Detected{QStringDecoder::Utf16LE, 0, true};
    }
    if (bytes.size() >= 2 && utf16Shaped(bytes, 0)) {
        return Detected{QStringDecoder::Utf16BE, 0, true};
    }
    if (QUtf8StringView(bytes).isValidUtf8()) {
        return Detected{QStringDecoder::Utf8, bytes.startsWith(kUtf8Bom) ? kUtf8Bom.size() : 0};
    }
    return std::nullopt;
}

// UTF-16 does not check its surrogates; one without its pair could not be
// written again, so it reads as the replacement character, as bad UTF-8 would.
void replaceLoneSurrogates(QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            text[i] = QChar::ReplacementCharacter;
        }
    }
}

} // namespace

Lines::Lines(QByteArray bytes) : m_bytes(std::move(bytes)) {
    const std::optional<Detected> unicode = detectUnicode(m_bytes);
    m_encoding = !unicode                                   ? Encoding::Windows1252
                 : unicode->decoder == QStringDecoder::Utf8 ? Encoding::Utf8
                                                            : Encoding::Utf16;
    m_first = unicode ? unicode->markSize : 0;
    m_guessed = unicode && unicode->guessed;
    m_at = m_first;
    // A mark anywhere after the very start is a character.
    m_decoder = QStringDecoder(unicode ? unicode->decoder : QStringDecoder::Utf8,
                               QStringDecoder::Flag::ConvertInitialBom);
}

void Lines::decodeBlock() {
    // Blocks end after a line end, so no character is ever cut in two. A line
    // feed byte of UTF-16 may be half of another character: that text is
    // decoded in one block.
    qsizetype end = m_bytes.size();
    if (m_encoding != Encoding::Utf16) {
        end = m_bytes.indexOf('\n', std::min(m_at + kBlockBytes, m_bytes.size()) - 1);
        end = end < 0 ? m_bytes.size() : end + 1;
    }
    const QByteArrayView bytes(m_bytes.constData() + m_at, end - m_at);
    m_at = end;
    m_blockAt = 0;
    if (m_encoding == Encoding::Windows1252) {
        m_block.resize(bytes.size());
        std::transform(bytes.begin(), bytes.end(), m_block.begin(), fromWindows1252);
    } else {
        m_block.resize(m_decoder.requiredSpace(bytes.size()));
        const QChar* blockEnd = m_decoder.appendToBuffer(m_block.data(), bytes);
        m_block.resize(blockEnd - m_block.constData());
        if (m_encoding == Encoding::Utf16) {
            replaceLoneSurrogates(m_block);
        }
    }
}

std::optional<QStringView> Lines::next() {
    if (m_blockAt >= m_block.size()) {
        if (m_at >= m_bytes.size()) {
            return std::nullopt;
        }
        decodeBlock();
        if (m_block.isEmpty()) {
            return std::nullopt; // half a UTF-16 character and nothing more
        }
    }
    const QChar* const begin = m_block.constData();
    const QChar* const blockEnd = begin + m_block.size();
    const QChar* const start = begin + m_blockAt;
    const QChar* end = std::find_if(
        start, blockEnd, [](QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); });
    const QStringView line(start, end);
    // A block never ends between the CR and LF of one line end.
    if (end != blockEnd && *end == QLatin1Char('\r') && end + 1 != blockEnd &&
        end[1] == QLatin1Char('\n')) {
        ++end;
    }
    m_blockAt = end - begin + 1;
    return line;
}

void Lines::restart() {
    m_decoder.resetState();
    m_at = m_first;
    m_block.resize(0);
    m_blockAt = 0;
}

ReadResult readLines(const QString& path) {
    BytesResult read = readBytes(path);
    if (!read.bytes) {
        return {std::nullopt, read.error};
    }
    Lines lines(*std::move(read.bytes));
    QStringList out;
    while (const auto line = lines.next()) {
        out.append(line->toString());
    }
    return {out, QString()};
}

QByteArray encodeLines(const QStringList& lines) {
    QString joined;
    for (const QString& line : lines) {
        joined += line;
        joined += QStringLiteral("\r\n");
    }
    return encode(joined);
}

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString replace(FileReplacement& file, const QString& path, const QByteArray& bytes) {
    if (const QString reason = file.open(); !reason.isEmpty()) {
        return QCoreApplication::translate("TextFile", "Cannot create file \"%1\". %2")
            .arg(path, reason);
    }
    if (const QString reason = file.finish(bytes); !reason.isEmpty()) {
        return QCoreApplication::translate("TextFile", "Cannot write file \"%1\". %2")
            .arg(path, reason);
    }
    return QString();
}

} // namespace

QString writeAtomically(const QString& path, const QByteArray& bytes) {
    FileReplacement file(path);
    if (!QFileInfo::exists(path)) {
        file.setPermissions(kOwnerOnly);
    }
    return replace(file, path, bytes);
}

QString writeBeside(const QString& path, const QByteArray& bytes, const QString& budgetPath) {
    FileReplacement file(path, FileReplacement::Links::Replace);
    const QFileInfo budget(budgetPath);
    file.setPermissions(budget.isFile() ? budget.permissions() : kOwnerOnly);
    return replace(file, path, bytes);
}

QString writeLinesAtomically(const QString& path, const QStringList& lines) {
    return writeAtomically(path, encodeLines(lines));
}

} // namespace TextFile
