/*
 * Measures how much wider a label's or a button's text is than the room the widget gives it. It
 * then makes up the difference by widening the widget or wrapping the label, or it switches a
 * plain text block between wrapping and not. Text is measured line by line as drawn, without
 * rich-text tags or accelerator marks. widenRow shifts each widget by what the ones before it
 * grew, and a block given to fitBlock is checked again on every resize.
 */
#include "ui/TextRoom.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTextDocumentFragment>

namespace TextRoom {

namespace {

constexpr int kBevel = 8;

// The text as drawn: without rich-text tags, and without the "&" that marks
// an accelerator.
QString shownText(const QString& text, bool accelerator) {
    QString shown =
        Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    if (accelerator) {
        // A doubled ampersand is a literal one, so it is parked on a control character while
        // single marks are removed; "Save && &Quit" becomes "Save & Quit".
        shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        shown.remove(u'&');
        shown.replace(u'\x01', u'&');
    }
    return shown;
}

int widestLine(const QWidget* widget, const QString& text) {
    int width = 0;
    for (const QString& line : text.split(u'\n')) {
        width = std::max(width, widget->fontMetrics().horizontalAdvance(line));
    }
    return width;
}

int labelRoom(const QLabel* label) {
    return label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
}

int buttonShortfall(const QAbstractButton* button) {
    const QString text = shownText(button->text(), true);
    if (text.isEmpty()) {
        return 0;
    }
    const int needed = widestLine(button, text);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    int room = button->contentsRect().width();
    if (qobject_cast<const QCheckBox*>(button) != nullptr) {
        // For check boxes and radio buttons the style reports the text area beside the indicator.
        room =
            button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button).width();
    } else if (qobject_cast<const QRadioButton*>(button) != nullptr) {
        room = button->style()
                   ->subElementRect(QStyle::SE_RadioButtonContents, &option, button)
                   .width();
    } else if (!button->icon().isNull()) {
        room -= button->iconSize().width() + 4;
    } else {
        // A push button's bevel takes a few pixels on either side.
        room -= kBevel;
    }
    return std::max(0, needed - room);
}

void refitBlock(QPlainTextEdit* block, Qt::ScrollBarPolicy scrolling) {
    const int room =
        block->contentsRect().width() - 2 * qRound(block->document()->documentMargin());
    const bool wraps = widestLine(block, block->toPlainText()) > room;
    block->setLineWrapMode(wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // A block that wraps may need a vertical scroll bar; once its text fits again, its original
    // scroll-bar policy returns.
    block->setVerticalScrollBarPolicy(wraps ? Qt::ScrollBarAsNeeded : scrolling);
}

// Fits the block again after each resize, back to its lines as written when
// they fit again.
class BlockFit : public QObject {
public:
    explicit BlockFit(QPlainTextEdit* block)
        : QObject(block), m_scrolling(block->verticalScrollBarPolicy()) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            refitBlock(static_cast<QPlainTextEdit*>(watched), m_scrolling);
        }
        return false;
    }

private:
    Qt::ScrollBarPolicy m_scrolling;
};

} // namespace

int shortfall(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // A wrapping label takes any width, so it is never short.
        if (label->wordWrap()) {
            return 0;
        }
        // Ampersands count as accelerator marks only when the label has a buddy.
        const QString text = shownText(label->text(), label->buddy() != nullptr);
        return std::max(0, widestLine(label, text) - labelRoom(label));
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return buttonShortfall(button);
    }
    return 0;
}

int widen(QWidget* widget, Qt::Alignment anchor) {
    const int lacking = shortfall(widget);
    if (lacking == 0) {
        return 0;
    }
    // The size hint leaves the style's margins round the text; the
    // shortfall alone would let it touch the frame.
    const int grown = std::max(lacking, widget->sizeHint().width() - widget->width());
    QRect place = widget->geometry();
    if (anchor & Qt::AlignRight) {
        place.setLeft(place.left() - grown);
    } else if (anchor & Qt::AlignHCenter) {
        // Odd pixels go to the right: centring 7 moves the left edge 3 and the right edge 4.
        place.setLeft(place.left() - grown / 2);
        place.setRight(place.right() + grown - grown / 2);
    } else {
        place.setRight(place.right() + grown);
    }
    widget->setGeometry(place);
    return grown;
}

int widenRow(std::initializer_list<QWidget*> row) {
    int grown = 0;
    for (QWidget* widget : row) {
        // Each widget moves right by what the widgets before it grew; if the first grows 10 and
        // the second 5, the third moves 15.
        widget->move(widget->x() + grown, widget->y());
        grown += widen(widget, Qt::AlignLeft);
    }
    return grown;
}

void wrap(QLabel* label) {
    if (shortfall(label) == 0) {
        return;
    }
    label->setWordWrap(true);
    // The height the wrapped text needs at the current width. If that is taller, the label grows
    // equally above and below, so it stays centred on its old middle.
    const int height = label->heightForWidth(label->width());
    if (height > label->height()) {
        QRect place = label->geometry();
        place.setTop(place.top() - (height - label->height()) / 2);
        place.setHeight(height);
        label->setGeometry(place);
    }
}

void wrapBeyond(QLabel* label, int room) {
    // Unlike wrap(), this only switches wrapping and never moves or resizes the label.
    label->setWordWrap(widestLine(label, shownText(label->text(), label->buddy() != nullptr)) >
                       room);
}

void fitBlock(QPlainTextEdit* block) {
    // Created before the first refit, so it records the scroll-bar policy as the caller set it.
    auto* fit = new BlockFit(block);
    refitBlock(block, block->verticalScrollBarPolicy());
    block->installEventFilter(fit);
}

} // namespace TextRoom
