/*
 * Measures contrast for the accessibility tests. focusFrameContrast grabs the widget with no
 * focus, moves focus onto it with Tab or else Shift+Tab, and grabs it again. It then scores each
 * three-pixel band along an edge by the strongest pixel change in it. The weakest band is the
 * result, so a frame that is missing on one side scores low.
 */
#include "support/Contrast.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// Turns an 8-bit sRGB channel into linear light, with the standard's straight-line part for the
// darkest values.
double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double strongestChange(const QImage& before, const QImage& after, const QRect& area) {
    double strongest = 1.0;
    // Only pixels inside both images count. An area wholly outside them yields 1.
    const QRect inside = area & before.rect() & after.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor was = before.pixelColor(x, y);
            const QColor is = after.pixelColor(x, y);
            if (was != is) {
                strongest = std::max(strongest, contrastRatio(was, is));
            }
        }
    }
    return strongest;
}

double focusFrameContrast(QWidget* widget) {
    QWidget* window = widget->window();
    window->activateWindow();
    // A window that never becomes active is scored 1, as if the widget could not be reached.
    if (!QTest::qWaitForWindowActive(window)) {
        return 1.0;
    }
    widget->clearFocus();
    const QImage before = widget->grab().toImage();
    // Tab from the nearest widget before it, or Shift+Tab from the nearest
    // after it where the one before keeps Tab to itself (a grid's cells).
    for (const bool forward : {true, false}) {
        QWidget* from = forward ? widget->previousInFocusChain() : widget->nextInFocusChain();
        // Walks the chain to the nearest visible, enabled widget that takes Tab focus. If none
        // exists, the walk stops at the widget itself, and the key then moves focus off it, so the
        // pass fails.
        while (from != widget && !(from->isVisible() && from->isEnabled() &&
                                   (from->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)) {
            from = forward ? from->previousInFocusChain() : from->nextInFocusChain();
        }
        from->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(from, forward ? Qt::Key_Tab : Qt::Key_Backtab);
        if (widget->hasFocus()) {
            break;
        }
    }
    if (!widget->hasFocus()) {
        return 1.0;
    }
    const QImage after = widget->grab().toImage();
    const QRect whole = before.rect();
    constexpr int kEdge = 3;
    const QRect edges[] = {QRect(whole.left(), whole.top(), whole.width(), kEdge),
                           QRect(whole.left(), whole.bottom() - kEdge + 1, whole.width(), kEdge),
                           QRect(whole.left(), whole.top(), kEdge, whole.height()),
                           QRect(whole.right() - kEdge + 1, whole.top(), kEdge, whole.height())};
    // Starts at the largest possible ratio, so any edge lowers it.
    double weakest = 21.0;
    for (const QRect& edge : edges) {
        weakest = std::min(weakest, strongestChange(before, after, edge));
    }
    return weakest;
}
