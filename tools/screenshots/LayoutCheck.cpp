/*
 * Walks a window's widget tree, depth first, and collects each layout problem as a readable line.
 * For every visible widget, checkText measures the text with the widget's own font metrics against
 * the room the widget has, choosing one rule by the widget's kind. checkSiblings then tests the
 * visible children for lying outside their parent or overlapping one another. Composite widgets
 * are measured as a whole but not entered. problems() is the only entry, and it judges the
 * geometry as it stands, so the window must already be shown and laid out.
 */
#include "LayoutCheck.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTextBlock>

namespace LayoutCheck {

namespace {

// Name used in messages: the object name, else the class name, with up to the first 30 characters
// of a label's text appended so that unnamed labels can be told apart.
QString nameOf(const QWidget* w) {
    QString name = w->objectName();
    if (name.isEmpty()) {
        name = QString::fromLatin1(w->metaObject()->className());
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            name += QStringLiteral(" \"") + label->text().left(30) + QLatin1Char('"');
        }
    }
    return name;
}

// Width of the longest line of a text that may hold newlines; e.g. "ab\nabcd" gives the advance of
// "abcd". An empty text is one empty line, so it gives 0.
int widestLine(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, fm.horizontalAdvance(line));
    }
    return widest;
}

// The text as drawn: a single '&' marks the mnemonic and takes no room.
QString shownText(const QString& text) {
    // Each '&' that has a following character is dropped and that character is kept. So "&Save"
    // gives "Save", "A&&B" gives "A&B", and a trailing '&' stays as it is.
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        shown += text.at(i);
    }
    return shown;
}

// Labels that show a pixmap count as pictures, which checkSiblings lets other widgets overlap.
bool isPicture(const QWidget* w) {
    auto* label = qobject_cast<const QLabel*>(w);
    return label != nullptr && !label->pixmap().isNull();
}

// A text drawn twice, slightly offset, for a raised look.
bool isShadowPair(const QWidget* a, const QWidget* b) {
    // Any two labels with equal text are taken as such a pair, so their overlap is not reported.
    // Labels with different texts still are.
    auto* first = qobject_cast<const QLabel*>(a);
    auto* second = qobject_cast<const QLabel*>(b);
    return first && second && first->text() == second->text();
}

