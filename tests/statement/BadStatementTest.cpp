/*
 * Feeds the statement readers empty, binary, oversized, odd-path, long-line and randomly spoilt
 * input, and checks that each is refused with a reason or a line number and never crashes or
 * hangs. The fixture writes each input into its TempDataDir through readWritten and loads sample
 * files through statementFixture. The last test checks that reading changes neither the file nor
 * its folder.
 */
#include "StatementFiles.h"
#include "statement/CsvStatement.h"
#include "statement/OfxStatement.h"
#include "statement/QifStatement.h"
#include "statement/StatementReader.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Files from outside that no one writes on purpose: each is refused with a
// reason, never a crash, a hang or a line quietly left out.
class BadStatementTest : public testing::Test {
protected:
    // Writes the bytes under name in the test's folder and reads them, with default options unless
    // given.
    StatementRead read(const QString& name, const QByteArray& bytes,
                       const StatementOptions& options = statementOptions()) {
        return readWritten(dir, name, bytes, options);
    }

    // Seeded, so each seed gives the same bytes on every run; bounded(256) yields 0 to 255.
    static QByteArray randomBytes(quint32 seed, qsizetype size) {
        QRandomGenerator random(seed);
        // Left uninitialised because the loop overwrites every byte.
        QByteArray bytes(size, Qt::Uninitialized);
        for (char& b : bytes) {
            b = static_cast<char>(random.bounded(256));
        }
        return bytes;
    }

