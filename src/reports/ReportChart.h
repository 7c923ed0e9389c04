#pragma once

#include <QRectF>
#include <QSizeF>
#include <functional>

class QGraphicsScene;
class QPainter;
class QWidget;

// A chart as a scalable picture: its size on screen (which gives its printed
// proportions) and a function that draws it, stretched, into a rectangle of
// the painter's coordinates.
struct ReportChart {
    QSizeF screenSize;
    std::function<void(QPainter&, const QRectF&)> render;

    bool isValid() const { return render && screenSize.width() > 0 && screenSize.height() > 0; }

    // Draws the widget as it looks now; a chart view is drawn from its scene,
    // so it stays vector graphics on paper and in PDF. The widget must outlive
    // every use of the returned chart.
    static ReportChart fromWidget(QWidget* widget);
    // Draws the scene's rectangle, as a view of that size would show it. The
    // scene must outlive every use of the returned chart.
    static ReportChart fromScene(QGraphicsScene* scene);
};
