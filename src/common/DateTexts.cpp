#include "common/DateTexts.h"

#include <QVarLengthArray>
#include <algorithm>

namespace {

// The quoted text starting at `from`, as QLocale reads it: up to the next
// quote that is not doubled, or to the end.
qsizetype quotedEnd(const QString& format, qsizetype from) {
    qsizetype at = from + 1;
    while (at < format.size()) {
        if (format.at(at) != QLatin1Char('\'')) {
            ++at;
        } else if (at + 1 < format.size() && format.at(at + 1) == QLatin1Char('\'')) {
            at += 2;
        } else {
            return at + 1;
        }
    }
    return at;
}

} // namespace

DateTexts::DateTexts(const QLocale& locale, const QString& format)
    : m_locale(locale), m_format(format) {
    // Any date does for the fixed pieces: they show none of it.
    const QDate anyDate(2000, 1, 1);
    qsizetype at = 0;
    while (at < format.size()) {
        const QChar c = format.at(at);
        qsizetype end = at + 1;
        if (c == QLatin1Char('\'')) {
            end = quotedEnd(format, at);
        } else {
            while (end < format.size() && format.at(end) == c) {
                ++end;
            }
        }
        Piece piece;
        piece.format = format.sliced(at, end - at);
        if (c == QLatin1Char('d')) {
            piece.part = Part::Day;
        } else if (c == QLatin1Char('M')) {
            piece.part = Part::Month;
        } else if (c == QLatin1Char('y')) {
            piece.part = Part::Year;
        } else {
            // Text, and the time's letters, which a date has nothing for.
            piece.format = m_locale.toString(anyDate, piece.format);
        }
        m_pieces.push_back(piece);
        at = end;
    }
}

QString DateTexts::text(QDate date) const {
    if (!date.isValid()) {
        return m_locale.toString(date, m_format);
    }
    // The pieces' texts first, so that the date is made in one allocation.
    QVarLengthArray<const QString*, 8> texts;
    qsizetype size = 0;
    for (const Piece& piece : m_pieces) {
        const QString& text = piece.part == Part::Fixed ? piece.format : made(piece, date);
        texts.append(&text);
        size += text.size();
    }
    QString out(size, Qt::Uninitialized);
    QChar* next = out.data();
    for (const QString* text : texts) {
        next = std::copy(text->begin(), text->end(), next);
    }
    return out;
}

const QString& DateTexts::made(const Piece& piece, QDate date) const {
    // "ddd" names the day of the week, so a day run depends on both.
    const int number = piece.part == Part::Day     ? date.day() * 8 + date.dayOfWeek()
                       : piece.part == Part::Month ? date.month()
                                                   : date.year();
    auto made = piece.made.constFind(number);
    if (made == piece.made.constEnd()) {
        made = piece.made.insert(number, m_locale.toString(date, piece.format));
    }
    return *made;
}
