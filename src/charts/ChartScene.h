#pragma once

#include <QGraphicsScene>

class QChart;

// A chart alone in a scene, laid out at a fixed size as a chart view of that
// size lays it out: for drawing a chart where no window shows it.
class ChartScene : public QGraphicsScene {
public:
    // Takes the chart. `background` is what the view would paint behind it.
    ChartScene(QChart* chart, const QSizeF& size, const QBrush& background = Qt::NoBrush,
               QObject* parent = nullptr);

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
};
