/*
 * Picks three characters that occur in none of a budget's texts to stand for comma, carriage
 * return and line feed inside fields. encode() and decode() swap those characters in and out, and
 * the Q marker line carries them from writer to reader. choose() gathers every character used
 * anywhere, then tries the candidate list first and the fallback ranges after it. fromMarkerLine()
 * accepts only a marker whose three characters are distinct and none of them a real comma or line
 * end.
 */
#include "budget/CommaGuard.h"

#include <QSet>
#include <array>
#include <utility>

namespace CommaGuard {

namespace {

// Comma look-alikes and rarely typed signs that Windows-1252 holds, so a file
// with them stays single-byte.
constexpr std::array<char16_t, 7> kCandidates = {u'\u201A', u'\u00B8', u'\u00B6', u'\u00A4',
                                                 u'\u00A6', u'\u00AC', u'\u00B7'};
// Then the private use area, then any other character outside the surrogates.
constexpr std::array<std::pair<char32_t, char32_t>, 3> kFallbackRanges = {
    {{0xE000, 0xF8FF}, {0x0100, 0xD7FF}, {0xF900, 0xFFFD}}};

bool holdsLineEnd(const QString& text) {
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

} // namespace

// A comma in the final field does not call for substitutes; in that field only a line end does.
bool needed(const QStringList& nonFinalFields, const QString& finalField) {
    for (const QString& field : nonFinalFields) {
        if (field.contains(QLatin1Char(',')) || holdsLineEnd(field)) {
            return true;
        }
    }
    return holdsLineEnd(finalField);
}

std::optional<Substitutes> choose(const QStringList& texts) {
    QSet<char16_t> used;
    for (const QString& text : texts) {
        for (const QChar c : text) {
            used.insert(c.unicode());
        }
    }
    std::array<QChar, 3> picked;
    std::size_t count = 0;
    // take() skips characters already used and stops once three are picked; the candidates go
    // first, so Windows-1252 characters are chosen whenever they are free.
    const auto take = [&](char16_t c) {
        if (count < picked.size() && !used.contains(c)) {
            picked[count++] = QChar(c);
        }
    };
    for (const char16_t c : kCandidates) {
        take(c);
    }
    for (const auto& [first, last] : kFallbackRanges) {
        // The count check ends the loop early once three are picked; the ranges skip the surrogate
        // block.
        for (char32_t c = first; count < picked.size() && c <= last; ++c) {
            take(static_cast<char16_t>(c));
        }
    }
    // Fails only when fewer than three characters in all the lists and ranges are unused.
    if (count < picked.size()) {
        return std::nullopt;
    }
    return Substitutes{picked[0], picked[1], picked[2]};
}

QString markerLine(const Substitutes& subs) {
    return QStringLiteral("Q,") + subs.comma + subs.carriageReturn + subs.lineFeed;
}

std::optional<Substitutes> fromMarkerLine(QStringView line) {
    // Exactly "Q," followed by three characters.
    if (line.size() != 5 || !line.startsWith(QLatin1String("Q,"))) {
        return std::nullopt;
    }
    const Substitutes subs{line.at(2), line.at(3), line.at(4)};
    const std::array<QChar, 3> chars = {subs.comma, subs.carriageReturn, subs.lineFeed};
    for (std::size_t i = 0; i < chars.size(); ++i) {
        // Rejects markers such as "Q,ab," or "Q,aab", whose substitutes would clash with real
        // characters or with each other.
        if (chars[i] == QLatin1Char(',') || chars[i] == QLatin1Char('\r') ||
            chars[i] == QLatin1Char('\n')) {
            return std::nullopt;
        }
        for (std::size_t j = i + 1; j < chars.size(); ++j) {
            if (chars[i] == chars[j]) {
                return std::nullopt;
            }
        }
    }
    return subs;
}

QString encode(const QString& field, bool finalField, const Substitutes& subs) {
    QString out = field;
    for (QChar& c : out) {
        // A comma in the final field is kept as it is.
        if (c == QLatin1Char(',') && !finalField) {
            c = subs.comma;
        } else if (c == QLatin1Char('\r')) {
            c = subs.carriageReturn;
        } else if (c == QLatin1Char('\n')) {
            c = subs.lineFeed;
        }
    }
    return out;
}

QString decode(const QString& field, const Substitutes& subs) {
    QString out = field;
    for (QChar& c : out) {
        // Replaces all three substitutes in any field, the final field included.
        if (c == subs.comma) {
            c = QLatin1Char(',');
        } else if (c == subs.carriageReturn) {
            c = QLatin1Char('\r');
        } else if (c == subs.lineFeed) {
            c = QLatin1Char('\n');
        }
    }
    return out;
}

} // namespace CommaGuard
