/*
 * Checks readLinksFile, which fills LinkEntries from lines made of a letter, a number and a value.
 * W lines go into web, B lines into buttons and M lines into media, with entry n stored at index n
 * - 1. The named accessors then give each window its entry. A failed open returns an error and
 * leaves the entries as they were.
 */
#include "budget/LinksFile.h"

#include "support/TempDataDir.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class LinksFileTest : public testing::Test {
protected:
    // Every call overwrites the same file in the fixture's directory and returns its path.
    QString write(const QByteArray& bytes) {
        dir.write(QStringLiteral("FCDPweb.dpd"), bytes);
        return dir.filePath(QStringLiteral("FCDPweb.dpd"));
    }
    TempDataDir dir;
    // Filled by each test's read; a read that fails must leave it unchanged.
    LinkEntries entries;
};

TEST_F(LinksFileTest, StoresEntriesByLetterAndNumber) {
    const QByteArray longValue(120, 'u');
    // W numbers run from 1 to 5, so 0 and 6 are ignored. A later line for the same entry replaces
    // the earlier one, as W,12 and the second B,2 do. Lines may end in CR LF or LF alone, and the
    // last needs no line end.
    const QString path = write("W,1,https://www.fiscora.example/?a=1,b=2\r\n"
                               "W,5,https://www.fiscora.example/five\r\n"
                               "W,12,https://www.fiscora.example/twelve\r\n" // stored as W1
                               "W,6,too far\r\n"
                               "W,0,too low\r\n"
                               "B,2,Watch the video\r\n"
                               "B,3," +
                               QByteArray(40, 'b') +
                               "\r\n"
                               "M,1,media/" +
                               longValue +
                               "\r\n"
                               "M,4,none\r\n"
                               "w,2,lower case\r\n"
                               "W,2\r\n" // one comma: the number is empty
                               "X,1,other\r\n"
                               "W,3," +
                               longValue +
                               "\n"
                               "B,2,Replaced caption");
    ASSERT_EQ(readLinksFile(path, entries), QString());
    // W,12 came after W,1 and replaced it.
    EXPECT_EQ(entries.web[0], QStringLiteral("https://www.fiscora.example/twelve"));
    EXPECT_EQ(entries.web[1], QString());
    // Values are cut by kind: web to 100 characters, captions to 30, media to 50, which is
    // 'media/' (6) plus 44 of the 120 u's.
    EXPECT_EQ(entries.web[2], QString(100, QLatin1Char('u')));
    EXPECT_EQ(entries.web[4], QStringLiteral("https://www.fiscora.example/five"));
    EXPECT_EQ(entries.buttons[0], QString()); // no B1: the welcome window hides its button
    EXPECT_EQ(entries.buttons[1], QStringLiteral("Replaced caption"));
    EXPECT_EQ(entries.buttons[2], QString(30, QLatin1Char('b')));
    EXPECT_EQ(entries.media[0], QStringLiteral("media/") + QString(44, QLatin1Char('u')));
}

TEST_F(LinksFileTest, ValueKeepsItsCommas) {
    // Only the first two commas split the line; any later comma belongs to the value.
    ASSERT_EQ(readLinksFile(write("W,1,https://www.fiscora.example/?a=1,b=2\r\n"), entries),
              QString());
    EXPECT_EQ(entries.web[0], QStringLiteral("https://www.fiscora.example/?a=1,b=2"));
}

TEST_F(LinksFileTest, EachWindowGetsTheEntryMeantForIt) {
    ASSERT_EQ(readLinksFile(write("W,1,w1\nW,2,w2\nW,3,w3\nW,4,w4\nW,5,w5\n"
                                  "B,1,b1\nB,2,b2\nB,3,b3\nM,1,m1\nM,2,m2\nM,3,m3\n"),
                            entries),
              QString());
    // Pairs each accessor, through a pointer to member function, with the raw entry it must
    // return.
    const struct {
        const QString& (LinkEntries::*entry)() const;
        const char* value;
    } cases[] = {
        {&LinkEntries::welcomeLink, "w1"},           {&LinkEntries::welcomeMediaCaption, "b1"},
        {&LinkEntries::welcomeMedia, "m1"},          {&LinkEntries::informationLink, "w2"},
        {&LinkEntries::testimonialsLink, "w3"},      {&LinkEntries::clickHereLink, "w4"},
        {&LinkEntries::firstNextStepCaption, "b2"},  {&LinkEntries::firstNextStepMedia, "m2"},
        {&LinkEntries::secondNextStepCaption, "b3"}, {&LinkEntries::secondNextStepMedia, "m3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((entries.*c.entry)(), QString::fromLatin1(c.value)) << c.value;
    }
}

TEST_F(LinksFileTest, MissingFileOrDirectoryIsAnError) {
    // Set before the reads so the test can see that a failed read changes nothing.
    entries.web[0] = QStringLiteral("kept");
    EXPECT_FALSE(readLinksFile(dir.filePath(QStringLiteral("FCDPweb.dpd")), entries).isEmpty());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("FCDPweb.dpd")));
    EXPECT_FALSE(readLinksFile(dir.filePath(QStringLiteral("FCDPweb.dpd")), entries).isEmpty());
    EXPECT_EQ(entries.web[0], QStringLiteral("kept"));
}

} // namespace
