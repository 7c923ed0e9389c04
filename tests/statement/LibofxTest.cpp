#include "statement/Libofx.h"

#include "StatementFiles.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

bool mapped(const QByteArray& library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// Before any test has run.
const bool kMappedAtStart = mapped("libofx.so");

// The library is loaded by the first file read, so that a run that reads no
// OFX file never carries it.
TEST(Libofx, IsLoadedByTheFirstFileRead) {
    EXPECT_FALSE(kMappedAtStart);
    const LibofxRun run = runLibofx(statementFixture(QStringLiteral("loan.ofx")));
    EXPECT_TRUE(run.unavailable.isEmpty()) << run.unavailable.toStdString();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.transactions.size(), 3U);
    EXPECT_TRUE(mapped("libofx.so"));
}

TEST(Libofx, ALibraryThatCannotBeLoadedReadsNothingAndSaysWhy) {
    const LibofxRun run = runLibofx(statementFixture(QStringLiteral("loan.ofx")),
                                    QStringLiteral("dawnpath-no-such-ofx-library"));
    EXPECT_FALSE(run.unavailable.isEmpty());
    EXPECT_TRUE(run.unavailable.contains(QStringLiteral("dawnpath-no-such-ofx-library")))
        << run.unavailable.toStdString();
    EXPECT_TRUE(run.transactions.empty());
}

} // namespace
