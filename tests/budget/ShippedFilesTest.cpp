/*
 * Checks the data files that ship with the program rather than test fixtures. For each budget type
 * it places the catalogue's default rows and holds each row to its section's category list and
 * frequency rules. It then checks catalogue text widths, that every web link is on the program's
 * site and every media link opens an existing file, and that the sponsor logo is a complete 24-bit
 * bitmap.
 */
#include "budget/Catalogue.h"
#include "budget/DataFileNames.h"
#include "budget/LinksFile.h"
#include "common/DataDirectory.h"
#include "common/FieldSplit.h"
#include "common/ShellOpen.h"
#include "common/TextFile.h"
#include "support/TempDataDir.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Shipped files live in the source tree's data folder, not in a temporary one.
QString shipped(const QString& name) {
    return TempDataDir::sourceDir() + QStringLiteral("/data/") + name;
}

// The parameter is the budget type; the suite runs it for types 0 and 1.
class ShippedCatalogueTest : public testing::TestWithParam<int> {};

TEST_P(ShippedCatalogueTest, EveryDefaultRowFitsItsBudgetType) {
    const int budgetType = GetParam();
    const QString path = shipped(DataFileNames::kCatalogue);
    CategoryLists lists;
    ASSERT_EQ(loadCategoryLists(path, budgetType, lists), QString());
    BudgetSheet sheet;
    ASSERT_EQ(placeDefaultRows(path, budgetType, QStringLiteral("Monthly"), sheet), QString());

    for (const SectionId id : kSections) {
        const BudgetSection& section = sheet.section(id);
        const QStringList& categories = lists.forSection(id);
        // More than three default rows per section guards against a catalogue that loads but
        // places almost nothing.
        EXPECT_GT(section.rowCount(), 3) << sectionInfo(id).word.toStdString();
        for (int i = 0; i < section.rowCount(); ++i) {
            const Row& row = section.row(i);
            const std::string where = sectionInfo(id).word.toStdString() + " row " +
                                      std::to_string(i + 1) + " " +
                                      row[Column::Category].toStdString();
            EXPECT_TRUE(categories.contains(row[Column::Category])) << where;
            EXPECT_TRUE(row[Column::Amount].isEmpty()) << where;
            // Long Term rows hold a life span in whole years, not a frequency name, so only a
            // positive number is required.
            if (id == SectionId::LongTerm) {
                EXPECT_GT(row[Column::HowOften].toInt(), 0) << where;
            } else if (id == SectionId::Savings) {
                // Savings defaults are placed with the "Monthly" frequency passed to
                // placeDefaultRows above.
                EXPECT_EQ(row[Column::HowOften], QStringLiteral("Monthly")) << where;
            } else if (!row[Column::Description].isEmpty()) {
                // Any other row with a description must name a frequency from the full list.
                EXPECT_TRUE(Frequency::factor(row[Column::HowOften], Frequency::List::All))
                    << where;
            }
            // Each category's group ends with a row left for the user's own entry.
            const bool lastOfGroup = i + 1 == section.rowCount() ||
                                     section.row(i + 1)[Column::Category] != row[Column::Category];
            if (lastOfGroup) {
                EXPECT_TRUE(row[Column::Description].isEmpty()) << where;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BudgetTypes, ShippedCatalogueTest, testing::Values(0, 1));

TEST(ShippedFiles, CatalogueTextsFitTheirWidths) {
    const auto read = TextFile::readLines(shipped(DataFileNames::kCatalogue));
    ASSERT_TRUE(read.lines);
    for (const QString& line : *read.lines) {
        // C lines are split into 4 fields with the name in field 1; R lines into 8, with fields 3
        // and 5 held to 60 and 15 characters.
        if (line.startsWith(QLatin1Char('C'))) {
            EXPECT_LE(FieldSplit::split(line, 4)[1].size(), 15) << line.toStdString();
        } else if (line.startsWith(QLatin1Char('R'))) {
            const QStringList f = FieldSplit::split(line, 8);
            EXPECT_LE(f[3].size(), 60) << line.toStdString();
            EXPECT_LE(f[5].size(), 15) << line.toStdString();
        }
    }
}

TEST(ShippedFiles, LinksNameOurSiteAndMediaWeShip) {
    LinkEntries links;
    ASSERT_EQ(readLinksFile(shipped(DataFileNames::kLinks), links), QString());
    for (const QString& web : links.web) {
        const auto url = ShellTarget::web(web);
        ASSERT_TRUE(url) << web.toStdString();
        EXPECT_EQ(url->host(), QStringLiteral("www.fiscora.example"));
    }
    for (const QString& caption : links.buttons) {
        EXPECT_FALSE(caption.isEmpty());
    }
    const DataDirectory data(TempDataDir::sourceDir() + QStringLiteral("/data"));
    for (const QString& media : links.media) {
        const ShellTarget::Media opened = ShellTarget::media(media, data);
        // Each media entry must resolve to Open and point at a real file in the shipped data
        // folder.
        ASSERT_EQ(opened.verdict, ShellTarget::Media::Verdict::Open) << media.toStdString();
        EXPECT_TRUE(QFileInfo(opened.url.toLocalFile()).isFile()) << media.toStdString();
    }
}

TEST(ShippedFiles, SponsorLogoIsAWholeBitmap) {
    QFile file(shipped(DataFileNames::kSponsorLogo));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // 54 bytes is the BMP file header (14) plus the info header (40); the fields read below all
    // sit inside them.
    ASSERT_GE(bytes.size(), 54);
    EXPECT_TRUE(bytes.startsWith("BM"));
    const auto u32 = [&bytes](int at) {
        return qFromLittleEndian<quint32>(bytes.constData() + at);
    };
    const auto i32 = [&bytes](int at) { return qFromLittleEndian<qint32>(bytes.constData() + at); };
    const auto u16 = [&bytes](int at) {
        return qFromLittleEndian<quint16>(bytes.constData() + at);
    };
    // In the BMP header, offset 2 holds the file size, 10 the pixel-data offset, 18 and 22 the
    // width and height, and 28 the bits per pixel.
    EXPECT_EQ(u32(2), static_cast<quint32>(bytes.size()));
    const qint32 width = i32(18);
    const qint32 height = i32(22);
    const quint16 bits = u16(28);
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 0);
    EXPECT_EQ(bits, 24);
    // Each pixel row is padded to a multiple of 4 bytes; for width 5 that is (15 + 3) / 4 * 4 =
    // 16.
    const qint64 rowBytes = (width * 3 + 3) / 4 * 4;
    // Pixel offset plus every padded row must equal the file size exactly, so a cut-short file or
    // one with extra bytes fails.
    EXPECT_EQ(u32(10) + rowBytes * height, bytes.size());
}

} // namespace