// The first matching branch decides the rule, in the order written. Widgets of other kinds add
// nothing. Labels that wrap or show a pixmap fail the first test and fall through to the other
// branches, which do not match them either.
void checkText(QWidget* w, QStringList& out) {
    const QFontMetrics fm(w->font());
    if (auto* label = qobject_cast<QLabel*>(w);
        label && !label->text().isEmpty() && !label->wordWrap() && label->pixmap().isNull()) {
        const QRect room = label->contentsRect();
        // A label names its buddy's mnemonic; without one, '&' is drawn as it is.
        const QString text = label->buddy() ? shownText(label->text()) : label->text();
        // One font height is needed per line; e.g. text with two newlines needs three heights.
        const int lines = int(text.count(QLatin1Char('\n'))) + 1;
        if (widestLine(fm, text) > room.width() || fm.height() * lines > room.height()) {
            out << QStringLiteral("text does not fit: %1 (%2x%3 needs %4x%5)")
                       .arg(nameOf(w))
                       .arg(room.width())
                       .arg(room.height())
                       .arg(widestLine(fm, text))
                       .arg(fm.height() * lines);
        }
    } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        // Radio buttons are judged by the size hint the button itself reports, not by measuring
        // their text.
        if (radio->sizeHint().width() > radio->width()) {
            out << QStringLiteral("text does not fit: %1 (%2 needs %3)")
                       .arg(nameOf(w))
                       .arg(radio->width())
                       .arg(radio->sizeHint().width());
        }
    } else if (auto* button = qobject_cast<QPushButton*>(w); button && !button->text().isEmpty()) {
        // The need is the drawn text width plus 8. E.g. text 55 wide needs 63, so a button 60 wide
        // is reported.
        const int needs = fm.horizontalAdvance(shownText(button->text())) + 8;
        if (needs > button->width() || fm.height() > button->height()) {
            out << QStringLiteral("text does not fit: %1 (%2 needs %3)")
                       .arg(nameOf(w))
                       .arg(button->width())
                       .arg(needs);
        }
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
        // Every item is measured, since any of them may be the one shown. The widest plus 24 must
        // fit in the box's width.
        int widest = 0;
        for (int i = 0; i < list->count(); ++i) {
            widest = std::max(widest, fm.horizontalAdvance(list->itemText(i)));
        }
        if (widest + 24 > list->width()) {
            out << QStringLiteral("items do not fit: %1").arg(nameOf(w));
        }
    } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w)) {
        // Line edits and spin boxes are checked only for height: a font 16 high needs a box at
        // least 20 high.
        if (fm.height() + 4 > w->height()) {
            out << QStringLiteral("box too low: %1").arg(nameOf(w));
        }
    } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
        // Only visible tabs add their rectangles' widths, so hidden tabs take no room.
        int width = 0;
        for (int i = 0; i < bar->count(); ++i) {
            width += bar->isTabVisible(i) ? bar->tabRect(i).width() : 0;
        }
        if (width > bar->width()) {
            out << QStringLiteral("tabs do not fit: %1 (%2 needs %3)")
                       .arg(nameOf(w))
                       .arg(bar->width())
                       .arg(width);
        }
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w);
               memo && memo->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
        // Measured against the viewport rather than the whole widget, and by line spacing, which
        // unlike height includes the leading between lines.
        const QRect room = memo->viewport()->rect();
        const QString text = memo->toPlainText();
        const int lines = int(text.count(QLatin1Char('\n'))) + 1;
        if (widestLine(fm, text) > room.width() || fm.lineSpacing() * lines > room.height()) {
            out << QStringLiteral("memo does not fit: %1 (%2x%3 needs %4x%5)")
                       .arg(nameOf(w))
                       .arg(room.width())
                       .arg(room.height())
                       .arg(widestLine(fm, text))
                       .arg(fm.lineSpacing() * lines);
        }
    }
}

// Only children that are visible relative to the parent and are not separate windows take part.
// Each pair is compared once, so 4 children give 6 tests.
void checkSiblings(QWidget* parent, QStringList& out) {
    QList<QWidget*> shown;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow() && w->isVisibleTo(parent)) {
            // Geometry is in parent coordinates, so it is tested against the parent's own rect.
            // Children of a tab bar are never reported as outside.
            if (!parent->rect().contains(w->geometry()) && !qobject_cast<QTabBar*>(parent)) {
                out << QStringLiteral("outside its parent: %1").arg(nameOf(w));
            }
            shown << w;
        }
    }
    for (int i = 0; i < shown.size(); ++i) {
        for (int j = i + 1; j < shown.size(); ++j) {
            QWidget* a = shown[i];
            QWidget* b = shown[j];
            // Pictures and same-text label pairs are skipped. Any other pair whose rectangles
            // intersect is reported once, with the earlier child named first.
            if (isPicture(a) || isPicture(b) || isShadowPair(a, b)) {
                continue;
            }
            if (a->geometry().intersects(b->geometry())) {
                out << QStringLiteral("overlap: %1 and %2").arg(nameOf(a), nameOf(b));
            }
        }
    }
}

// Order: the widget's own text, then its children as siblings, then each visible child in turn.
// Separate windows and hidden children are never entered.
void walk(QWidget* w, QStringList& out) {
    checkText(w, out);
    // Composite widgets draw their own parts.
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractScrollArea*>(w) ||
        qobject_cast<QTabBar*>(w) || qobject_cast<QAbstractSpinBox*>(w)) {
        // Returning here skips both the sibling check and the descent, so the inner parts of these
        // widgets, such as a scroll area's viewport, are never measured.
        return;
    }
    checkSiblings(w, out);
    for (QObject* o : w->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (child && !child->isWindow() && child->isVisibleTo(w)) {
            walk(child, out);
        }
    }
}

} // namespace

// Returns every problem from the whole tree, in walk order. An empty list means nothing was found.
QStringList problems(QWidget* window) {
    QStringList out;
    walk(window, out);
    return out;
}

} // namespace LayoutCheck
