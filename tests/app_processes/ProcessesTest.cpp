// Programs as separate processes on one data folder: a second start while
// the first runs, a first that crashed, and one ended by the system.
#include "budget/DataFileNames.h"
#include "budget/RecoveryCopy.h"
#include "support/TempDataDir.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <signal.h>

namespace {

const QString kAlreadyOpen = QStringLiteral("Dawnpath already has this budget open.");
const QString kRestore =
    QStringLiteral("Dawnpath closed without saving your last changes. Restore them?");

// One program_instance, driven by its standard input and read on its output.
class Instance {
public:
    Instance(const QString& folder, const QStringList& options) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(PROGRAM_INSTANCE), QStringList{folder} + options);
    }
    ~Instance() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    // Waits for a line that starts with `start`; the rest of it.
    std::optional<QString> waitFor(const QString& start, int ms = 60000) {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                m_lines << line;
                if (line.startsWith(start)) {
                    return line.mid(start.size()).trimmed();
                }
            }
            if (m_process.state() == QProcess::NotRunning && !m_process.canReadLine()) {
                return std::nullopt;
            }
            m_process.waitForReadyRead(100);
        }
        return std::nullopt;
    }
    void send(const QByteArray& command) { m_process.write(command + '\n'); }
    void signal(int number) { ::kill(static_cast<pid_t>(m_process.processId()), number); }
    // The exit code once it has ended by itself; -1 if it has not.
    int finish(int ms = 60000) {
        if (!m_process.waitForFinished(ms) || m_process.exitStatus() != QProcess::NormalExit) {
            return -1;
        }
        m_lines += QString::fromUtf8(m_process.readAllStandardOutput()).split(u'\n');
        return m_process.exitCode();
    }
    QStringList messages() const {
        QStringList out;
        for (const QString& line : m_lines) {
            if (line.startsWith(QStringLiteral("message: "))) {
                out << line.mid(9);
            }
        }
        return out;
    }
    QProcess& process() { return m_process; }

private:
    QProcess m_process;
    QStringList m_lines;
};

class ProgramsOnOneFolderTest : public testing::Test {
protected:
    ProgramsOnOneFolderTest() {
        dir.write(DataFileNames::kCatalogue, "C,Food,Expense,\r\nR,1,Expense,Groceries,Weekly,"
                                             "Food,,0\r\n");
        dir.write(DataFileNames::kLinks, "W,1,https://www.example.com\r\n");
        dir.write(DataFileNames::kBudget, kSaved);
    }
    std::unique_ptr<Instance> start(const QStringList& options = {}) {
        return std::make_unique<Instance>(dir.path(), options);
    }
    // Every name in the folder with its bytes and time.
    QMap<QString, QString> folder() const {
        QMap<QString, QString> out;
        for (const QFileInfo& entry : QDir(dir.path())
                                          .entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                         QDir::System | QDir::NoDotAndDotDot)) {
            out[entry.fileName()] = QString::fromLatin1(dir.read(entry.fileName()).toHex()) +
                                    QLatin1Char(' ') +
                                    entry.lastModified().toString(Qt::ISODateWithMs);
        }
        return out;
    }
    QString copiedLastName() const {
        BudgetSheet sheet;
        BudgetDetails details;
        return RecoveryCopy::read(dir.filePath(DataFileNames::kRecovery), sheet, details).problem ==
                       RecoveryCopy::Problem::None
                   ? details.lastName
                   : QString();
    }
    bool locked() const { return QFileInfo::exists(dir.filePath(DataFileNames::kLock)); }

    static constexpr const char* kSaved = "H,Citizen,Ann,Monthly,2000,0,,,\r\n"
                                          "R,Expense,Groceries,Weekly,Food,150\r\n";
    TempDataDir dir;
};

