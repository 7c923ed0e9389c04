#include "charts/ChartScene.h"

#include <QChart>

ChartScene::ChartScene(QChart* chart, const QSizeF& size, const QBrush& background, QObject* parent)
    : QGraphicsScene(parent) {
    setBackgroundBrush(background);
    addItem(chart);
    chart->resize(size);
    setSceneRect(QRectF(QPointF(0, 0), size));
}

void ChartScene::drawBackground(QPainter* painter, const QRectF& rect) {
    // A view fills a unit past each edge of what it draws, under its clip, so
    // the chart's outer pixels are blended with the background as on screen.
    QGraphicsScene::drawBackground(painter, rect.adjusted(-1, -1, 1, 1));
}
