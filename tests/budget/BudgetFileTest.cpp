/*
 * Tests the budget file writer and reader by saving a BudgetSheet and BudgetDetails, then reading
 * the file back into a second sheet and details pair. Each saved file holds one H line for the
 * details and R lines for the rows. The tests cover the exact bytes written and the widths that
 * cells are cut to on reading. They cover the lenient rules for odd lines, UTF-16 input, and
 * errors that stop reading while keeping what was already read. They also cover the gaps that
 * readBudget reports, a save that fails under a file size limit, and the files written when typed
 * text holds commas.
 */
#include "budget/BudgetFile.h"

#include "budget/Recalculation.h"
#include "common/RegionalSettings.h"
#include "support/TempDataDir.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// Keeps what was written apart from what was read, so every round trip compares two independent
// budgets rather than one object with itself.
class BudgetFileTest : public testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("FCDPbudget.dpd")); }

    // Returns the writer's error text, which is empty on success, so tests assert against
    // QString().
    QString save() { return writeBudgetFile(path(), sheet, details); }

    // Fills readSheet and readDetails from the same path and returns the error text, which is
    // empty on success.
    QString load() { return readBudgetFile(path(), readSheet, readDetails); }

    // Compares the details and then each section in kSections, streaming the section word so a
    // failing section is named.
    void expectSameBudget() const {
        EXPECT_EQ(readDetails, details);
        for (const SectionId id : kSections) {
            EXPECT_EQ(readSheet.section(id).rows(), sheet.section(id).rows())
                << sectionInfo(id).word.toStdString();
        }
    }

    TempDataDir dir;
    BudgetSheet sheet;
    BudgetDetails details;
    BudgetSheet readSheet;
    BudgetDetails readDetails;
};

TEST_F(BudgetFileTest, WritesTheLayoutExactly) {
    // The details fill the H fields in order: last name, first name, pay frequency, pay per
    // period, budget type, partner name, partner frequency and partner pay.
    details = {QStringLiteral("Last"),
               QStringLiteral("First"),
               QStringLiteral("Fortnightly"),
               QStringLiteral("1500"),
               0,
               QStringLiteral("Partner"),
               QStringLiteral("Monthly"),
               QStringLiteral("2800")};
    // Row takes category, description, amount and frequency, but an R line writes section,
    // description, frequency, category and amount, so "Electricity,3 Monthly,Utilities,250" comes
    // from this row.
    sheet.section(SectionId::Expense).place(Row{"Utilities", "Electricity", "250", "3 Monthly"});
    sheet.section(SectionId::Expense).place(Row{"Utilities", "", "", "Monthly"});
    // Income and Savings get nothing placed, yet each still writes one empty R line, because a
    // section always holds at least one row.
    sheet.section(SectionId::LongTerm).place(Row{"Vehicle", "Car", "", "5"});
    ASSERT_EQ(save(), QString());
    EXPECT_EQ(dir.read(QStringLiteral("FCDPbudget.dpd")),
              QByteArray("H,Last,First,Fortnightly,1500,0,Partner,Monthly,2800\r\n"
                         "R,Income,,,,\r\n"
                         "R,Expense,Electricity,3 Monthly,Utilities,250\r\n"
                         "R,Expense,,Monthly,Utilities,\r\n"
                         "R,Long Term,Car,5,Vehicle,\r\n"
                         "R,Savings,,,,\r\n"));
}

TEST_F(BudgetFileTest, SavedBudgetReadsBackTheSame) {
    // Details and cells are written as typed, including "-3e2", the lowercase "weekly" and the
    // blanks around " 1 ", and they must read back unchanged.
    details = {"Nguyen", "Mai", "Weekly", "812.40", 1, "Sam", "4 Weekly", "-3e2"};
    sheet.section(SectionId::Income).place(Row{"Interest", "Term deposit", "120", "Annually"});
    for (int i = 0; i < 5; ++i) {
        sheet.section(SectionId::Expense).place(Row{"Food", "", " 1 ", "Weekly"});
    }
    sheet.section(SectionId::Savings).place(Row{"Travel", "Bali", "50", "weekly"});
    ASSERT_EQ(save(), QString());
    ASSERT_EQ(load(), QString());
    expectSameBudget();
    // Five identical rows stay five rows, because reading never merges duplicates.
    EXPECT_EQ(readSheet.section(SectionId::Expense).rowCount(), 5);
}

