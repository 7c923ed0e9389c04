/*
 * Checks the shared file helpers one by one. They cover splitting a record line into a fixed
 * number of fields, finding data files in any letter case, and reading text whose encoding and
 * line ends vary. They also cover writing text in place with the narrowest encoding that holds it,
 * setting copies aside under dated names, vetting what may be handed to the shell, and writing a
 * buffer whole to a device. Each test builds its input in a fresh TempDataDir or in memory, then
 * compares what the helper returns or leaves on disk. Several tests read a TextFile::Lines twice,
 * with restart() in between, to show it replays from the start.
 */
#include "common/DataDirectory.h"
#include "common/FieldSplit.h"
#include "common/FileReplacement.h"
#include "common/SetAside.h"
#include "common/ShellOpen.h"
#include "common/TextFile.h"
#include "support/TempDataDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// In all five cases the call returns exactly the requested number of fields.
TEST(FieldSplit, FollowsTheSplittingRule) {
    EXPECT_EQ(FieldSplit::split(QStringLiteral("C,Food,Expense,P"), 4),
              (QStringList{"C", "Food", "Expense", "P"}));
    // Too few commas: the missing fields are empty, the last takes the rest.
    EXPECT_EQ(FieldSplit::split(QStringLiteral("C,Food,Expense"), 4),
              (QStringList{"C", "Food", "", "Expense"}));
    // Too many: the last field keeps the commas.
    EXPECT_EQ(FieldSplit::split(QStringLiteral("W,1,http://a/?x=1,2"), 3),
              (QStringList{"W", "1", "http://a/?x=1,2"}));
    // Two pieces for three fields: the first and last fields are filled and the middle one is
    // empty.
    EXPECT_EQ(FieldSplit::split(QStringLiteral("W,1"), 3), (QStringList{"W", "", "1"}));
    // An empty line still yields three empty fields.
    EXPECT_EQ(FieldSplit::split(QString(), 3), (QStringList{"", "", ""}));
}

// find() compares names without regard to letter case and returns the absolute path as it is
// spelled on disk.
TEST(DataDirectory, FindsNamesInAnyLetterCase) {
    TempDataDir dir;
    dir.write(QStringLiteral("fcdpregular.DPD"), "x");
    // A directory carrying the budget's name, to show that find() passes over anything that is not
    // a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("FCDPbudget.dpd")));
    const DataDirectory data(dir.path());
    EXPECT_EQ(data.find(QStringLiteral("FCDPregular.dpd")),
              QDir(dir.path()).absoluteFilePath(QStringLiteral("fcdpregular.DPD")));
    EXPECT_FALSE(data.find(QStringLiteral("FCDPweb.dpd")).has_value());
    // A directory is not the file.
    EXPECT_FALSE(data.find(QStringLiteral("FCDPbudget.dpd")).has_value());
    // pathForWriting reuses the existing file's spelling, so a write replaces that file instead of
    // adding a second one whose name differs only in case.
    EXPECT_EQ(data.pathForWriting(QStringLiteral("FCDPREGULAR.dpd")),
              QDir(dir.path()).absoluteFilePath(QStringLiteral("fcdpregular.DPD")));
}

TEST(TextFile, ReadsUtf8OrWindows1252AndAcceptsBothLineEnds) {
    TempDataDir dir;
    // E9 and 80 are not valid UTF-8, so the whole file is read as Windows-1252, where they are é
    // and the euro sign. CR LF and a lone LF both end lines, and the unterminated "last" still
    // counts as a line.
    dir.write(QStringLiteral("a.txt"), "caf\xe9\r\n\x80 five\nlast");
    auto read = TextFile::readLines(dir.filePath(QStringLiteral("a.txt")));
    ASSERT_TRUE(read.lines.has_value());
    EXPECT_EQ(*read.lines, (QStringList{QStringLiteral("caf\u00e9"), QStringLiteral("\u20ac five"),
                                        QStringLiteral("last")}));
    // The same word in valid UTF-8 reads the same.
    dir.write(QStringLiteral("b.txt"), "caf\xc3\xa9\r\n");
    read = TextFile::readLines(dir.filePath(QStringLiteral("b.txt")));
    EXPECT_EQ(*read.lines, QStringList{QStringLiteral("caf\u00e9")});
}

