// The per-user data folder filled from the shipped files.
#include "common/DataSeeder.h"

#include "support/TempDataDir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using Contents = QMap<QString, QByteArray>;

// Every file below `folder` with its bytes; a folder with no files shows as
// "<name>/" so that an empty one left behind is seen.
Contents contentsOf(const QString& folder) {
    // Paths are taken relative to `folder`, and QMap keeps them sorted, so two snapshots compare
    // equal whenever they hold the same names and bytes, whatever order the listing gave.
    Contents contents;
    const QDir root(folder);
    // Hidden takes in dot-files as well, so nothing the seeding leaves behind goes unseen.
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        const QString name = root.relativeFilePath(entry.filePath());
        if (entry.isDir()) {
            // A folder with contents shows through its files; only an empty folder needs an entry
            // of its own.
            if (QDir(entry.filePath()).isEmpty()) {
                contents.insert(name + QLatin1Char('/'), {});
            }
            continue;
        }
        QFile file(entry.filePath());
        // A file that cannot be opened is reported by name and still recorded, with empty bytes.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        contents.insert(name, file.readAll());
    }
    return contents;
}

// The shipped set has three top-level files and one in a subfolder, so seeding has to create
// folders as well as copy files.
const Contents kShipped = {{"FCDPregular.dpd", "catalogue"},
                           {"FCDPweb.dpd", "links"},
                           {"media/guide.html", "guide"},
                           {"sponsorlogo.bmp", "logo"}};

struct Folders {
    QString shipped;
    QString user;
};

// One seeding scenario. An empty arrange leaves both sides as the loop sets them up.
struct SeedCase {
    const char* name;
    // Prepares the user's side (and breaks the shipped side) before the seeding.
    std::function<void(const TempDataDir& root, const Folders& folders)> arrange;
    QString messageHas; // empty: the seeding succeeds
    Contents userAfter; // what the user folder holds after a success
};

