/*
 * Fills LinkEntries from the links file. Only lines starting with W, B or M count. Each is split
 * into three fields; the first character of the second field picks the entry number, and the third
 * field, cut to the table's width, becomes the value. Other lines are skipped without error, and a
 * later line for the same entry overwrites an earlier one.
 */
#include "budget/LinksFile.h"

#include "common/FieldSplit.h"
#include "common/TextFile.h"

namespace {

constexpr int kFields = 3;

// Stores the value when the entry number is one the table has ("1".."size").
template <std::size_t N>
void store(std::array<QString, N>& table, QChar number, const QString& value, int width) {
    // '1' maps to index 0. A digit such as '4' on the three-entry buttons table is out of range,
    // and so is any character below '1'; both are dropped.
    const int index = number.unicode() - u'1';
    if (index >= 0 && index < static_cast<int>(N)) {
        table[static_cast<std::size_t>(index)] = FieldSplit::cut(value, width);
    }
}

} // namespace

QString readLinksFile(const QString& path, LinkEntries& out) {
    const TextFile::ReadResult read = TextFile::readLines(path);
    if (!read.lines) {
        return read.error;
    }
    for (const QString& line : *read.lines) {
        if (line.isEmpty()) {
            continue;
        }
        const QChar letter = line.at(0);
        if (letter != QLatin1Char('W') && letter != QLatin1Char('B') &&
            letter != QLatin1Char('M')) {
            continue;
        }
        const QStringList fields = FieldSplit::split(line, kFields);
        const QString number = FieldSplit::cut(fields[1], 1);
        if (number.isEmpty()) {
            continue;
        }
        // Every value is first cut to 100 characters, then to the table's own width: 100 for web,
        // 30 for buttons and 50 for media.
        const QString value = FieldSplit::cut(fields[2], 100);
        if (letter == QLatin1Char('W')) {
            store(out.web, number.at(0), value, 100);
        } else if (letter == QLatin1Char('B')) {
            store(out.buttons, number.at(0), value, 30);
        } else {
            store(out.media, number.at(0), value, 50);
        }
    }
    return QString();
}
