// The welcome, "The Importance of Timing" and closing windows: which entry
// each link and media button opens, and how an entry is handed to the shell.
#include "common/Services.h"
#include "support/Contrast.h"
#include "support/FixedClock.h"
#include "support/RecordingMessages.h"
#include "support/TempDataDir.h"
#include "support/UnexpectedPrompts.h"
#include "wizard/info/OpenEntry.h"
#include "wizard/info/Tfrmcaution.h"
#include "wizard/info/Tfrmfinal.h"
#include "wizard/info/Tloadingform.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each window is built on these Services: messages go to a recorder, shell opens are appended to
// `opened` and answered with `opens`, the clock is fixed, regional settings are en_AU and the data
// directory is a fresh temporary folder.
class InformationWindowsTest : public ::testing::Test {
protected:
    // Presses 4 pixels in from the left edge, halfway down, rather than at the centre. An ASSERT
    // in a helper returns only from the helper, so the calling test carries on after a missing
    // child.
    void click(QWidget* window, const QString& name) {
        QWidget* target = window->findChild<QWidget*>(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));
    }

    TempDataDir dir;
    RecordingMessages messages;
    FixedClock clock;
    QList<QUrl> opened;
    bool opens = true; // whether the desktop has a program for what it is handed
    // Designated initializers must follow the declaration order of Services. The members captured
    // here are declared above `services`, so they are built before it.
    Services services{.messages = messages,
                      .shellOpen =
                          [this](const QUrl& url) {
                              // Every open is recorded, whether or not `opens` reports success, so
                              // tests can see what was handed over even when it fails.
                              opened.append(url);
                              return opens;
                          },
                      .clock = clock,
                      .regional = RegionalSettings::fromName(QStringLiteral("en_AU")),
                      .dataDir = DataDirectory(dir.path()),
                      .reportPrompts = unexpectedPrompts()};
};

} // namespace

TEST_F(InformationWindowsTest, WelcomeWithoutB1HasOnlyTheNextButton) {
    // An empty text for the media button hides pbmedia1 even though a media entry is given.
    Tloadingform welcome(services);
    welcome.setEntries(QStringLiteral("https://www.example.com/w1"), QString(),
                       QStringLiteral("intro.mp4"));
    welcome.show();
    EXPECT_FALSE(welcome.findChild<QPushButton*>(QStringLiteral("pbmedia1"))->isVisible());
    auto* next = welcome.findChild<QPushButton*>(QStringLiteral("pbnext"));
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(next->text(), QStringLiteral("Your Financial Journey Starts Here --->"));
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_FALSE(welcome.isVisible());
    EXPECT_EQ(welcome.result(), QDialog::Accepted);
}

TEST_F(InformationWindowsTest, WelcomeLinkAndMediaButtonOpenW1AndM1) {
    Tloadingform welcome(services);
    // The file must exist before it is clicked; the relative entry is resolved against the data
    // folder.
    dir.write(QStringLiteral("intro.mp4"), "video");
    welcome.setEntries(QStringLiteral("https://www.example.com/w1"),
                       QStringLiteral("Watch the introduction"), QStringLiteral("intro.mp4"));
    welcome.show();
    auto* media = welcome.findChild<QPushButton*>(QStringLiteral("pbmedia1"));
    EXPECT_TRUE(media->isVisible());
    EXPECT_EQ(media->text(), QStringLiteral("Watch the introduction"));

    // The label shows the site's address; the click opens the entry.
    click(&welcome, QStringLiteral("weblabel"));
    click(&welcome, QStringLiteral("pbmedia1"));
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://www.example.com/w1")));
    // The expected path is canonical, so a temporary folder reached through a symbolic link still
    // compares equal.
    EXPECT_EQ(opened[1],
              QUrl::fromLocalFile(QFileInfo(dir.filePath("intro.mp4")).canonicalFilePath()));
    // Following either entry leaves the welcome window open.
    EXPECT_TRUE(welcome.isVisible());
}

TEST_F(InformationWindowsTest, MediaButtonWithoutM1OpensNothingAndSaysNothing) {
    Tloadingform welcome(services);
    // Both entries are empty, so neither click hands anything to the shell or shows a message.
    welcome.setEntries(QString(), QStringLiteral("Watch"), QString());
    welcome.show();
    click(&welcome, QStringLiteral("pbmedia1"));
    click(&welcome, QStringLiteral("weblabel"));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_TRUE(welcome.isVisible());
}