// Creates every missing parent first. An ASSERT failing here ends only this helper, not the
// calling test.
void write(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(DataSeeder, CopiesWhatTheUserLacksAndNothingElse) {
    // Two levels below the temporary root, so a fresh run has to create home as well as dawnpath.
    const QString home = QStringLiteral("home/dawnpath");
    // The result expected when the user already has files. Their catalogue, spelled in another
    // letter case, stands in place of the shipped FCDPregular.dpd, and their guide and budget stay
    // as written. Only FCDPweb.dpd and sponsorlogo.bmp come from the shipped folder.
    Contents kept = kShipped;
    kept.remove("FCDPregular.dpd");
    kept.insert("fcdpREGULAR.dpd", "my catalogue");
    kept.insert("media/guide.html", "my guide");
    kept.insert("FCDPbudget.dpd", "my budget");

    const SeedCase cases[] = {
        {"fresh folder, its parents missing too", {}, {}, kShipped},
        {"the user's files kept, a top name in any letter case",
         [](const TempDataDir&, const Folders& f) {
             write(f.user + "/fcdpREGULAR.dpd", "my catalogue");
             write(f.user + "/media/guide.html", "my guide");
             write(f.user + "/FCDPbudget.dpd", "my budget");
         },
         {},
         kept},
        {"a folder that is a file",
         [](const TempDataDir&, const Folders& f) { write(f.user, "not a folder"); },
         "dawnpath for the program's data could not be created",
         {}},
        {"a parent that is a file",
         [](const TempDataDir& root, const Folders&) { write(root.filePath("home"), "x"); },
         "could not be created",
         {}},
        {"a shipped file missing (a link to nothing)",
         [](const TempDataDir&, const Folders& f) {
             QFile::remove(f.shipped + "/sponsorlogo.bmp");
             // The shipped logo becomes a link to a file that does not exist, so copying it fails
             // partway through the seeding.
             ASSERT_TRUE(QFile::link(f.shipped + "/gone.bmp", f.shipped + "/sponsorlogo.bmp"));
         },
         "sponsorlogo.bmp could not be copied",
         {}},
        {"a folder in the place of a shipped file: what was copied is taken back",
         [](const TempDataDir&, const Folders& f) {
             // A directory at a shipped file's name blocks that copy after other files may already
             // have been copied; those must be taken back.
             ASSERT_TRUE(QDir().mkpath(f.user + "/FCDPweb.dpd"));
         },
         "FCDPweb.dpd could not be copied",
         {}},
        {"a file in the place of a shipped subfolder",
         [](const TempDataDir&, const Folders& f) { write(f.user + "/media", "mine"); },
         "guide.html could not be copied",
         {}},
    };
    for (const SeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh root for each case keeps one case's leftovers out of the next.
        TempDataDir root;
        const Folders folders{root.filePath("shipped"), root.filePath(home)};
        for (auto file = kShipped.cbegin(); file != kShipped.cend(); ++file) {
            root.write("shipped/" + file.key(), file.value());
        }
        if (c.arrange) {
            c.arrange(root, folders);
        }
        // A snapshot of the whole root, shipped side included, taken after arrange. A failed
        // seeding must leave both sides exactly as this snapshot shows them.
        const Contents before = contentsOf(root.path());

        const QString message = DataSeeder::seed(folders.shipped, folders.user);

        if (c.messageHas.isEmpty()) {
            // An empty string is the seeder's success result; any other text is the message to
            // show.
            EXPECT_EQ(message, QString());
            EXPECT_EQ(contentsOf(folders.user), c.userAfter);
        } else {
            EXPECT_TRUE(message.contains(c.messageHas)) << message.toStdString();
            EXPECT_TRUE(message.endsWith("\n\nThe program cannot continue."))
                << message.toStdString();
            // Nothing of the run is left behind, not even a folder.
            EXPECT_EQ(contentsOf(root.path()), before);
        }
    }
}

TEST(DataSeeder, ReadOnlyFolderIsNamedAndLeftAlone) {
    TempDataDir root;
    root.write("shipped/FCDPregular.dpd", "catalogue");
    const QString user = root.filePath("dawnpath");
    write(user + "/FCDPbudget.dpd", "my budget");
    // Read and search only, so nothing can be created inside the folder.
    QFile::setPermissions(user, QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(user + "/probe");
    // A real write shows whether this user ignores folder permissions. If it does, the folder is
    // made writable again and the test is skipped.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFile::setPermissions(user, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "this user writes into read-only folders (root)";
    }

    const QString message = DataSeeder::seed(root.filePath("shipped"), user);

    // Write permission comes back before any check, so the temporary folder can still be deleted.
    QFile::setPermissions(user, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(message, QStringLiteral("The folder %1 for the program's data is read-only.\n\n"
                                      "The program cannot continue.")
                           .arg(QDir::toNativeSeparators(user)));
    EXPECT_EQ(contentsOf(user), (Contents{{"FCDPbudget.dpd", "my budget"}}));
}

TEST(DataSeeder, SeedsAgainOnlyWhatWasRemoved) {
    TempDataDir root;
    root.write("shipped/FCDPregular.dpd", "catalogue");
    root.write("shipped/FCDPweb.dpd", "links");
    const QString user = root.filePath("dawnpath");
    // The first seeding, into a folder that does not exist yet, copies both files.
    ASSERT_EQ(DataSeeder::seed(root.filePath("shipped"), user), QString());
    // The user edits one file and deletes the other. The second seeding must restore only the
    // deleted file.
    write(user + "/FCDPweb.dpd", "edited links");
    ASSERT_TRUE(QFile::remove(user + "/FCDPregular.dpd"));

    EXPECT_EQ(DataSeeder::seed(root.filePath("shipped"), user), QString());
    EXPECT_EQ(contentsOf(user),
              (Contents{{"FCDPregular.dpd", "catalogue"}, {"FCDPweb.dpd", "edited links"}}));
}

} // namespace

namespace {

// A budget is personal: the per-user folder is the user's alone, also one an
// earlier version made open to others.
TEST(DataSeeder, ThePerUserFolderIsTheUsersAlone) {
    TempDataDir root;
    root.write("shipped/FCDPregular.dpd", "catalogue");
    root.write("shipped/FCDPweb.dpd", "links");
    // The mask keeps the owner, group and other flags of QFileDevice::Permissions and drops the
    // User flags, which depend on who runs the process.
    constexpr QFileDevice::Permissions kModeBits(0x7077);
    constexpr QFileDevice::Permissions kPrivate =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QString made = root.filePath("data/dawnpath");
    ASSERT_EQ(DataSeeder::seed(root.filePath("shipped"), made), QString());
    // Both the folder the seeding created and its newly created parent, data, end up readable,
    // writable and searchable by the owner alone.
    EXPECT_EQ(QFileInfo(made).permissions() & kModeBits, kPrivate);
    EXPECT_EQ(QFileInfo(root.filePath("data")).permissions() & kModeBits, kPrivate);

    const QString open = root.filePath("open");
    ASSERT_TRUE(QDir().mkdir(open));
    // An existing folder that group and others may read and enter.
    ASSERT_TRUE(QFile::setPermissions(open, kPrivate | QFile::ReadGroup | QFile::ExeGroup |
                                                QFile::ReadOther | QFile::ExeOther));
    ASSERT_EQ(DataSeeder::seed(root.filePath("shipped"), open), QString());
    // Seeding narrows even this existing folder back to the owner alone.
    EXPECT_EQ(QFileInfo(open).permissions() & kModeBits, kPrivate);
}

} // namespace