// Worked widths: the 23-character category is cut to 15 ("Entertainment &"), 70 d's to 60, the
// 15-digit amount to 12, and "This Time Only and more" to 15 ("This Time Only ").
TEST_F(BudgetFileTest, LongCellsComeBackCutToTheirWidths) {
    const QString seventy(70, QLatin1Char('d'));
    sheet.section(SectionId::Expense)
        .place(
            Row{"Entertainment & Leisure", seventy, "123456789012345", "This Time Only and more"});
    ASSERT_EQ(save(), QString());
    // Writing never cuts.
    EXPECT_TRUE(dir.read(QStringLiteral("FCDPbudget.dpd")).contains(seventy.toLatin1()));
    ASSERT_EQ(load(), QString());
    EXPECT_EQ(
        readSheet.section(SectionId::Expense).row(0),
        (Row{"Entertainment &", QString(60, QLatin1Char('d')), "123456789012", "This Time Only "}));
}

TEST_F(BudgetFileTest, ReadingFollowsTheFileRules) {
    readDetails.lastName = QStringLiteral("Before");
    // The first line ends in a bare LF and still reads. The X line and the lowercase "savings"
    // line are passed over. The H line is honoured even though it comes after rows.
    dir.write(QStringLiteral("FCDPbudget.dpd"),
              "R,Savings,Bali,Weekly,Travel,50\n"
              "X,ignored\r\n"
              "R,Expense,Rent,Monthly,Home,1200\r\n"
              "R,savings,dropped,Weekly,Travel,1\r\n"
              "R,Savings,Car,Monthly,Travel,20\r\n"
              "H,A,B,monthly,100,1,P,Annually,9\r\n"
              "R,Expense,Tail,Weekly,Home,1,2,3"); // the last field keeps the commas
    ASSERT_EQ(load(), QString());
    EXPECT_EQ(readDetails.lastName, QStringLiteral("A"));
    // "monthly" is matched to the pay frequency list without letter case and stored in its listed
    // spelling.
    EXPECT_EQ(readDetails.payFrequency, QStringLiteral("Monthly"));
    // "Annually" is a frequency but not a pay frequency, so the partner's frequency is left empty.
    EXPECT_EQ(readDetails.partnerPayFrequency, QString()); // no pay frequency
    EXPECT_EQ(readDetails.budgetType, 1);
    const BudgetSection& savings = readSheet.section(SectionId::Savings);
    // The Bali row fills the default first row and Car is appended, which makes two rows; the
    // dropped lowercase line adds none.
    ASSERT_EQ(savings.rowCount(), 2);
    EXPECT_EQ(savings.cell(1, Column::Description), QStringLiteral("Car"));
    EXPECT_EQ(readSheet.section(SectionId::Expense).cell(1, Column::Amount),
              QStringLiteral("1,2,3"));
    EXPECT_EQ(readSheet.section(SectionId::Income).rowCount(), 1);
    // No Income line was read, so Income keeps its single empty entry row.
    EXPECT_EQ(readSheet.section(SectionId::Income).row(0), Row{});
}

