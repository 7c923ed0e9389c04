// SIGKILL at any moment leaves the recovery copy whole: the earlier one or the
// new one, never one cut short.
#include "budget/DataFileNames.h"
#include "budget/RecoveryCopy.h"
#include "support/TempDataDir.h"

#include <QProcess>
#include <QRegularExpression>
#include <chrono>
#include <gtest/gtest.h>
#include <random>
#include <signal.h>
#include <thread>

namespace {

constexpr int kRowsPerSection = 125;

void writeDataFiles(const TempDataDir& dir) {
    QByteArray catalogue = "C,Home,Income,\r\nC,Home,Expense,\r\n";
    for (int i = 0; i < kRowsPerSection; ++i) {
        for (const char* section : {"Income", "Expense", "Long Term", "Savings"}) {
            catalogue += QByteArray("R,1,") + section + ",Row,Monthly,Home,,60\r\n";
        }
    }
    dir.write(DataFileNames::kCatalogue, catalogue);
    dir.write(DataFileNames::kLinks, "W,1,https://www.example.com\r\n");
}

// The round every row of the copy carries; -1 when the rows are not one
// whole round.
int wholeRound(const BudgetSheet& sheet) {
    static const QRegularExpression rowText(QStringLiteral("^g(\\d+) r(\\d+) \\.{40}$"));
    int round = -1;
    int n = 0;
    for (const SectionId id : kSections) {
        const BudgetSection& section = sheet.section(id);
        if (section.rowCount() != kRowsPerSection) {
            return -1;
        }
        for (int row = 0; row < section.rowCount(); ++row, ++n) {
            const QRegularExpressionMatch match =
                rowText.match(section.cell(row, Column::Description));
            if (!match.hasMatch() || match.captured(2).toInt() != n ||
                (round >= 0 && match.captured(1).toInt() != round)) {
                return -1;
            }
            round = match.captured(1).toInt();
        }
    }
    return round;
}

TEST(RecoveryCopyKill, KilledAtAnyMomentLeavesTheEarlierOrTheNewCopyWhole) {
    TempDataDir dir;
    writeDataFiles(dir);
    const unsigned seed = std::random_device()();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> moment(0, 150);

    int lastRound = 0;
    for (int kill = 0; kill < 8; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.start(QStringLiteral(RECOVERY_WRITER), {dir.path()});
        ASSERT_TRUE(child.waitForStarted(30000));
        // Killed after its first copy, at any moment of the rounds that follow.
        ASSERT_TRUE(child.waitForReadyRead(60000)) << "no round was copied";
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(30000));
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);
        const QStringList rounds =
            QString::fromLatin1(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(rounds.isEmpty());
        const int lastCopied = rounds.last().section(u' ', 1).toInt();

        BudgetSheet sheet;
        BudgetDetails details;
        const RecoveryCopy::Read read =
            RecoveryCopy::read(dir.filePath(DataFileNames::kRecovery), sheet, details);
        ASSERT_EQ(read.problem, RecoveryCopy::Problem::None) << read.reason.toStdString();
        const int round = wholeRound(sheet);
        // The last round it said it copied, or the one it was writing.
        EXPECT_TRUE(round == lastCopied || round == lastCopied + 1)
            << round << " after " << lastCopied;
        // Each start restored the copy and went on from it.
        EXPECT_GT(round, lastRound);
        lastRound = round;
    }
}

} // namespace
