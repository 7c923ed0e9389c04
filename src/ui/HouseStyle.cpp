/*
 * Builds the house fonts from ordered lists of font families, colours widgets and places windows
 * through their palettes and geometry, and loads pictures from the compiled-in resources. The
 * resources are registered once, lazily, on the first picture request.
 */
#include "ui/HouseStyle.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

static void initPictures() {
    // The static initialiser runs Q_INIT_RESOURCE exactly once however often pictures are asked
    // for, and C++ makes that first run thread-safe.
    static const bool done = [] {
        Q_INIT_RESOURCE(assets);
        return true;
    }();
    (void)done;
}

namespace HouseStyle {

namespace {

QFont named(const QStringList& families, int pixels, bool bold, bool italic) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace

QFont sansSerif(int pixels, bool bold) {
    return named({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                  QStringLiteral("Liberation Sans")},
                 pixels, bold, false);
}

QFont formFont(bool bold) {
    // Chosen once, on the first call; a font installed later in the run is not picked up.
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))
                                      ? QStringLiteral("MS Sans Serif")
                                      : QStringLiteral("Arial");
    QFont font(family);
    font.setPointSize(8);
    font.setBold(bold);
    return font;
}

QFont arial(int pixels, bool bold, bool italic) {
    return named({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, pixels, bold,
                 italic);
}

void centreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Moves the window's own centre onto the centre of the screen's available area, so its
        // size must already be final. With no primary screen the window stays where it is.
        window->move(screen->availableGeometry().center() - window->rect().center());
    }
}

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without auto-fill, a plain child widget does not paint the Window colour.
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

QPixmap picture(const QString& name) {
    initPictures();
    // Not through the pixmap cache, which would keep the splash's logo for
    // the whole run: a picture lives as long as the window that shows it.
    return QPixmap::fromImage(QImage(QStringLiteral(":/pictures/") + name));
}

} // namespace HouseStyle