// As editors end lines: CR LF (Windows), LF (Unix) and CR alone (old Mac).
TEST(TextFile, LinesEndAtCrLfLfOrCr) {
    // Each case pairs raw bytes with the lines expected from them. A final line end adds no empty
    // line, and an LF right after a CR joins it into one ending. A CR after an LF starts a new
    // ending, so "a\n\rb" gives a, "", b.
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\n\n", {"a", ""}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\rc\r", {"a", "b", "c"}},
        {"H,x\rR,y\rR,z", {"H,x", "R,y", "R,z"}},
        {"a\r\r\nb\rc\r", {"a", "", "b", "c"}},
        {"\rH,x\n\nR,y", {"", "H,x", "", "R,y"}},
        {"a\n\rb", {"a", "", "b"}},
        // A byte order mark starts the text only at its very start.
        {"\xEF\xBB\xBF", {}},
        {"\xEF\xBB\xBF\n", {""}},
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "a\n\xEF\xBB\xBF\xC3\xA9",
         {QStringLiteral("\uFEFFa"), QStringLiteral("\uFEFF\u00e9")}},
        {"\n\xEF\xBB\xBF", {"", QStringLiteral("\uFEFF")}},
        // One byte that is no UTF-8 makes the whole file Windows-1252.
        {"\xC3\xA9\r\n\x80\xEF\xBB\xBF", {"\u00c3\u00a9", "\u20ac\u00ef\u00bb\u00bf"}},
        {"\xC3\xA9\n\xC3", {"\u00c3\u00a9", "\u00c3"}},
        {"\xC3\r\n\xA9", {"\u00c3", "\u00a9"}},
        {"\xED\xA0\x80\n", {"\u00ed\u00a0\u20ac"}}, // an encoded surrogate
        {QByteArray("a\0b\n", 4), {QString(QChar(u'a')) + QChar(0) + u'b'}},
    };
    // next() yields one line at a time until none are left, and the second pass after restart()
    // must give the same lines.
    for (const auto& c : cases) {
        TextFile::Lines lines(c.bytes);
        for (int pass = 0; pass < 2; ++pass) {
            QStringList read;
            while (const auto line = lines.next()) {
                read.append(line->toString());
            }
            EXPECT_EQ(read, c.lines) << c.bytes.toHex(' ').toStdString();
            lines.restart();
        }
    }
}

