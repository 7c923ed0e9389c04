/*
 * Tests how statement presets are kept in the data folder. Saving adds a preset, or replaces one
 * whose name matches once trimmed and compared without letter case. Reading returns the presets in
 * saved order, or no presets and an error text when the file is malformed. Removing drops a preset
 * by name. A preset is also turned into reader options and run against a fixture. A preset the
 * reader would refuse, and any save or remove over an unreadable file, leaves the disk as it was.
 */
#include "StatementFiles.h"
#include "statement/StatementPresets.h"
#include "statement/StatementReader.h"

#include <gtest/gtest.h>

namespace {

// Builds a preset from a comma-separated column list, parsed by parseColumnList. An empty list is
// not parsed at all and leaves the columns as a fresh StatementPreset has them, which is what
// "Other bank" relies on.
StatementPreset preset(const QString& name, const QString& columns, const QString& dateFormat,
                       const QString& pattern = QString()) {
    StatementPreset p;
    p.name = name;
    if (!columns.isEmpty()) {
        p.columns = parseColumnList(columns).layout->columns;
    }
    p.dateFormat = dateFormat;
    p.interestPattern = pattern;
    return p;
}

TEST(StatementPresets, KeptInTheDataFolder) {
    TempDataDir dir;
    const DataDirectory data(dir.path());
    // Reading before anything is saved is not an error: with no file there are no presets and the
    // error is empty.
    const StatementPresets::Read none = StatementPresets::read(data);
    EXPECT_TRUE(none.presets.empty());
    EXPECT_EQ(none.error, QString());

    const StatementPreset loan =
        preset(QStringLiteral("My Bank loan"), QStringLiteral("date,amount,description,balance"),
               QStringLiteral("dd/MM/yyyy"), QStringLiteral("^INTEREST"));
    const StatementPreset offset = preset(QStringLiteral("Other bank"), QString(), QString());
    // save and remove answer with an error text, which is empty on success.
    ASSERT_EQ(StatementPresets::save(data, loan), QString());
    ASSERT_EQ(StatementPresets::save(data, offset), QString());
    StatementPresets::Read read = StatementPresets::read(data);
    ASSERT_EQ(read.error, QString());
    // Presets come back in the order they were saved and equal field for field, including the
    // empty columns and formats of "Other bank".
    EXPECT_EQ(read.presets, (std::vector<StatementPreset>{loan, offset}));
    // Columns are stored as the comma-separated text that was parsed, not as a JSON array.
    EXPECT_TRUE(dir.read(StatementPresets::fileName())
                    .contains("\"columns\": \"date,amount,description,balance\""));

    // The same name in other letters replaces it, in its place.
    const StatementPreset renamed =
        preset(QStringLiteral(" my bank LOAN "), QStringLiteral("date,description,debit,credit"),
               QString());
    // " my bank LOAN " matches "My Bank loan" once trimmed and compared without case, so it
    // overwrites index 0 rather than appending. Two presets remain, and the stored name becomes
    // the trimmed new spelling.
    ASSERT_EQ(StatementPresets::save(data, renamed), QString());
    read = StatementPresets::read(data);
    ASSERT_EQ(read.presets.size(), 2U);
    EXPECT_EQ(read.presets[0].name, QStringLiteral("my bank LOAN"));
    EXPECT_EQ(read.presets[0].columns, renamed.columns);
    // find also ignores case and returns a pointer into the vector it is given, so that pointer is
    // valid only while read.presets is left unchanged.
    EXPECT_EQ(StatementPresets::find(read.presets, QStringLiteral("MY BANK LOAN")),
              &read.presets[0]);
    EXPECT_EQ(StatementPresets::find(read.presets, QStringLiteral("nobody")), nullptr);

    // remove matches names the same way, so "OTHER BANK" drops "Other bank".
    ASSERT_EQ(StatementPresets::remove(data, QStringLiteral("OTHER BANK")), QString());
    read = StatementPresets::read(data);
    ASSERT_EQ(read.presets.size(), 1U);
    EXPECT_EQ(read.presets[0].name, QStringLiteral("my bank LOAN"));
}

TEST(StatementPresets, APresetReadsItsBanksFiles) {
    TempDataDir dir;
    const StatementPreset bank =
        preset(QStringLiteral("Bank"), QStringLiteral("date,amount,description,balance"),
               QStringLiteral("dd/MM/yyyy"), QStringLiteral("^INTEREST C"));
    // optionsOf turns the preset's columns, date format and interest pattern into reader options
    // for a loan account.
    const StatementRead read =
        readStatement(statementFixture(QStringLiteral("loan-newest-first.csv")),
                      StatementPresets::optionsOf(bank, StatementAccount::Loan));
    ASSERT_TRUE(read.statement) << read.error.message().toStdString();
    EXPECT_EQ(read.statement->lines.size(), 5U);
    EXPECT_TRUE(read.statement->lines[1].interest);
    EXPECT_FALSE(read.statement->lines[2].interest);
}

TEST(StatementPresets, AFileThatCannotBeReadIsKept) {
    // Each case holds a label for failure output, the file's bytes, and a fragment the error must
    // contain.
    const struct {
        const char* name;
        QByteArray text;
        const char* reason;
    } cases[] = {
        {"not JSON", "{\"format\": 1, \"presets\": [", "at character"},
        {"not presets", "[1, 2]", "it is not a presets file"},
        {"newer", "{\"format\": 2, \"presets\": []}", "a newer version of the program wrote it"},
        {"a bad column",
         "{\"format\": 1, \"presets\": [{\"name\": \"A\", \"columns\": \"date,amt\"}]}",
         "preset \"A\": \"amt\" is not a column"},
        {"a bad pattern",
         "{\"format\": 1, \"presets\": [{\"name\": \"A\", \"interestPattern\": \"(\"}]}",
         "preset \"A\": The interest pattern"},
        {"no name", "{\"format\": 1, \"presets\": [{\"columns\": \"date,amount\"}]}",
         "a preset has no name"},
        {"a name twice", "{\"format\": 1, \"presets\": [{\"name\": \"A\"}, {\"name\": \"a\"}]}",
         "two presets are named \"a\""},
    };
    // A fresh directory for each case keeps one case's file from affecting the next.
    for (const auto& c : cases) {
        TempDataDir dir;
        // Found in any letter case, as every data file.
        dir.write(QStringLiteral("fcdpstatements.json"), c.text);
        const DataDirectory data(dir.path());
        const StatementPresets::Read read = StatementPresets::read(data);
        EXPECT_TRUE(read.presets.empty()) << c.name;
        // Every read failure starts with the same words and then gives its reason, for example
        // that "amt" is not a column for preset "A".
        EXPECT_TRUE(read.error.startsWith(QStringLiteral("The statement presets file"))) << c.name;
        EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.reason)))
            << c.name << ": " << read.error.toStdString();
        // Saving over an unreadable file is refused instead of overwriting it. The refusal ends by
        // asking for the file to be mended or removed.
        const QString saved = StatementPresets::save(
            data, preset(QStringLiteral("New"), QStringLiteral("date,amount"), QString()));
        EXPECT_TRUE(saved.endsWith(QStringLiteral("The preset is not saved; mend or remove the "
                                                  "file.")))
            << c.name;
        // The bytes on disk still equal what was written, which shows that the refused save did
        // not touch the file.
        EXPECT_EQ(dir.read(QStringLiteral("fcdpstatements.json")), c.text) << c.name;
        // remove is refused as well, even for "A", a name that several of these files hold.
        EXPECT_FALSE(StatementPresets::remove(data, QStringLiteral("A")).isEmpty()) << c.name;
    }
}

TEST(StatementPresets, APresetTheReaderWouldRefuseIsNotSaved) {
    TempDataDir dir;
    const DataDirectory data(dir.path());
    // A name of only spaces is empty once trimmed and gets this exact message; the other refusals
    // are only checked to be non-empty.
    EXPECT_EQ(StatementPresets::save(data, preset(QStringLiteral(" "), QString(), QString())),
              QStringLiteral("A preset needs a name."));
    EXPECT_NE(StatementPresets::save(
                  data, preset(QStringLiteral("A"), QString(), QStringLiteral("dd/MM"))),
              QString());
    EXPECT_NE(StatementPresets::save(data, preset(QStringLiteral("A"), QString(), QString(),
                                                  QStringLiteral("[interest"))),
              QString());
    // The columns are set directly, bypassing parseColumnList, so that a layout without an amount
    // column reaches save.
    StatementPreset noAmount;
    noAmount.name = QStringLiteral("A");
    noAmount.columns = {CsvColumn::Date, CsvColumn::Description};
    EXPECT_NE(StatementPresets::save(data, noAmount), QString());
    // None of the four refused saves created the presets file.
    EXPECT_FALSE(data.find(StatementPresets::fileName()));
}

} // namespace