// Reading each line starts from empty cells, so nothing from the previous line leaks into a line
// with blank or missing fields.
TEST_F(BudgetFileTest, EachRowKeepsItsOwnCellsWhateverTheRowBeforeHeld) {
    // Two descriptions that differ only beyond the kept width.
    const QByteArray sixtyOne(61, 'd');
    QByteArray file = "H,,,,,0,,,\r\n"
                      "R,Expense,Rent,Monthly,Home,1200\r\n"
                      "R,Expense,Rent,Monthly,Home,1200\r\n"
                      "R,Expense,,Monthly,,\r\n"
                      "R,Expense,Rent,,Home,1200\r\n"
                      "R,Expense,,,,\r\n"
                      "R,Expense\r\n" // the section word is the last field here, so no row
                      "R,Expense,Rent,Monthly\r\n"
                      "R,Expense,Rent,Weekly,Homeware,12\r\n"
                      "R,Expense,Rent,Weekly and more,Home,12\r\n"
                      "R,Expense,Rent,Weekly and more!,Home,12\r\n"
                      "R,Income,Rent,Weekly and more!,Home,12\r\n";
    // The two 61-character descriptions differ only in their last byte. Both are cut to 60 and
    // come out equal.
    file += "R,Expense," + sixtyOne + ",,,\r\n";
    file += "R,Expense," + sixtyOne + "e,,,\r\n";
    dir.write(QStringLiteral("FCDPbudget.dpd"), file);
    ASSERT_EQ(load(), QString());
    const QString sixty = QString::fromLatin1(sixtyOne.left(60));
    const QList<Row> expense = {
        {"Home", "Rent", "1200", "Monthly"},
        {"Home", "Rent", "1200", "Monthly"},
        {"", "", "", "Monthly"},
        {"Home", "Rent", "1200", ""},
        {"", "", "", ""},
        // Too few commas: the missing fields are empty, the last takes the rest.
        {"", "Rent", "Monthly", ""},
        {"Homeware", "Rent", "12", "Weekly"},
        {"Home", "Rent", "12", "Weekly and more"},
        {"Home", "Rent", "12", "Weekly and more"},
        {"", sixty, "", ""},
        {"", sixty, "", ""},
    };
    EXPECT_EQ(readSheet.section(SectionId::Expense).rows(), expense);
    EXPECT_EQ(readSheet.section(SectionId::Income).rows(),
              QList<Row>{Row({"Home", "Rent", "12", "Weekly and more"})});
}