// As some editors save text: a byte order mark, then UTF-16 of either byte order.
TEST(TextFile, TextWithAUtf16MarkReadsAsUtf16) {
    // The text holds a character that needs a surrogate pair and an empty line made by LF followed
    // by CR LF. It also holds a U+FEFF in mid-text, which must survive because only a mark at the
    // very start is dropped.
    const QString text = QStringLiteral("H,Caf\u00e9 \u20ac,\U0001F600\r\n\u010A\n\r\n\uFEFFlast");
    const QStringList expected = {QStringLiteral("H,Caf\u00e9 \u20ac,\U0001F600"),
                                  QStringLiteral("\u010A"), QString(),
                                  QStringLiteral("\uFEFFlast")};
    const struct {
        const char* what;
        QStringEncoder::Encoding encoding;
        QByteArray mark;
    } cases[] = {
        {"little-endian", QStringEncoder::Utf16LE, QByteArray("\xFF\xFE")},
        {"big-endian", QStringEncoder::Utf16BE, QByteArray("\xFE\xFF")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringEncoder encoder(c.encoding);
        // The mark is added by hand, because the encoder writes none unless it is asked to.
        const QByteArray bytes = c.mark + QByteArray(encoder.encode(text));
        TextFile::Lines lines(bytes);
        for (int pass = 0; pass < 2; ++pass) {
            QStringList read;
            while (const auto line = lines.next()) {
                read.append(line->toString());
            }
            EXPECT_EQ(read, expected);
            lines.restart();
        }
        // A last byte without its pair is a character that cannot be read,
        // not the end of the lines before it.
        TextFile::Lines odd(bytes + 'x');
        QStringList read;
        while (const auto line = odd.next()) {
            read.append(line->toString());
        }
        // The stray byte joins the last line as one unreadable character, so the line count and
        // the first three lines stay as expected.
        ASSERT_EQ(read.size(), expected.size());
        EXPECT_EQ(read.mid(0, 3), expected.mid(0, 3));
        EXPECT_TRUE(read.last().startsWith(expected.last()));
        // A mark followed by a single lone byte gives no line at all.
        EXPECT_FALSE(TextFile::Lines(c.mark + 'x').next().has_value());

        // A surrogate without its pair could never be written again.
        const QString lone = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") +
                             QChar(0xDC00) + QStringLiteral("\U0001F600") + QChar(0xDBFF);
        TextFile::Lines broken(c.mark + QByteArray(encoder.encode(lone)));
        // Each unpaired high or low surrogate reads as U+FFFD, while the valid pair between them
        // is kept.
        EXPECT_EQ(broken.next()->toString(), QStringLiteral("a\uFFFDb\uFFFD\U0001F600\uFFFD"));
    }
}

// UTF-16 saved without its mark shows itself by a NUL in every other byte (for
// the most part); it is read as such, and known for a guess.
TEST(TextFile, TextWithoutAMarkWhoseEveryOtherByteIsNulReadsAsUtf16) {
    // A letter beyond Latin-1 has no NUL in either byte.
    const QString text = QStringLiteral("H,Caf\u00e9,\u0141ucja\r\nR,Expense,Rent\rlast");
    const QStringList expected = {QStringLiteral("H,Caf\u00e9,\u0141ucja"),
                                  QStringLiteral("R,Expense,Rent"), QStringLiteral("last")};
    // Neither byte order carries a mark, so both have to be recognised from where the NUL bytes
    // fall.
    for (const auto encoding : {QStringEncoder::Utf16LE, QStringEncoder::Utf16BE}) {
        TextFile::Lines lines(QByteArray(QStringEncoder(encoding).encode(text)));
        EXPECT_TRUE(lines.encodingGuessed());
        QStringList read;
        while (const auto line = lines.next()) {
            read.append(line->toString());
        }
        EXPECT_EQ(read, expected);
    }
    // Anything else is no guess: with its mark, single bytes, a stray NUL.
    for (const QByteArray& bytes :
         {QByteArray("\xFF\xFEH\0", 4), QByteArray("H,caf\xe9"), QByteArray("a\0b\n", 4),
          QByteArray(4, '\0'), QByteArray("H")}) {
        // None of these inputs counts as a guess: one with a mark, plain single bytes, a single
        // NUL inside text, four NULs alone and a single byte.
        EXPECT_FALSE(TextFile::Lines(bytes).encodingGuessed()) << bytes.toHex().toStdString();
    }
}

TEST(TextFile, LinesOfALargeFileComeWholeAcrossBlocks) {
    // Written as Windows-1252 and as UTF-8 (the emoji does not fit the former).
    for (const QString& sample :
         {QStringLiteral("caf\u00e9 \u20ac5"), QStringLiteral("caf\u00e9 \U0001F600")}) {
        // 20000 lines of the sample, joined with CR LF and encoded by TextFile::encode, pass
        // through Lines as one byte buffer.
        QStringList written;
        for (int i = 0; i < 20000; ++i) {
            written.append(QStringLiteral("R,%1,").arg(i) + sample);
        }
        written[7000] = QString(100000, QChar(u'\u00e9')); // longer than any block
        TextFile::Lines lines(TextFile::encode(written.join(QStringLiteral("\r\n"))));
        QStringList read;
        while (const auto line = lines.next()) {
            read.append(line->toString());
        }
        // Every line must match, the very long one and its neighbours included.
        EXPECT_EQ(read, written) << sample.toStdString();
    }
}

TEST(TextFile, WritesSingleByteWhenItFitsAndUtf8Otherwise) {
    TempDataDir dir;
    const QString path = dir.filePath(QStringLiteral("out.dpd"));
    // é and € both exist in Windows-1252, so the file holds E9 and 80, followed by CR LF.
    ASSERT_EQ(TextFile::writeLinesAtomically(path, {QStringLiteral("caf\u00e9 \u20ac")}),
              QString());
    EXPECT_EQ(dir.read(QStringLiteral("out.dpd")), QByteArray("caf\xe9 \x80\r\n"));
    // Ł and ź are not in Windows-1252, so the line is written as UTF-8 and reads back unchanged.
    ASSERT_EQ(TextFile::writeLinesAtomically(path, {QStringLiteral("\u0141\u00f3d\u017a")}),
              QString());
    EXPECT_EQ(*TextFile::readLines(path).lines, QStringList{QStringLiteral("\u0141\u00f3d\u017a")});
}

TEST(TextFile, SingleByteTextThatLooksLikeUtf8IsWrittenAsUtf8) {
    TempDataDir dir;
    const QString path = dir.filePath(QStringLiteral("out.dpd"));
    // In Windows-1252, "Ã©" is the bytes C3 A9, which are also valid UTF-8 for é. Written as
    // single bytes it would read back as something else, so the round trip shows the writer chose
    // an encoding that reads back as typed.
    for (const QString& typed :
         {QStringLiteral("\u00c3\u00a9t\u00e9"), QStringLiteral("\u00c3\u00a9"),
          QStringLiteral("\u00e2\u20ac\u2122")}) {
        ASSERT_EQ(TextFile::writeLinesAtomically(path, {typed}), QString());
        EXPECT_EQ(*TextFile::readLines(path).lines, QStringList{typed});
    }
}

// cut(text, n) keeps at most n UTF-16 units. The emoji fills units 2 and 3, so a limit of 3 would
// split it, and the emoji is dropped whole, giving "ab".
TEST(FieldSplit, CutNeverSplitsACharacterInHalf) {
    const QString text = QStringLiteral("ab\U0001F600c");
    EXPECT_EQ(FieldSplit::cut(text, 3), QStringLiteral("ab"));
    EXPECT_EQ(FieldSplit::cut(text, 4), QStringLiteral("ab\U0001F600"));
    EXPECT_EQ(FieldSplit::cut(text, 2), QStringLiteral("ab"));
    EXPECT_EQ(FieldSplit::cut(text, 10), text);
}

TEST(TextFile, FailedSaveKeepsTheEarlierFile) {
    TempDataDir dir;
    dir.write(QStringLiteral("keep.dpd"), "old\r\n");
    // A directory where the file would go makes the save fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const QString blocked = dir.filePath(QStringLiteral("sub"));
    // Writing where a directory stands must return an error.
    EXPECT_NE(TextFile::writeLinesAtomically(blocked, {QStringLiteral("new")}), QString());
    // In a read-only folder no replacement can be created beside keep.dpd, so the save fails and
    // the old contents stay.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const QString error =
        TextFile::writeLinesAtomically(dir.filePath(QStringLiteral("keep.dpd")), {"new"});
    // Permissions come back before the checks, so the folder can still be deleted.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (geteuid() != 0) { // root writes anyway
        EXPECT_NE(error, QString());
        EXPECT_EQ(dir.read(QStringLiteral("keep.dpd")), QByteArray("old\r\n"));
    }
    // A missing file yields no lines and a non-empty error; a directory yields no lines either.
    const auto missing = TextFile::readLines(dir.filePath(QStringLiteral("none.dpd")));
    EXPECT_FALSE(missing.lines.has_value());
    EXPECT_FALSE(missing.error.isEmpty());
    EXPECT_FALSE(TextFile::readLines(blocked).lines.has_value());
}

