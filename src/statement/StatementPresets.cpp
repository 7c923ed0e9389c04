/*
 * Keeps named statement presets in one JSON file in the data directory. Reading checks the whole
 * file and yields no presets at all on the first bad or duplicate entry. save and remove each read
 * the current file, change the list and write the whole list back. Names are compared without
 * case. A preset's columns, date format and interest pattern pass the same checks whether they
 * come from the file or the user. optionsOf turns a preset into StatementOptions for one account.
 */
#include "statement/StatementPresets.h"

#include "common/TextFile.h"
#include "statement/InterestPattern.h"
#include "statement/StatementDate.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace StatementPresets {

namespace {

// The format number written into the file. read refuses a file whose number is higher as written
// by a newer program, and one below 1 as not a presets file.
constexpr int kFormat = 1;

QString damaged(const QString& path, const QString& why) {
    return QCoreApplication::translate("StatementPresets",
                                       "The statement presets file \"%1\" cannot be read: %2")
        .arg(path, why);
}

// What the reader would refuse of a preset's settings; empty when none.
QString check(const StatementPreset& preset) {
    // An empty column list or date format means none is given and is not checked. The interest
    // pattern is always passed to InterestPattern::make, and its error is the result.
    if (!preset.columns.empty()) {
        if (const CsvLayout::Made made = CsvLayout::from(preset.columns); !made.layout) {
            return made.error;
        }
    }
    if (!preset.dateFormat.isEmpty()) {
        if (const QString why = checkDateFormat(preset.dateFormat); !why.isEmpty()) {
            return why;
        }
    }
    return InterestPattern::make(preset.interestPattern).error;
}

// One preset of the file, checked as the user's own entries would be.
QString presetFrom(const QJsonValue& value, StatementPreset& preset) {
    if (!value.isObject()) {
        return QCoreApplication::translate("StatementPresets", "a preset is not an object.");
    }
    const QJsonObject object = value.toObject();
    // A missing or non-string value reads as an empty string. The name is trimmed, but the
    // interest pattern is kept as written.
    preset.name = object.value(QStringLiteral("name")).toString().trimmed();
    if (preset.name.isEmpty()) {
        return QCoreApplication::translate("StatementPresets", "a preset has no name.");
    }
    const QString columns = object.value(QStringLiteral("columns")).toString().trimmed();
    if (!columns.isEmpty()) {
        // Columns are stored as text, which columnListText writes in toJson and parseColumnList
        // reads back here.
        const CsvLayout::Made made = parseColumnList(columns);
        if (!made.layout) {
            return QCoreApplication::translate("StatementPresets", "preset \"%1\": %2")
                .arg(preset.name, made.error);
        }
        preset.columns = made.layout->columns;
    }
    preset.dateFormat = object.value(QStringLiteral("dateFormat")).toString().trimmed();
    preset.interestPattern = object.value(QStringLiteral("interestPattern")).toString();
    if (const QString why = check(preset); !why.isEmpty()) {
        return QCoreApplication::translate("StatementPresets", "preset \"%1\": %2")
            .arg(preset.name, why);
    }
    return QString();
}

QJsonObject toJson(const StatementPreset& preset) {
    QJsonObject object;
    object.insert(QStringLiteral("name"), preset.name);
    object.insert(QStringLiteral("columns"), columnListText(preset.columns));
    object.insert(QStringLiteral("dateFormat"), preset.dateFormat);
    object.insert(QStringLiteral("interestPattern"), preset.interestPattern);
    return object;
}

QString write(const DataDirectory& dir, const std::vector<StatementPreset>& presets) {
    QJsonArray list;
    for (const StatementPreset& preset : presets) {
        list.append(toJson(preset));
    }
    QJsonObject top;
    top.insert(QStringLiteral("format"), kFormat);
    top.insert(QStringLiteral("presets"), list);
    // Writes the whole list at once and returns the write's error text.
    return TextFile::writeAtomically(dir.pathForWriting(fileName()),
                                     QJsonDocument(top).toJson(QJsonDocument::Indented));
}

} // namespace

QString fileName() {
    return QStringLiteral("FCDPstatements.json");
}