// Whatever it holds, a file with something in it but no H line is no budget
// this program wrote: it is not shown as if it were the user's. An empty file
// is an empty budget.
TEST_F(BudgetFileTest, FileWithoutHeaderIsAnErrorThatLeavesTheDetails) {
    // For each case, error says whether load must return noDetailsMessage. Only a truly empty file
    // is accepted, as an empty budget.
    const struct {
        const char* what;
        QByteArray bytes;
        bool error;
    } cases[] = {
        {"rows only", "R,Income,Gift,Annually,Other,10\r\n", true},
        {"one empty line", "\r\n", true},
        {"a byte order mark alone", "\xEF\xBB\xBF", true},
        {"nothing at all", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The details are reset before every case so the check after load proves that neither an
        // error nor an empty file touched them.
        readDetails = {"Keep", "Me", "Weekly", "1", 1, "", "", ""};
        const BudgetDetails before = readDetails;
        dir.write(QStringLiteral("FCDPbudget.dpd"), c.bytes);
        EXPECT_EQ(load(), c.error ? noDetailsMessage(path()) : QString());
        EXPECT_TRUE(noDetailsMessage(path()).startsWith(
            QStringLiteral("The saved budget could not be read: ")));
        EXPECT_EQ(readDetails, before);
    }
    // The rows read stay, as after any error.
    EXPECT_EQ(readSheet.section(SectionId::Income).rowCount(), 1);
    // Reloading the rows-only case shows that an error still leaves the R lines read before it in
    // the sheet.
    dir.write(QStringLiteral("FCDPbudget.dpd"), cases[0].bytes);
    ASSERT_NE(load(), QString());
    EXPECT_EQ(readSheet.section(SectionId::Income).cell(0, Column::Description),
              QStringLiteral("Gift"));
}

// As some editors save text: a UTF-16 budget reads as what it holds.
TEST_F(BudgetFileTest, BudgetSavedAsUtf16ReadsAsWhatItHolds) {
    // The texts need more than one byte each, and the savings description holds a comma, so the
    // UTF-16 copy exercises both non-Latin text and commas inside fields.
    details = {"\u0141ucja", "Ren\u00e9e", "Weekly", "500", 1, "Sam", "Monthly", "9"};
    sheet.section(SectionId::Expense).place(Row{"Caf\u00e9", "\u20ac \U0001F600", "5", "Weekly"});
    sheet.section(SectionId::Savings).place(Row{"Travel", "Bali, Lombok", "50", "Weekly"});
    ASSERT_EQ(save(), QString());
    // The saved bytes are taken as UTF-8 and re-encoded in each byte order with its mark
    // prepended, so the reader must detect the encoding from the mark.
    const QString text = QString::fromUtf8(dir.read(QStringLiteral("FCDPbudget.dpd")));
    for (const auto& [encoding, mark] :
         {std::pair{QStringEncoder::Utf16LE, QByteArray("\xFF\xFE")},
          std::pair{QStringEncoder::Utf16BE, QByteArray("\xFE\xFF")}}) {
        QStringEncoder encoder(encoding);
        dir.write(QStringLiteral("FCDPbudget.dpd"), mark + QByteArray(encoder.encode(text)));
        // Clearing both read objects before each pass ensures the second encoding is checked on
        // its own.
        readDetails = {};
        readSheet.resetAll();
        ASSERT_EQ(load(), QString()) << mark.toHex().toStdString();
        expectSameBudget();
    }
}

// Saving writes only what was read, so whatever reading passes over is told:
// lines of no kind or section, values that name nothing, an encoding that was
// only guessed; bytes that are no text stop the reading, naming their line.
TEST_F(BudgetFileTest, WhatIsPassedOverIsCountedAndTheRestRead) {
    const QByteArray head = "H,Citizen,Ann,Weekly,500,0,,,\r\n";
    const QByteArray rent = "R,Expense,Rent,Weekly,Home,300\r\n";
    // error holds a part of the expected message. linesNotRead and firstNotRead count the lines
    // skipped and give the number of the first one. refused lists the values that named nothing.
    // guessed marks an encoding found without a mark.
    const struct {
        const char* what;
        QByteArray bytes;
        QString error;    // a part of it; empty: none
        int linesNotRead; // and the first of them
        int firstNotRead;
        QStringList refused;
        bool guessed;
        int expenseRows; // rows read into Expense
    } cases[] = {
        {"all read", head + rent, {}, 0, 0, {}, false, 1},
        {"the frame of a recovery copy and of a guarded file",
         "V,1\r\nQ,\xB8\xB6\xA4\r\n" + head + rent + "\r\n   \r\nE\r\n",
         {},
         0,
         0,
         {},
         false,
         1},
        {"rows of no section and lines of no kind",
         head + "R,expense,Rent,Weekly,Home,300\r\n" + rent + "R,Expenses,x,,,\r\nZ,1\r\nRow\r\n",
         {},
         4,
         2,
         {},
         false,
         1},
        {"values that name nothing",
         "H,Citizen,Ann,Personal,500,2,Bob,Fortnightly,10\r\n" + rent,
         {},
         0,
         0,
         {QStringLiteral("the pay frequency \"Personal\""),
          QStringLiteral("the budget type \"2\"")},
         false,
         1},
        {"UTF-16 without its mark",
         QByteArray(
             QStringEncoder(QStringEncoder::Utf16LE).encode(QString::fromLatin1(head + rent))),
         {},
         0,
         0,
         {},
         true,
         1},
        {"a NUL byte first",
         QByteArray(1, '\0') + head + rent,
         QStringLiteral("Line 1 of"),
         0,
         0,
         {},
         false,
         0},
        {"a NUL byte later",
         head + rent + QByteArray("R,Expense,Gas,\0\0,,\r\n", 20) + rent,
         QStringLiteral("Line 3 of"),
         0,
         0,
         {},
         false,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write(QStringLiteral("FCDPbudget.dpd"), c.bytes);
        readSheet.resetAll();
        const BudgetRead read = readBudget(path(), readSheet, readDetails);
        EXPECT_EQ(read.error.isEmpty(), c.error.isEmpty()) << read.error.toStdString();
        EXPECT_TRUE(read.error.contains(c.error)) << read.error.toStdString();
        // Checks that the error text itself never carries the NUL byte.
        EXPECT_FALSE(read.error.contains(QChar(0)));
        EXPECT_EQ(read.gaps.linesNotRead, c.linesNotRead);
        EXPECT_EQ(read.gaps.firstNotRead, c.firstNotRead);
        EXPECT_EQ(read.gaps.refused, c.refused);
        EXPECT_EQ(read.gaps.encodingGuessed, c.guessed);
        // complete() must be true only when there is no error, no skipped line, no refused value
        // and no guessed encoding.
        EXPECT_EQ(read.complete(),
                  c.error.isEmpty() && c.linesNotRead == 0 && c.refused.isEmpty() && !c.guessed);
        const BudgetSection& expense = readSheet.section(SectionId::Expense);
        // Counts Expense rows only when the first holds Rent, so a default empty row counts as
        // zero.
        EXPECT_EQ(
            expense.cell(0, Column::Description) == QStringLiteral("Rent") ? expense.rowCount() : 0,
            c.expenseRows);
    }
}

TEST_F(BudgetFileTest, BudgetTypeThatIsNoWholeNumberStopsReadingAndKeepsWhatWasRead) {
    // The budget type "P" is no whole number. It aborts reading with that message and leaves the
    // later Expense line unread.
    dir.write(QStringLiteral("FCDPbudget.dpd"), "R,Income,Gift,Annually,Other,10\r\n"
                                                "H,Last,First,Weekly,500,P,Partner,Monthly,9\r\n"
                                                "R,Expense,Rent,Monthly,Home,1200\r\n");
    readDetails.partnerFirstName = QStringLiteral("Old");
    EXPECT_EQ(load(), QStringLiteral("'P' is not a valid integer value"));
    EXPECT_EQ(readSheet.section(SectionId::Income).cell(0, Column::Description),
              QStringLiteral("Gift"));
    // Fields before the budget type were taken, those after it were not.
    EXPECT_EQ(readDetails.payPerPeriod, QStringLiteral("500"));
    EXPECT_EQ(readDetails.partnerFirstName, QStringLiteral("Old"));
    EXPECT_EQ(readSheet.section(SectionId::Expense).row(0), Row{});
}

TEST_F(BudgetFileTest, BudgetTypeOtherThanZeroOrOneSelectsPersonal) {
    // " +1" and "$1" parse as 1. "2", "-1" and "$FF" parse as whole numbers other than 0 and 1, so
    // each gives 0 without an error.
    const std::pair<const char*, int> cases[] = {{"0", 0}, {"1", 1},  {" +1", 1}, {"$1", 1},
                                                 {"2", 0}, {"-1", 0}, {"$FF", 0}};
    for (const auto& [type, expected] : cases) {
        // Each case starts at the other value, so a passing check proves that load set the type.
        readDetails.budgetType = 1 - expected;
        dir.write(QStringLiteral("FCDPbudget.dpd"), QByteArray("H,,,,,") + type + ",,,\r\n");
        ASSERT_EQ(load(), QString()) << type;
        EXPECT_EQ(readDetails.budgetType, expected) << type;
    }
}

TEST_F(BudgetFileTest, MissingFileOrDirectoryIsAnErrorThatChangesNothing) {
    readSheet.section(SectionId::Income).place(Row{"Kept", "", "", ""});
    EXPECT_FALSE(load().isEmpty());
    // A directory now stands at the budget's path. Reading it must fail, just like the missing
    // file before it.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("FCDPbudget.dpd")));
    EXPECT_FALSE(load().isEmpty());
    EXPECT_EQ(readSheet.section(SectionId::Income).cell(0, Column::Category),
              QStringLiteral("Kept"));
}

// Lets no file grow beyond a few bytes while it lives, so a save fails half
// way through, for any user (directory permissions do not stop root).
class FileSizeLimit {
public:
    // Saves the current limit, then ignores SIGXFSZ so an oversized write fails with an error
    // instead of ending the process. Last, it lowers only the soft file size limit.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit before the signal handler, so no write can raise SIGXFSZ while the signal
    // is still handled by default.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_before{};
    void (*m_handler)(int) = nullptr;
};

TEST_F(BudgetFileTest, FailedSaveReportsAndKeepsTheEarlierFile) {
    details.firstName = QStringLiteral("Earlier");
    ASSERT_EQ(save(), QString());
    const QByteArray earlier = dir.read(QStringLiteral("FCDPbudget.dpd"));

    details.firstName = QStringLiteral("Later");
    // 200 rows make the new file far larger than the 64-byte limit, so the write fails part way
    // through.
    for (int i = 0; i < 200; ++i) {
        sheet.section(SectionId::Expense).place(Row{"Food", "Groceries", "120", "Weekly"});
    }
    QString error;
    {
        // The limit is scoped to the save alone, so the reads that follow are not restricted.
        const FileSizeLimit limit(64);
        error = save();
    }
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot write file"))) << error.toStdString();
    EXPECT_EQ(dir.read(QStringLiteral("FCDPbudget.dpd")), earlier);
    // Only the budget file remains, so the failed save left no partial file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"FCDPbudget.dpd"});
}

TEST_F(BudgetFileTest, TextsOutsideWindows1252AreKept) {
    details.firstName = QStringLiteral("\u0141ucja \u4e2d");
    // Neither the Polish and Chinese letters nor the snowman are in Windows-1252, so this round
    // trip checks that they survive.
    sheet.section(SectionId::Expense).place(Row{"Caf\u00e9", "\u20ac \u2603", "5", "Weekly"});
    ASSERT_EQ(save(), QString());
    ASSERT_EQ(load(), QString());
    expectSameBudget();

    // Texts that Windows-1252 holds are written single-byte.
    details.firstName = QStringLiteral("Ren\u00e9e");
    sheet.section(SectionId::Expense).reset();
    ASSERT_EQ(save(), QString());
    // Once every text fits Windows-1252, é is written as its single byte E9 and not as a
    // multi-byte sequence.
    EXPECT_TRUE(dir.read(QStringLiteral("FCDPbudget.dpd"))
                    .startsWith("H,,Ren\xe9"
                                "e,"));
    ASSERT_EQ(load(), QString());
    expectSameBudget();
}

// Whatever a user types, under a full-stop or a comma decimal separator, comes
// back in its place and gives the same totals.
class BudgetFileTextsTest : public BudgetFileTest,
                            public testing::WithParamInterface<const char*> {};

TEST_P(BudgetFileTextsTest, CommasAndOtherTypedTextsComeBackInPlace) {
    // Each locale's decimal separator is built into the amounts, so under de_DE the amounts carry
    // commas too.
    const RegionalSettings regional = RegionalSettings::fromName(QString::fromLatin1(GetParam()));
    const QString dec = regional.decimalSeparator();
    details = {QStringLiteral("O'Brien, Jr"),
               QStringLiteral("Ann,Marie"),
               QStringLiteral("Weekly"),
               QStringLiteral("1500") + dec + QStringLiteral("50"),
               1,
               QStringLiteral(",lead"),
               QStringLiteral("Monthly"),
               QStringLiteral("2800") + dec + QStringLiteral("25")};
    sheet.section(SectionId::Expense)
        .place(Row{"Food, drink", "Milk, bread, eggs",
                   QStringLiteral("19") + dec + QStringLiteral("99"), "Weekly"});
    sheet.section(SectionId::Expense)
        .place(Row{"\u201ALook\u201A", "a \u00b8 b \u00b6 c \u00a4", "1", "Monthly"});
    sheet.section(SectionId::LongTerm)
        .place(Row{"Car,", "Line one\nline two\r\n",
                   QStringLiteral("1000") + dec + QStringLiteral("5"), "3"});
    // Cells that are only commas must keep their count and their column.
    sheet.section(SectionId::Savings).place(Row{",", ",,", ",", "Weekly"});
    // A category starting with "Q," must come back as typed.
    sheet.section(SectionId::Savings).place(Row{"Q,abc", "", "", ""});

    ASSERT_EQ(save(), QString());
    ASSERT_EQ(load(), QString());
    expectSameBudget();

    // Matching totals and messages show that the amounts read back parse exactly as they were
    // typed.
    const RecalcResult before = recalculate(sheet, details, regional);
    const RecalcResult after = recalculate(readSheet, readDetails, regional);
    EXPECT_EQ(after.totals.wages, before.totals.wages);
    EXPECT_EQ(after.totals.totalExpenses(), before.totals.totalExpenses());
    EXPECT_EQ(after.message, before.message);
}

TEST_P(BudgetFileTextsTest, FilesWithoutCommasInTextsAreWrittenAsTheLayoutSays) {
    const RegionalSettings regional = RegionalSettings::fromName(QString::fromLatin1(GetParam()));
    const QString dec = regional.decimalSeparator();
    details.payPerPeriod = QStringLiteral("700");
    details.partnerPayPerPeriod = QStringLiteral("1") + dec + QStringLiteral("5");
    // The amount is a line's last field, so its decimal comma needs nothing.
    sheet.section(SectionId::Expense)
        .place(Row{"Home", "Rent \u201Ay\u201A", QStringLiteral("2") + dec + QStringLiteral("5"),
                   "Weekly"});
    ASSERT_EQ(save(), QString());
    const QByteArray bytes = dir.read(QStringLiteral("FCDPbudget.dpd"));
    // The partner's pay is the H line's last field, so a decimal comma there is written as it is,
    // with no guard line first.
    EXPECT_TRUE(bytes.startsWith("H,,,,700,0,,,1" + dec.toLatin1() + "5\r\n")) << bytes.data();
    EXPECT_TRUE(
        bytes.contains("R,Expense,Rent \x82y\x82,Weekly,Home,2" + dec.toLatin1() + "5\r\n"));
    ASSERT_EQ(load(), QString());
    expectSameBudget();
}

INSTANTIATE_TEST_SUITE_P(Locales, BudgetFileTextsTest, testing::Values("en_AU", "de_DE"));

TEST_F(BudgetFileTest, GuardedFileLeavesFieldsInPlaceForReadersWithoutTheGuard) {
    // Commas in the first name and in a description make the writer start the file with a Q line
    // and write each of those commas as another byte. Every field therefore stays in its column,
    // even for a reader that knows nothing of the Q line.
    details.firstName = QStringLiteral("Ann,Marie");
    sheet.section(SectionId::Expense).place(Row{"Food", "Milk, bread", "5", "Weekly"});
    ASSERT_EQ(save(), QString());
    const QByteArray bytes = dir.read(QStringLiteral("FCDPbudget.dpd"));
    EXPECT_EQ(bytes, QByteArray("Q,\x82\xb8\xb6\r\n"
                                "H,,Ann\x82Marie,,,0,,,\r\n"
                                "R,Income,,,,\r\n"
                                "R,Expense,Milk\x82 bread,Weekly,Food,5\r\n"
                                "R,Long Term,,,,\r\n"
                                "R,Savings,,,,\r\n"));
}

} // namespace