// A pipe would hold the reader up until something writes to it, a device
// would never end: only a regular file is read, and the rest is named.
TEST(TextFile, OnlyARegularFileIsRead) {
    TempDataDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.dpd"));
    // A FIFO that nothing writes to, which a plain read would wait on forever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.dpd")));
    const struct {
        QString path;
        const char* told;
    } cases[] = {
        {pipe, "is not a regular file: it is a pipe."},
        {dir.filePath(QStringLiteral("folder.dpd")), "is not a regular file: it is a directory."},
        {QStringLiteral("/dev/zero"), "is not a regular file: it is a device."},
    };
    for (const auto& c : cases) {
        // readBytes returns no bytes and an error that names what kind of entry it found.
        const TextFile::BytesResult read = TextFile::readBytes(c.path);
        EXPECT_FALSE(read.bytes.has_value());
        EXPECT_TRUE(read.error.contains(QString::fromLatin1(c.told))) << read.error.toStdString();
    }
    // findNotRegular finds the pipe under a name spelled in another case; a name that does not
    // exist gives nothing.
    EXPECT_EQ(DataDirectory(dir.path()).findNotRegular(QStringLiteral("PIPE.dpd")), pipe);
    EXPECT_FALSE(DataDirectory(dir.path()).findNotRegular(QStringLiteral("none.dpd")).has_value());
}