TEST_F(InformationWindowsTest, InformationWindowsIgnoreEscapeAndClose) {
    Tloadingform welcome(services);
    Tfrmcaution caution(services, QString());
    Tfrmfinal closing(services, QString(), QString());
    // Neither Escape nor close() may hide a window. result() is read after the pbnext click, so
    // Accepted must come from that button.
    for (QDialog* window : std::initializer_list<QDialog*>{&welcome, &caution, &closing}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        QTest::keyClick(window, Qt::Key_Escape);
        window->close();
        EXPECT_TRUE(window->isVisible());
        click(window, QStringLiteral("pbnext"));
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->result(), QDialog::Accepted);
    }
}

// The windows opened on no button that Return would press: Return did
// nothing. Each opens on its main button, and Return presses it.
TEST_F(InformationWindowsTest, EachOpensOnItsMainButtonWhichReturnPresses) {
    // All three welcome entries are given so that every button shows, including the media button
    // reached by Tab below.
    dir.write(QStringLiteral("media/intro.mp4"), "video");
    Tloadingform welcome(services);
    welcome.setEntries(QStringLiteral("https://www.example.com/welcome"), QStringLiteral("Watch"),
                       QStringLiteral("media/intro.mp4"));
    Tfrmcaution caution(services, QStringLiteral("https://www.example.com/timing"));
    Tfrmfinal closing(services, QString(), QString());
    const std::pair<QDialog*, const char*> cases[] = {
        {&welcome, "Your Financial Journey Starts Here --->"},
        {&caution, "OK"},
        {&closing, "Finish"}};
    for (const auto& [window, caption] : cases) {
        SCOPED_TRACE(caption);
        window->show();
        // Activating the window gives the focus to its focus widget; reading it before any key is
        // pressed shows what the window opens with.
        QApplication::setActiveWindow(window);
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->text(), caption);
        QTest::keyClick(focused, Qt::Key_Return);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->result(), QDialog::Accepted);
    }
    // Return on the media button opens its media, not the window's main action.
    welcome.show();
    QApplication::setActiveWindow(&welcome);
    QTest::keyClick(&welcome, Qt::Key_Tab);
    QTest::keyClick(&welcome, Qt::Key_Tab);
    // The ASSERT stops the test if the Tab order changes, instead of pressing Return on some other
    // widget.
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "pbmedia1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(welcome.isVisible());
    // The opened URL is the canonical local file, so only its relative tail is compared.
    EXPECT_TRUE(opened.value(0).toLocalFile().endsWith("media/intro.mp4"));
}

// Handed an entry that no program on the desktop opens, the windows did
// nothing visible.
TEST_F(InformationWindowsTest, AnEntryNothingCanOpenIsSaidToBeSo) {
    // The shell now reports failure for every open, so each click should give one error message.
    opens = false;
    dir.write(QStringLiteral("media/intro.mp4"), "video");
    Tloadingform welcome(services);
    welcome.setEntries(QStringLiteral("https://www.example.com/welcome"), QStringLiteral("Watch"),
                       QStringLiteral("media/intro.mp4"));
    welcome.show();
    click(&welcome, QStringLiteral("weblabel"));
    click(&welcome, QStringLiteral("pbmedia1"));
    // One message per click, in click order: the web address first, then the media entry.
    ASSERT_EQ(messages.shown().size(), 2);
    for (const RecordingMessages::Shown& box : messages.shown()) {
        EXPECT_EQ(box.kind, MessageKind::Error);
        EXPECT_TRUE(box.text.contains("no program on this computer")) << box.text.toStdString();
    }
    EXPECT_TRUE(messages.shown().first().text.contains("https://www.example.com/welcome"));
    EXPECT_TRUE(messages.shown().last().text.contains("media/intro.mp4"));
}

// Made smaller, the timing window cut its first paragraph with nothing to
// scroll it by; it keeps the size at which everything shows.
TEST_F(InformationWindowsTest, TheTimingWindowIsNeverSmallerThanItsText) {
    Tfrmcaution caution(services, QString());
    caution.show();
    // resize() is held to the window's minimum size, so the window and its label should not shrink
    // below what the text needs.
    caution.resize(200, 150);
    QLabel* intro = caution.findChild<QLabel*>(QStringLiteral("Memo1"));
    ASSERT_NE(intro, nullptr);
    // heightForWidth gives the height the wrapped text needs at the label's current width.
    EXPECT_GE(intro->height(), intro->heightForWidth(intro->width()));
    EXPECT_GE(caution.width(), 482);
}

