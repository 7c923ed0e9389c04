#pragma once

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QString>
#include <vector>

// The texts of many dates in one format, each exactly what
// QLocale::toString(date, format) gives. QLocale reads the format again for
// every date, and for the system locale asks the system for every name and
// number in it; here the format is cut once into runs of one letter, and each
// run's text is made by QLocale once per day, month or year it shows and then
// reused. Keeps what it has made: not for use from two threads at once.
class DateTexts {
public:
    DateTexts(const QLocale& locale, const QString& format);

    QString text(QDate date) const;

private:
    // What a piece of the format shows: fixed text, or a part of the date.
    enum class Part { Fixed, Day, Month, Year };
    struct Piece {
        Part part = Part::Fixed;
        QString format;                   // a run such as "dd" or "MMM"; for Fixed, the text
        mutable QHash<int, QString> made; // by the part's number
    };

    // The piece's text for the date, made on first use.
    const QString& made(const Piece& piece, QDate date) const;

    QLocale m_locale;
    QString m_format;
    std::vector<Piece> m_pieces;
};
