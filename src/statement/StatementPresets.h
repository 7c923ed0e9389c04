#pragma once

#include "common/DataDirectory.h"
#include "statement/CsvColumns.h"
#include "statement/StatementOptions.h"

#include <QString>
#include <vector>

// How one bank writes its CSV statements, kept under a name so that the next
// import of such a file is one step.
struct StatementPreset {
    QString name;
    std::vector<CsvColumn> columns; // none: the file's header names them
    QString dateFormat;             // none: day first unless only month first reads
    QString interestPattern;        // none: the default

    friend bool operator==(const StatementPreset&, const StatementPreset&) = default;
};

// The presets live in one small JSON file in the data folder:
//   {"format": 1, "presets": [{"name": "My bank", "columns":
//    "date,description,amount,skip,balance", "dateFormat": "dd/MM/yyyy",
//    "interestPattern": ""}]}
// Names are told apart without regard to letter case.
namespace StatementPresets {

QString fileName();

struct Read {
    std::vector<StatementPreset> presets; // in the file's order
    QString error;                        // why the file cannot be read; empty when it can
};

// No file is no presets.
Read read(const DataDirectory& dir);

// Puts the preset in the file, in place of one of the same name. Returns the
// reason it was not saved, empty on success; a file that cannot be read is
// left as it is.
QString save(const DataDirectory& dir, const StatementPreset& preset);

// Takes the named preset out of the file; the reason when it cannot.
QString remove(const DataDirectory& dir, const QString& name);

// How to read a file of the preset's bank for that account.
StatementOptions optionsOf(const StatementPreset& preset, StatementAccount account);

// The preset of that name, or none.
const StatementPreset* find(const std::vector<StatementPreset>& presets, const QString& name);

} // namespace StatementPresets