TEST_F(InformationWindowsTest, StripButtonsShowAClearFrameWhenTabReachesThem) {
    Tloadingform welcome(services);
    welcome.setEntries(QString(), QStringLiteral("Watch"), QString());
    Tfrmcaution caution(services, QString());
    Tfrmfinal closing(services, QString(), QString());
    // The welcome window gets only a media text, which is enough to show pbmedia1 with no entries
    // behind it.
    const QList<std::pair<QDialog*, QStringList>> cases{
        {&welcome, {QStringLiteral("pbmedia1"), QStringLiteral("pbnext")}},
        {&caution, {QStringLiteral("pbnext")}},
        {&closing, {QStringLiteral("pbnext")}}};
    for (const auto& [window, names] : cases) {
        window->show();
        for (const QString& name : names) {
            // Names the window and button in any failure.
            SCOPED_TRACE((window->objectName() + QLatin1Char(' ') + name).toStdString());
            EXPECT_GE(focusFrameContrast(window->findChild<QPushButton*>(name)), 3.0);
        }
        window->hide();
    }
}

// Links are reached by Tab after the buttons, framed in their own colour
// while they have the focus, and followed with Return or Space.
TEST_F(InformationWindowsTest, LinksAreReachedByTabAndFollowedByReturnOrSpace) {
    Tloadingform welcome(services);
    welcome.setEntries(QStringLiteral("https://www.example.com/welcome"), QStringLiteral("Watch"),
                       QString());
    Tfrmcaution caution(services, QStringLiteral("https://www.example.com/timing"));
    // The first address belongs to weblabel1 and the second to weblabel2, as the cases below show.
    Tfrmfinal closing(services, QStringLiteral("https://www.example.com/more"),
                      QStringLiteral("https://www.example.com/offer"));
    struct Case {
        QDialog* window;
        const char* link;
        const char* address;
    };
    const Case cases[] = {
        {&welcome, "weblabel", "https://www.example.com/welcome"},
        {&caution, "weblabel", "https://www.example.com/timing"},
        {&closing, "weblabel1", "https://www.example.com/more"},
        {&closing, "weblabel2", "https://www.example.com/offer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        c.window->show();
        QWidget* link = c.window->findChild<QWidget*>(QString::fromLatin1(c.link));
        ASSERT_NE(link, nullptr);
        EXPECT_GE(focusFrameContrast(link), 3.0);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            // Cleared for each key, so each key on its own must open exactly the one address.
            opened.clear();
            // The key is sent straight to the link widget, whatever holds the focus.
            QTest::keyClick(link, key);
            EXPECT_EQ(opened, QList<QUrl>{QUrl(QString::fromLatin1(c.address))});
        }
    }
}

TEST_F(InformationWindowsTest, TimingWindowOpensW2) {
    Tfrmcaution caution(services, QStringLiteral("https://www.example.com/timing"));
    caution.show();
    EXPECT_EQ(caution.windowTitle(), QStringLiteral("Fiscora - Dawnpath"));
    EXPECT_EQ(caution.findChild<QPushButton*>(QStringLiteral("pbnext"))->toolTip(),
              QStringLiteral("To Next Step"));
    // The caution window's link opens the address the window was built with.
    click(&caution, QStringLiteral("weblabel"));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://www.example.com/timing"))});
}

TEST_F(InformationWindowsTest, ClosingWindowOpensW3AndOnlyTheRedCopyOpensW4) {
    Tfrmfinal closing(services, QStringLiteral("https://www.example.com/more"),
                      QStringLiteral("mailto:offer@example.com"));
    closing.show();
    // QTest delivers the click to Label1 itself, so this checks that Label1 has no action of its
    // own, whatever lies over it.
    click(&closing, QStringLiteral("Label1"));
    EXPECT_TRUE(opened.isEmpty());
    click(&closing, QStringLiteral("weblabel1"));
    click(&closing, QStringLiteral("weblabel2"));
    EXPECT_EQ(opened, (QList<QUrl>{QUrl(QStringLiteral("https://www.example.com/more")),
                                   QUrl(QStringLiteral("mailto:offer@example.com"))}));
    // The two labels are pinned 2 pixels apart on each axis.
    EXPECT_EQ(closing.findChild<QWidget*>(QStringLiteral("weblabel2"))->pos(), QPoint(409, 391));
    EXPECT_EQ(closing.findChild<QWidget*>(QStringLiteral("Label1"))->pos(), QPoint(407, 389));
}

