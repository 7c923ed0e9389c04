// Where the program works: the folder it was started in, or the per-user one.
#include "app/DataFolderChoice.h"

#include "budget/DataFileNames.h"
#include "common/DataFolders.h"
#include "support/TempDataDir.h"

#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One scenario. arrange fills a fresh temporary root, chosen is the expected working folder
// relative to that root, and seeded says whether home/dawnpath should exist holding the catalogue
// afterwards.
struct ChoiceCase {
    const char* name;
    std::function<void(const TempDataDir& root)> arrange;
    QString chosen; // relative to the root
    bool seeded;    // whether the per-user folder got the catalogue
    // True when the choice should come back with a non-empty error text.
    bool error;
};

TEST(DataFolderChoice, WorksWhereTheFilesAreOrInTheSeededUserFolder) {
    // Writes both the catalogue and the links file into one folder, which makes it a complete
    // shipped folder.
    auto bothFiles = [](const TempDataDir& root, const QString& folder) {
        root.write(folder + "/" + DataFileNames::kCatalogue, "C,Food,Expense,\r\n");
        root.write(folder + "/" + DataFileNames::kLinks, "B,1,Watch\r\n");
    };
    const ChoiceCase cases[] = {
        {"started among the files, in any letter case",
         [&](const TempDataDir& root) {
             // Both files sit in the start folder under mixed letter case, so the start folder is
             // kept and the user folder is neither made nor seeded, even though installed is
             // complete.
             root.write("started/fcdpregular.DPD", "C,Food,Expense,\r\n");
             root.write("started/FCDPWEB.dpd", "B,1,Watch\r\n");
             bothFiles(root, "installed");
         },
         "started", false, false},
        {"started beside the catalogue only: the first shipped folder with both",
         [&](const TempDataDir& root) {
             // Neither started nor beside holds both files. installed is the first shipped folder
             // that does, so the user folder is made and gets the catalogue.
             root.write("started/FCDPregular.dpd", "C,Food,Expense,\r\n");
             root.write("beside/FCDPregular.dpd", "C,Food,Expense,\r\n");
             bothFiles(root, "installed");
         },
         "home/dawnpath", true, false},
        {"nothing shipped: the user folder, left as it is", [](const TempDataDir&) {},
         "home/dawnpath", false, false},
        {"a user folder that cannot be made",
         [&](const TempDataDir& root) {
             // A plain file named home stands where the user folder's parent should be. The choice
             // still names home/dawnpath but carries an error and seeds nothing.
             root.write("home", "a file");
             bothFiles(root, "installed");
         },
         "home/dawnpath", false, true},
    };
    // Each case builds its own TempDataDir, so files written for one case never reach the next.
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDataDir root;
        c.arrange(root);
        // The per-user folder comes first, then the shipped folders, searched in the order beside,
        // then installed.
        const DataFolders folders{root.filePath("home/dawnpath"),
                                  {root.filePath("beside"), root.filePath("installed")}};

        const DataFolderChoice choice =
            chooseDataFolder(DataDirectory(root.filePath("started")), folders);

        EXPECT_EQ(choice.dir.path(), root.filePath(c.chosen));
        EXPECT_EQ(!choice.error.isEmpty(), c.error) << choice.error.toStdString();
        EXPECT_EQ(QFileInfo(root.filePath("home/dawnpath/FCDPregular.dpd")).isFile(), c.seeded);
        // Tying the folder's existence to seeded also checks that the "nothing shipped" case
        // leaves the user folder uncreated.
        EXPECT_EQ(QFileInfo::exists(root.filePath("home/dawnpath")), c.seeded);
    }
}

} // namespace
