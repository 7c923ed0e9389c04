#include "PseudoText.h"

#include <cmath>

namespace {

QChar accented(QChar c) {
    static const QString plain = QStringLiteral("ABCDEGHIKLNOPRSTUWYZabcdeghiklnoprstuwyz");
    static const QString marked = QStringLiteral(u"ÅßÇÐÉĜĤÎĶĹÑÖÞŘŠŦÜŴÝŽåƀçðéĝĥîķļñöþŕšţüŵýž");
    const qsizetype at = plain.indexOf(c);
    return at < 0 ? c : marked.at(at);
}

// How many characters from `at` belong to a piece that must stay as written.
qsizetype keptLength(const QString& text, qsizetype at) {
    const QChar c = text.at(at);
    const qsizetype rest = text.size() - at;
    if (c == u'%' && rest > 1) {
        qsizetype end = at + 1;
        if (text.at(end) == u'L' && rest > 2) {
            ++end;
        }
        if (text.at(end) == u'n') {
            return end + 1 - at;
        }
        while (end < text.size() && text.at(end).isDigit()) {
            ++end;
        }
        return end - at > 1 && text.at(end - 1).isDigit() ? end - at : 0;
    }
    if (c == u'&' && rest > 1) {
        // An entity (&amp;) stays whole; an accelerator keeps its letter, so
        // the pseudo text still has a working shortcut.
        const qsizetype semicolon = text.indexOf(u';', at);
        if (semicolon > at + 1 && semicolon - at <= 8) {
            bool word = true;
            for (qsizetype i = at + 1; i < semicolon; ++i) {
                word = word && (text.at(i).isLetterOrNumber() || text.at(i) == u'#');
            }
            if (word) {
                return semicolon + 1 - at;
            }
        }
        return 2;
    }
    if (c == u'<') {
        const qsizetype close = text.indexOf(u'>', at);
        if (close > at && (text.at(at + 1).isLetter() || text.at(at + 1) == u'/')) {
            return close + 1 - at;
        }
    }
    return 0;
}

// The tildes, in words of a translation's length: a paragraph's padding as
// one word could not wrap where the paragraph's words do.
QString paddingOf(qsizetype count) {
    constexpr qsizetype kWord = 12;
    QString padding;
    for (qsizetype done = 0; done < count; done += kWord) {
        if (done > 0) {
            padding += u' ';
        }
        padding += QString(std::min(kWord, count - done), u'~');
    }
    return padding;
}

} // namespace

QString pseudoText(const QString& source) {
    QString marked;
    qsizetype shown = 0;
    for (qsizetype at = 0; at < source.size();) {
        if (const qsizetype kept = keptLength(source, at); kept > 0) {
            marked += source.mid(at, kept);
            at += kept;
            continue;
        }
        marked += accented(source.at(at));
        ++shown;
        ++at;
    }
    const QString padding = paddingOf(std::max<qsizetype>(1, qsizetype(std::ceil(shown * 0.4))));
    if (marked.startsWith(u'<')) {
        // Rich text stays rich only while it starts with its tag.
        const qsizetype open = marked.indexOf(u'>') + 1;
        return marked.left(open) + u'[' + marked.mid(open) + padding + u']';
    }
    return u'[' + marked + padding + u']';
}