// The program's own files beside the budget: a link in their place is
// replaced, never written through, and they take the budget file's permissions.
TEST(TextFile, AFileBesideTheBudgetReplacesALinkAndTakesTheBudgetsPermissions) {
    TempDataDir dir;
    TempDataDir elsewhere;
    // Keeps the owner, group and other flags and drops the User flags, which depend on who runs
    // the process.
    constexpr QFileDevice::Permissions kModeBits(0x7077);
    const QString budget = dir.filePath(QStringLiteral("FCDPbudget.dpd"));
    const QString copy = dir.filePath(QStringLiteral("FCDPbudget.dpd.recovery"));
    const QString outside = elsewhere.filePath(QStringLiteral("target"));

    // Without a budget file: the owner's alone; a link that leads nowhere makes nothing there.
    ASSERT_TRUE(QFile::link(outside, copy));
    // writeBeside replaces the link with a regular file and never creates the link's target.
    ASSERT_EQ(TextFile::writeBeside(copy, "copy", budget), QString());
    EXPECT_FALSE(QFileInfo::exists(outside));
    EXPECT_FALSE(QFileInfo(copy).isSymLink());
    // With no budget yet, the copy is readable and writable by its owner only.
    EXPECT_EQ(QFileInfo(copy).permissions() & kModeBits, QFile::ReadOwner | QFile::WriteOwner);

    dir.write(QStringLiteral("FCDPbudget.dpd"), "H\r\n");
    const QFileDevice::Permissions shared =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    // The budget is readable by group and others, and the next copy must take exactly these bits.
    ASSERT_TRUE(QFile::setPermissions(budget, shared));
    elsewhere.write(QStringLiteral("target"), "theirs");
    QFile::remove(copy);
    ASSERT_TRUE(QFile::link(outside, copy));
    ASSERT_EQ(TextFile::writeBeside(copy, "copy 2", budget), QString());
    // The link's target now exists and keeps its own content; only the link itself was replaced.
    EXPECT_EQ(elsewhere.read(QStringLiteral("target")), "theirs");
    EXPECT_EQ(dir.read(QStringLiteral("FCDPbudget.dpd.recovery")), "copy 2");
    EXPECT_EQ(QFileInfo(copy).permissions() & kModeBits, shared);

    // The budget file itself: written through a link; new, the owner's alone.
    ASSERT_TRUE(QFile::link(outside, dir.filePath(QStringLiteral("linked.dpd"))));
    // writeAtomically, unlike writeBeside, follows the link and replaces its target's content.
    ASSERT_EQ(TextFile::writeAtomically(dir.filePath(QStringLiteral("linked.dpd")), "mine"),
              QString());
    EXPECT_EQ(elsewhere.read(QStringLiteral("target")), "mine");
    // A new file is readable and writable by its owner only.
    ASSERT_EQ(TextFile::writeAtomically(dir.filePath(QStringLiteral("new.dpd")), "new"), QString());
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("new.dpd"))).permissions() & kModeBits,
              QFile::ReadOwner | QFile::WriteOwner);
}

TEST(SetAside, AKeptCopyTakesAFreeDatedNameAndReplacesNothing) {
    TempDataDir dir;
    const QDateTime when(QDate(2026, 12, 17), QTime(9, 5, 7));
    const QString stem = dir.filePath(QStringLiteral("FCDPbudget.dpd.unread"));
    // datedName appends a dash and the date and time, written as yyyy-MM-dd_hh-mm-ss, to the stem.
    const QString dated = stem + QStringLiteral("-2026-12-17_09-05-07");
    EXPECT_EQ(datedName(stem, when), dated);
    // keepCopy writes the bytes under the first free name. The second call finds the plain dated
    // name taken and adds "-2".
    for (const QString& expected : {dated, dated + QStringLiteral("-2")}) {
        const SetAside kept = keepCopy(expected.toUtf8(), stem, when);
        EXPECT_EQ(kept.error, QString());
        EXPECT_EQ(kept.path, expected);
    }
    // The first copy holds exactly the bytes it was given, which are its own name.
    EXPECT_EQ(dir.read(dated.section(u'/', -1)), dated.toUtf8());
    // A link counts as taken, even one that leads nowhere.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("none")), dated + QStringLiteral("-3")));
    // The two copies take the plain name and -2, and the dangling link takes -3, so the next free
    // name ends in -4.
    EXPECT_EQ(datedName(stem, when), dated + QStringLiteral("-4"));
}