Read read(const DataDirectory& dir) {
    Read out;
    const std::optional<QString> path = dir.find(fileName());
    if (!path) {
        return out;
    }
    const TextFile::BytesResult bytes = TextFile::readBytes(*path);
    if (!bytes.bytes) {
        out.error = bytes.error;
        return out;
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes.bytes, &parse);
    if (parse.error != QJsonParseError::NoError) {
        out.error =
            damaged(*path, QCoreApplication::translate("StatementPresets", "%1 at character %2.")
                               .arg(parse.errorString())
                               .arg(parse.offset + 1));
        return out;
    }
    const QJsonObject top = document.object();
    // The format is read before the object check, but a non-object document gives an empty object,
    // so its format is 0 and it is refused.
    const int format = top.value(QStringLiteral("format")).toInt(0);
    if (!document.isObject() || format < 1) {
        out.error = damaged(
            *path, QCoreApplication::translate("StatementPresets", "it is not a presets file."));
        return out;
    }
    if (format > kFormat) {
        out.error =
            damaged(*path, QCoreApplication::translate("StatementPresets",
                                                       "a newer version of the program wrote it."));
        return out;
    }
    // A missing "presets" value reads as an empty array, which gives no presets and no error.
    for (const QJsonValue& value : top.value(QStringLiteral("presets")).toArray()) {
        StatementPreset preset;
        if (const QString why = presetFrom(value, preset); !why.isEmpty()) {
            out.error = damaged(*path, why);
            // Clearing the list means a damaged file gives only the error and no presets.
            out.presets.clear();
            return out;
        }
        // Names clash without regard to case, so "Home" and "home" make the file damaged.
        if (find(out.presets, preset.name) != nullptr) {
            out.error = damaged(*path, QCoreApplication::translate("StatementPresets",
                                                                   "two presets are named \"%1\".")
                                           .arg(preset.name));
            out.presets.clear();
            return out;
        }
        out.presets.push_back(std::move(preset));
    }
    return out;
}

QString save(const DataDirectory& dir, const StatementPreset& preset) {
    if (preset.name.trimmed().isEmpty()) {
        return QCoreApplication::translate("StatementPresets", "A preset needs a name.");
    }
    if (const QString why = check(preset); !why.isEmpty()) {
        return why;
    }
    // Reading the file now keeps every preset it holds when it is written. A damaged file is left
    // as it is and the save is refused.
    Read current = read(dir);
    if (!current.error.isEmpty()) {
        return current.error +
               QCoreApplication::translate("StatementPresets",
                                           " The preset is not saved; mend or remove the file.");
    }
    StatementPreset kept = preset;
    kept.name = preset.name.trimmed();
    bool replaced = false;
    for (StatementPreset& existing : current.presets) {
        // A preset with the same name in any case is replaced, and the stored name takes the new
        // spelling.
        if (existing.name.compare(kept.name, Qt::CaseInsensitive) == 0) {
            existing = kept;
            replaced = true;
        }
    }
    if (!replaced) {
        current.presets.push_back(kept);
    }
    return write(dir, current.presets);
}

QString remove(const DataDirectory& dir, const QString& name) {
    Read current = read(dir);
    if (!current.error.isEmpty()) {
        return current.error;
    }
    const auto before = current.presets.size();
    std::erase_if(current.presets, [&](const StatementPreset& p) {
        return p.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0;
    });
    // Removing a name that is not there writes nothing and is not an error.
    if (current.presets.size() == before) {
        return QString();
    }
    return write(dir, current.presets);
}

StatementOptions optionsOf(const StatementPreset& preset, StatementAccount account) {
    StatementOptions options;
    options.account = account;
    if (!preset.columns.empty()) {
        options.columns = CsvLayout::from(preset.columns).layout;
    }
    options.dateFormat = preset.dateFormat;
    // A pattern that make refuses leaves options.interest at its default.
    if (std::optional<InterestPattern> pattern =
            InterestPattern::make(preset.interestPattern).pattern) {
        options.interest = *std::move(pattern);
    }
    return options;
}

// Returns the first match by trimmed name without case, as a pointer into presets that stays valid
// while the vector is unchanged.
const StatementPreset* find(const std::vector<StatementPreset>& presets, const QString& name) {
    for (const StatementPreset& preset : presets) {
        if (preset.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
            return &preset;
        }
    }
    return nullptr;
}

} // namespace StatementPresets