// B used to offer A's live recovery copy as if A had crashed, and "No" moved
// it from under A; A's close and B's then saved over each other.
TEST_F(ProgramsOnOneFolderTest, ASecondStartEndsAtOnceTouchingNothing) {
    auto a = start({QStringLiteral("--quick-copies")});
    ASSERT_EQ(a->waitFor(QStringLiteral("started")), QStringLiteral("Citizen"));
    a->send("type edlast Smith");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return copiedLastName() == QStringLiteral("Smith"); }, 10000));
    const QMap<QString, QString> before = folder();

    auto b = start({QStringLiteral("--answer=no")});
    EXPECT_EQ(b->finish(), 1);
    const QStringList told = b->messages();
    ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
    EXPECT_TRUE(told[0].startsWith(kAlreadyOpen)) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QDir::toNativeSeparators(dir.path())));
    EXPECT_EQ(folder(), before);

    // A goes on and saves its change; then the folder is free again.
    a->send("close");
    EXPECT_EQ(a->finish(), 0);
    EXPECT_TRUE(dir.read(DataFileNames::kBudget).startsWith("H,Smith,"));
    EXPECT_FALSE(locked());
    auto c = start();
    EXPECT_EQ(c->waitFor(QStringLiteral("started")), QStringLiteral("Smith"));
    c->send("close");
    EXPECT_EQ(c->finish(), 0);
}

// A lock is left behind only by a program that no longer runs: the next start
// takes it over and offers the changes it kept.
TEST_F(ProgramsOnOneFolderTest, ALockLeftByAProgramThatCrashedIsTakenOver) {
    auto a = start({QStringLiteral("--quick-copies")});
    ASSERT_TRUE(a->waitFor(QStringLiteral("started")));
    a->send("type edlast Smith");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return copiedLastName() == QStringLiteral("Smith"); }, 10000));
    a->signal(SIGKILL);
    a->process().waitForFinished(10000);
    ASSERT_TRUE(locked());

    auto b = start();
    EXPECT_EQ(b->waitFor(QStringLiteral("started")), QStringLiteral("Smith"));
    EXPECT_EQ(b->messages(), QStringList{kRestore});
    b->send("close");
    EXPECT_EQ(b->finish(), 0);
    EXPECT_TRUE(dir.read(DataFileNames::kBudget).startsWith("H,Smith,"));
}

// A logout or shutdown sends SIGTERM: the changes not yet copied go into the
// recovery copy, the program ends cleanly, and the next start offers them.
TEST_F(ProgramsOnOneFolderTest, EndedByTheSystemItKeepsTheChangesForTheNextStart) {
    auto a = start({QStringLiteral("--no-copies")});
    ASSERT_TRUE(a->waitFor(QStringLiteral("started")));
    a->send("type edlast Smith");
    ASSERT_TRUE(a->waitFor(QStringLiteral("typed")));
    EXPECT_EQ(copiedLastName(), QString()) << "not yet copied";
    a->signal(SIGTERM);
    EXPECT_EQ(a->finish(), 0);
    EXPECT_EQ(copiedLastName(), QStringLiteral("Smith"));
    EXPECT_EQ(dir.read(DataFileNames::kBudget), kSaved);
    EXPECT_FALSE(locked());

    auto b = start();
    EXPECT_EQ(b->waitFor(QStringLiteral("started")), QStringLiteral("Smith"));
    EXPECT_EQ(b->messages(), QStringList{kRestore});
    b->send("close");
    EXPECT_EQ(b->finish(), 0);
}

// The installed program itself holds the lock from its first moment, and
// ends cleanly on SIGTERM, leaving it free.
TEST_F(ProgramsOnOneFolderTest, TheProgramHoldsTheFolderWhileItRuns) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(DAWNPATH_PROGRAM), QStringList());
    ASSERT_TRUE(program.waitForStarted(30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return locked(); }, 30000));
    const QMap<QString, QString> before = folder();

    auto b = start({QStringLiteral("--answer=no")});
    EXPECT_EQ(b->finish(), 1);
    ASSERT_EQ(b->messages().size(), 1);
    EXPECT_TRUE(b->messages()[0].startsWith(kAlreadyOpen));
    EXPECT_EQ(folder(), before);

    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_FALSE(locked());
    EXPECT_EQ(dir.read(DataFileNames::kBudget), kSaved);
}

} // namespace