TEST(SetAside, RenamesWithTheDateAndTimeAndNeverOverAnotherFile) {
    TempDataDir dir;
    const QDateTime when(QDate(2026, 12, 17), QTime(9, 5, 7));
    const QString path = dir.filePath(QStringLiteral("copy.dpd"));
    const QString dated = path + QStringLiteral("-2026-12-17_09-05-07");
    for (const QString& expected :
         {dated, dated + QStringLiteral("-2"), dated + QStringLiteral("-3")}) {
        // Each round recreates copy.dpd holding the name it is expected to get, then moves it
        // aside.
        dir.write(QStringLiteral("copy.dpd"), expected.toUtf8());
        const SetAside moved = setAside(path, when);
        EXPECT_EQ(moved.error, QString());
        EXPECT_EQ(moved.path, expected);
        // setAside moves the file rather than copying it, so the original path is free again.
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    // Each kept what it held.
    EXPECT_EQ(dir.read(QStringLiteral("copy.dpd-2026-12-17_09-05-07-2")),
              (dated + QStringLiteral("-2")).toUtf8());

    // With nothing at the path, the result is an error and an empty path.
    const SetAside missing = setAside(path, when);
    EXPECT_NE(missing.error, QString());
    EXPECT_EQ(missing.path, QString());
}

TEST(ShellTarget, OpensOnlyWebAddressesAndLocalFiles) {
    TempDataDir dir;
    const DataDirectory data(dir.path());
    // web() accepts https and mailto addresses. File URLs, bare paths and empty text are refused.
    EXPECT_TRUE(ShellTarget::web(QStringLiteral("https://example.org/x")).has_value());
    EXPECT_TRUE(ShellTarget::web(QStringLiteral("mailto:a@example.org")).has_value());
    EXPECT_FALSE(ShellTarget::web(QStringLiteral("file:///etc/passwd")).has_value());
    EXPECT_FALSE(ShellTarget::web(QStringLiteral("/bin/sh")).has_value());
    EXPECT_FALSE(ShellTarget::web(QString()).has_value());
    dir.write(QStringLiteral("media/guide.html"), "<p>");
    // A relative path resolves inside the data folder to its canonical local file, with the
    // verdict Open.
    const auto media = ShellTarget::media(QStringLiteral("media/guide.html"), data);
    ASSERT_EQ(media.verdict, ShellTarget::Media::Verdict::Open);
    EXPECT_TRUE(media.url.isLocalFile());
    EXPECT_EQ(media.url.toLocalFile(),
              QFileInfo(dir.filePath(QStringLiteral("media/guide.html"))).canonicalFilePath());
    // A web address given as media is Refused, and empty text has a verdict of its own, Empty.
    EXPECT_EQ(ShellTarget::media(QStringLiteral("https://example.org"), data).verdict,
              ShellTarget::Media::Verdict::Refused);
    EXPECT_EQ(ShellTarget::media(QString(), data).verdict, ShellTarget::Media::Verdict::Empty);
}

// Takes `room` bytes in all, at most `chunk` at a time, like a disk that fills up.
class FillingDevice final : public QIODevice {
public:
    FillingDevice(qint64 room, qint64 chunk) : m_room(room), m_chunk(chunk) {
        // Opened at once, so writes are accepted without the caller opening the device.
        open(QIODevice::WriteOnly);
    }
    QByteArray taken;

protected:
    // The device is write-only, and any read fails.
    qint64 readData(char*, qint64) override { return -1; }
    // Takes the smallest of the requested length, the chunk size and the room left, as a short
    // write would. Once the room is 0, the next write fails with a disk-full message.
    qint64 writeData(const char* data, qint64 length) override {
        if (m_room == 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        const qint64 n = std::min({length, m_chunk, m_room});
        taken.append(data, n);
        m_room -= n;
        return n;
    }

private:
    qint64 m_room;
    qint64 m_chunk;
};

TEST(FileReplacement, EveryByteIsWrittenOrTheWriteFails) {
    const QByteArray bytes(100, 'x');
    struct Case {
        qint64 room;
        qint64 chunk;
        bool whole;
    };
    // With room 100 and chunk 7 it takes fourteen writes of 7 and one of 2, so writeAll must keep
    // going after short writes. Room 99 takes 99 bytes and then fails, and room 0 fails on the
    // first write.
    for (const Case& c :
         {Case{100, 100, true}, Case{100, 7, true}, Case{99, 100, false}, Case{0, 100, false}}) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << ", chunk " << c.chunk);
        FillingDevice device(c.room, c.chunk);
        // writeAll returns an empty reason when every byte got out, and the device's error string
        // otherwise.
        const QString reason = writeAll(device, bytes);
        if (c.whole) {
            EXPECT_EQ(reason, QString());
            EXPECT_EQ(device.taken, bytes);
        } else {
            EXPECT_EQ(reason, QStringLiteral("No space left on device"));
        }
    }
}

} // namespace
