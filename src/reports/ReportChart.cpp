#include "reports/ReportChart.h"

#include <QGraphicsView>
#include <QPainter>
#include <QPointer>
#include <QWidget>

ReportChart ReportChart::fromWidget(QWidget* widget) {
    ReportChart chart;
    if (widget == nullptr) {
        return chart;
    }
    chart.screenSize = widget->size();
    QPointer<QWidget> guarded(widget);
    chart.render = [guarded](QPainter& painter, const QRectF& target) {
        if (guarded.isNull() || guarded->width() <= 0 || guarded->height() <= 0) {
            return;
        }
        painter.save();
        if (auto* view = qobject_cast<QGraphicsView*>(guarded.data())) {
            view->render(&painter, target, view->viewport()->rect(), Qt::IgnoreAspectRatio);
        } else {
            painter.translate(target.topLeft());
            painter.scale(target.width() / guarded->width(), target.height() / guarded->height());
            guarded->render(&painter, QPoint(), QRegion(),
                            QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
        painter.restore();
    };
    return chart;
}