    // EXPECT rather than ASSERT because the function returns a value; if the open fails, readAll
    // yields empty bytes.
    static QByteArray fixture(const QString& name) {
        QFile f(statementFixture(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    // gtest builds the fixture anew for each test, so each test gets its own temporary folder.
    TempDataDir dir;
};

TEST_F(BadStatementTest, EmptyFiles) {
    // No bytes, blank lines only, a UTF-8 byte order mark alone, a UTF-16 little-endian mark
    // alone, and that mark followed by a newline in UTF-16. The explicit lengths keep bytes that a
    // C string would end at a NUL.
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("\n\r\n  \n"), QByteArray("\xEF\xBB\xBF"),
          QByteArray("\xFF\xFE", 2), QByteArray("\xFF\xFE\n\0", 4)}) {
        const StatementRead r = read(QStringLiteral("empty.csv"), bytes);
        ASSERT_FALSE(r.statement);
        EXPECT_EQ(r.error.message(), QStringLiteral("The file is empty.")) << bytes.toHex().data();
    }
}

TEST_F(BadStatementTest, BinaryFiles) {
    QByteArray withNul("Date,Description,Amount\n31/01/2025,Inter\0est,-5.00\n", 50);
    const StatementRead nul = read(QStringLiteral("nul.csv"), withNul);
    ASSERT_FALSE(nul.statement);
    EXPECT_EQ(nul.error.message(),
              QStringLiteral("Line 2: it holds a NUL character, so the file is not a text file."));
    // 13 bytes end with a NUL on the QIF file's second line.
    const StatementRead qif = read(QStringLiteral("nul.qif"), QByteArray("!Type:Bank\nD\0", 13));
    ASSERT_FALSE(qif.statement);
    EXPECT_EQ(qif.error.line, 2);

    // Twenty seeds of 64 KiB each; which check refuses them is left open, but there must be a
    // reason.
    for (quint32 seed = 1; seed <= 20; ++seed) {
        const StatementRead r = read(QStringLiteral("random.bin"), randomBytes(seed, 64 * 1024));
        EXPECT_FALSE(r.statement) << seed;
        EXPECT_FALSE(r.error.reason.isEmpty()) << seed;
    }
}

TEST_F(BadStatementTest, FilesFarTooLarge) {
    // Fifty megabytes are refused before a byte is read.
    QFile big(dir.filePath(QStringLiteral("big.csv")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write("Date,Description,Amount\n");
    // resize fills the file with zero bytes up to 50 × 1024 × 1024, which the message shows as
    // "50.0 MB", against a limit of 32 MB.
    ASSERT_TRUE(big.resize(50LL * 1024 * 1024));
    big.close();
    // The file was made by hand, so it is read by path rather than through read().
    const StatementRead r = readStatement(big.fileName(), statementOptions());
    ASSERT_FALSE(r.statement);
    EXPECT_EQ(r.error.message(), QStringLiteral("The file is 50.0 MB, far larger than a statement "
                                                "export (at most 32 MB). Is it the right file?"));

    // More lines than any statement, inside the size allowed.
    QByteArray lines = "Date,Description,Amount\n";
    const QByteArray line = "31/01/2025,Interest,-5.00\n";
    lines.reserve(line.size() * (kMaxStatementLines + 2));
    for (int i = 0; i <= kMaxStatementLines; ++i) {
        lines += line;
    }
    const StatementRead many = read(QStringLiteral("many.csv"), lines);
    ASSERT_FALSE(many.statement);
    EXPECT_EQ(many.error.line, kMaxStatementLines + 2);
    EXPECT_TRUE(many.error.reason.contains(QStringLiteral("more than 250000 transactions")));

    // The OFX library's time grows with the square of the transactions.
    QByteArray ofx = fixture(QStringLiteral("loan.ofx"));
    QByteArray repeated;
    // kMaxOfxTransactions + 1 copies of one transaction, one more than the limit.
    for (int i = 0; i <= kMaxOfxTransactions; ++i) {
        repeated += "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20250115<TRNAMT>-1.00<FITID>x<NAME>X"
                    "</STMTTRN>\n";
    }
    // Placed before the list's closing tag so the copies sit inside the transaction list.
    ofx.replace("</BANKTRANLIST>", repeated + "</BANKTRANLIST>");
    const StatementRead slow = read(QStringLiteral("many.ofx"), ofx);
    ASSERT_FALSE(slow.statement);
    EXPECT_TRUE(slow.error.reason.startsWith(QStringLiteral("The file holds 10004 transactions")))
        << slow.error.reason.toStdString();
}

TEST_F(BadStatementTest, PathsThatAreNoStatementFile) {
    const StatementRead missing =
        readStatement(dir.filePath(QStringLiteral("missing.csv")), statementOptions());
    ASSERT_FALSE(missing.statement);
    EXPECT_TRUE(missing.error.reason.startsWith(QStringLiteral("Cannot open file")));
    const StatementRead folder = readStatement(dir.path(), statementOptions());
    ASSERT_FALSE(folder.statement);
    EXPECT_TRUE(folder.error.reason.contains(QStringLiteral("it is not a file")));
    // A pipe would never end.
    const QString fifo = dir.filePath(QStringLiteral("pipe.csv"));
    // Makes a named pipe with owner read and write. Opening it for reading would wait for a
    // writer, so the test finishes only if the path is refused first.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const StatementRead pipe = readStatement(fifo, statementOptions());
    ASSERT_FALSE(pipe.statement);
    EXPECT_TRUE(pipe.error.reason.contains(QStringLiteral("it is not a file")));
}

TEST_F(BadStatementTest, LongLines) {
    // A field of one MiB.
    const QByteArray longField(1024 * 1024, 'x');
    const StatementRead csv =
        read(QStringLiteral("long.csv"),
             "Date,Description,Amount\n31/01/2025,Interest " + longField + ",-5.00\n");
    ASSERT_TRUE(csv.statement) << csv.error.message().toStdString();
    // The description keeps the field whole: one MiB plus the nine characters of "Interest ".
    EXPECT_EQ(csv.statement->lines[0].description.size(), longField.size() + 9);
    const StatementRead qif =
        read(QStringLiteral("long.qif"),
             "!Type:Bank\nD31/01/2025\nT-5.00\nPInterest " + longField + "\n^\n");
    ASSERT_TRUE(qif.statement) << qif.error.message().toStdString();
    const StatementRead date =
        read(QStringLiteral("longdate.csv"), "Date,Description,Amount\n" + longField + ",x,1\n");
    ASSERT_FALSE(date.statement);
    EXPECT_EQ(date.error.line, 2);
}

// Every fixture, spoilt at random byte by byte, read by its reader.
TEST_F(BadStatementTest, SpoiltFixtures) {
    // All fixture files, in name order; statementFixture with an empty name gives the fixture
    // folder.
    const QStringList names = QDir(statementFixture(QString())).entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty());
    // A fixed seed, so every run spoils the same bytes.
    QRandomGenerator random(7);
    for (const QString& name : names) {
        const QByteArray original = fixture(name);
        for (int round = 0; round < 30; ++round) {
            QByteArray spoilt = original;
            // round % 4 changes one to four bytes each round.
            for (int k = 0; k < 1 + round % 4; ++k) {
                spoilt[random.bounded(int(spoilt.size()))] = char(random.bounded(256));
            }
            // Read under the fixture's own name, so each spoilt file goes to the reader its name
            // picks.
            const StatementRead r = read(name, spoilt);
            // Either refused with a reason, or every line read has a valid date and a line number
            // from 1 up.
            if (!r.statement) {
                EXPECT_FALSE(r.error.reason.isEmpty()) << name.toStdString();
                continue;
            }
            for (const StatementLine& line : r.statement->lines) {
                EXPECT_TRUE(line.date.isValid()) << name.toStdString();
                EXPECT_GT(line.line, 0) << name.toStdString();
            }
        }
    }
}

// Reading leaves the file and its folder as they were.
TEST_F(BadStatementTest, FilesAreOnlyRead) {
    // One fixture for each reader: CSV, QIF, OFX and XML OFX.
    for (const QString& name : {QStringLiteral("loan-debit-credit.csv"), QStringLiteral("loan.qif"),
                                QStringLiteral("loan.ofx"), QStringLiteral("loan-xml.ofx")}) {
        const QByteArray bytes = fixture(name);
        dir.write(name, bytes);
        const QString path = dir.filePath(name);
        // Owner read only, before the state is noted.
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
        const QDateTime modified = QFileInfo(path).lastModified();
        // Lists hidden entries too, so a hidden file left behind would change the listing.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);
        const StatementRead r = readStatement(path, statementOptions());
        EXPECT_TRUE(r.statement) << name.toStdString() << ": " << r.error.message().toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
        EXPECT_EQ(QFileInfo(path).lastModified(), modified);
        EXPECT_EQ(dir.read(name), bytes);
    }
}

} // namespace