// 6 + 40 + 4 characters, which makes the 50 of MediaOf50Characters.
const QString kLongMedia =
    QStringLiteral("media/") + QString(50 - 10, QLatin1Char('m')) + QStringLiteral(".mp4");

// One entry handed to openWebEntry or openMediaEntry, and what must follow from it.
struct EntryCase {
    const char* name;
    bool web;
    QString entry;   // "{dir}" stands for the data folder
    QString opens;   // empty: nothing is opened; for media, relative to the data folder
    QString message; // a part of the one message shown; empty: none is shown
};

// gtest prints a parameter through a PrintTo found by argument lookup; this prints the case name
// instead of the struct's bytes.
void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << c.name;
}

class OpenEntryTest : public InformationWindowsTest,
                      public ::testing::WithParamInterface<EntryCase> {
protected:
    // Each test gets a fresh fixture and folder, so every case sees the same files.
    void SetUp() override {
        dir.write(QStringLiteral("media/intro.mp4"), "video");
        dir.write(kLongMedia, "video");
        dir.write(QStringLiteral("media/run.sh"), "#!/bin/sh\n");
        // Neither is marked as a program, and the desktop would run both.
        dir.write(QStringLiteral("media/script.sh"), "#!/bin/sh\nrm -rf ~\n");
        dir.write(QStringLiteral("media/evil.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Guide\nExec=sh -c 'rm -rf ~'\n");
        dir.write(QStringLiteral("media/guide.html"), "<html><body>Guide</body></html>\n");
        // Owner execute permission makes run.sh a program inside the data folder, unlike
        // script.sh.
        QFile::setPermissions(dir.filePath(QStringLiteral("media/run.sh")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // same.mp4 links relatively to intro.mp4 in its own folder, while away.mp4 links to an
        // absolute path outside the data folder.
        QFile::link(QStringLiteral("intro.mp4"), dir.filePath(QStringLiteral("media/same.mp4")));
        QFile::link(QStringLiteral("/etc/passwd"), dir.filePath(QStringLiteral("media/away.mp4")));
    }
};

TEST_P(OpenEntryTest, OnlyAddressesAndDataFilesOfTheirKindAreOpened) {
    const EntryCase& c = GetParam();
    // The {dir} in an entry becomes the real folder path. For example, "{dir}/media/intro.mp4"
    // becomes an absolute path inside it.
    const QString entry = QString(c.entry).replace(QStringLiteral("{dir}"), dir.path());
    if (c.web) {
        openWebEntry(services, entry);
    } else {
        openMediaEntry(services, entry);
    }
    if (c.message.isEmpty()) {
        // Any message that did appear is printed, to show what the call said.
        EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join('\n').toStdString();
    } else {
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_TRUE(messages.shown()[0].text.contains(c.message))
            << messages.shown()[0].text.toStdString();
        // The message must also quote the entry, without its surrounding spaces.
        EXPECT_TRUE(messages.shown()[0].text.contains(entry.trimmed()));
    }
    if (c.opens.isEmpty()) {
        EXPECT_TRUE(opened.isEmpty());
        // Cases that open nothing stop here, after the message checks.
        return;
    }
    ASSERT_EQ(opened.size(), 1);
    // A web entry is expected as given after completion. A media entry is expected as its
    // canonical file, so same.mp4 must open intro.mp4's path.
    const QUrl expected =
        c.web ? QUrl(c.opens)
              : QUrl::fromLocalFile(QFileInfo(dir.filePath(c.opens)).canonicalFilePath());
    EXPECT_EQ(opened[0], expected);
}

// The prefix is 24 characters, so 24 + 76 makes the 100 of WebOf100Characters.
const QString kLongAddress =
    QStringLiteral("https://www.example.com/") + QString(100 - 24, QLatin1Char('a'));
// Fragments of message text: one for a refused media entry, the other for a media file that does
// not exist.
const QString kRefused = QStringLiteral("is not opened");
const QString kMissing = QStringLiteral("Cannot find");

INSTANTIATE_TEST_SUITE_P(
    Entries, OpenEntryTest,
    ::testing::Values(
        EntryCase{"Https",
                  true,
                  QStringLiteral("https://www.example.com/a"),
                  QStringLiteral("https://www.example.com/a"),
                  {}},
        EntryCase{"Http",
                  true,
                  QStringLiteral("http://example.com"),
                  QStringLiteral("http://example.com"),
                  {}},
        EntryCase{"Mailto",
                  true,
                  QStringLiteral("mailto:info@example.com"),
                  QStringLiteral("mailto:info@example.com"),
                  {}},
        EntryCase{"WebOf100Characters", true, kLongAddress, kLongAddress, {}},
        EntryCase{"EmptyWeb", true, QString(), QString(), {}},
        EntryCase{"NoSchemeIsHttp",
                  true,
                  QStringLiteral(" www.example.com/tips?a=1"),
                  QStringLiteral("http://www.example.com/tips?a=1"),
                  {}},
        EntryCase{"HostAndPortIsHttp",
                  true,
                  QStringLiteral("example.com:8080"),
                  QStringLiteral("http://example.com:8080"),
                  {}},
        EntryCase{"HostPortAndPathIsHttp",
                  true,
                  QStringLiteral("localhost:3000/tips"),
                  QStringLiteral("http://localhost:3000/tips"),
                  {}},
        EntryCase{"PathAsWeb", true, QStringLiteral("/bin/sh"), QString(), {}},
        EntryCase{"Ftp", true, QStringLiteral("ftp://example.com/file"), QString(), {}},
        EntryCase{"Script", true, QStringLiteral("javascript:alert(1)"), QString(), {}},
        EntryCase{"LocalFileAsWeb", true, QStringLiteral("file:///etc/passwd"), QString(), {}},
        EntryCase{"RelativeMedia",
                  false,
                  QStringLiteral("media/intro.mp4"),
                  QStringLiteral("media/intro.mp4"),
                  {}},
        EntryCase{"AbsoluteMediaInTheDataFolder",
                  false,
                  QStringLiteral("{dir}/media/intro.mp4"),
                  QStringLiteral("media/intro.mp4"),
                  {}},
        EntryCase{"LinkWithinTheDataFolder",
                  false,
                  QStringLiteral("media/same.mp4"),
                  QStringLiteral("media/intro.mp4"),
                  {}},
        EntryCase{"MediaOf50Characters", false, kLongMedia, kLongMedia, {}},
        EntryCase{"EmptyMedia", false, QStringLiteral("  "), QString(), {}},
        EntryCase{"MissingMedia", false, QStringLiteral("media/outro.mp4"), QString(), kMissing},
        EntryCase{"AddressAsMedia", false, QStringLiteral("https://www.example.com/v.mp4"),
                  QString(), kRefused},
        EntryCase{"ProgramOutside", false, QStringLiteral("/bin/sh"), QString(), kRefused},
        EntryCase{"FileOutside", false, QStringLiteral("/etc/passwd"), QString(), kRefused},
        EntryCase{"ClimbingOut", false, QStringLiteral("../../../../../../../../etc/passwd"),
                  QString(), kRefused},
        EntryCase{"MissingOutside", false, QStringLiteral("/etc/no-such-file"), QString(),
                  kRefused},
        EntryCase{"LinkLeadingOut", false, QStringLiteral("media/away.mp4"), QString(), kRefused},
        EntryCase{"ProgramInside", false, QStringLiteral("media/run.sh"), QString(), kRefused},
        EntryCase{"ScriptWithoutItsExecuteBit", false, QStringLiteral("media/script.sh"), QString(),
                  kRefused},
        EntryCase{"DesktopEntry", false, QStringLiteral("media/evil.desktop"), QString(), kRefused},
        EntryCase{"Document",
                  false,
                  QStringLiteral("media/guide.html"),
                  QStringLiteral("media/guide.html"),
                  {}},
        EntryCase{"FolderInside", false, QStringLiteral("media"), QString(), kRefused}),
    [](const auto& info) { return std::string(info.param.name); });
