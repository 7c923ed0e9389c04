#include "common/DateTexts.h"

#include "common/RegionalSettings.h"

#include <gtest/gtest.h>

namespace {

// Years of one to four digits, every month, and two weeks of days in a row.
QList<QDate> sampleDates() {
    QList<QDate> dates;
    for (const int year : {1, 87, 999, 2024, 9999}) {
        for (int month = 1; month <= 12; month += 1 + year % 2) {
            dates.append(QDate(year, month, 1 + (month * 7) % 28));
        }
    }
    for (int day = 0; day < 14; ++day) {
        dates.append(QDate(2024, 2, 20).addDays(day));
    }
    return dates;
}

// Twice over, so that the second texts come from what the first made.
void expectAsQLocaleWrites(const QLocale& locale, const QString& format) {
    const DateTexts texts(locale, format);
    const QList<QDate> dates = sampleDates();
    for (int pass = 0; pass < 2; ++pass) {
        for (const QDate date : dates) {
            ASSERT_EQ(texts.text(date), locale.toString(date, format))
                << locale.name().toStdString() << " \"" << format.toStdString() << "\" "
                << date.toString(Qt::ISODate).toStdString();
        }
    }
}

TEST(DateTexts, EveryLocalesDateFormatsAsQLocaleWritesThem) {
    QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    locales.append(QLocale::system());
    for (const QLocale& locale : locales) {
        expectAsQLocaleWrites(locale, RegionalSettings::fromLocale(locale).shortDateFormat());
        // Long formats bring day names, month names and quoted words.
        expectAsQLocaleWrites(locale, locale.dateFormat(QLocale::LongFormat));
    }
}

TEST(DateTexts, OddFormatsAsQLocaleWritesThem) {
    for (const char16_t* format : {
             u"",
             u"d 'de' MMMM 'de' yyyy",
             u"'d''M''y' d",                            // quotes inside quoted text
             u"''d''",                                  // a quote on its own
             u"'''d'M",                                 // a doubled quote opening quoted text
             u"d 'open to the end M",                   // no closing quote
             u"ddddd MMMMM yyyyy",                      // runs longer than any field
             u"y yyy dd.MM.yy",                         // runs shorter than a year field
             u"dddd, d MMM yyyy h:mm ap HH:ss.zzz t A", // time letters
             u"yyyy\u5e74M\u6708d\u65e5",
         }) {
        expectAsQLocaleWrites(QLocale(QStringLiteral("de_DE")), QString::fromUtf16(format));
    }
}

} // namespace
