/*
 * Builds ReportChart values whose render function draws a live widget or scene, stretched, into a
 * target rectangle. Each function holds a QPointer, so a source that has been destroyed makes it
 * draw nothing. Before drawing, pending resize and layout events are delivered, so a widget that
 * was never shown is laid out at its current size.
 */
#include "reports/ReportChart.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QWidget>

namespace {

// A widget that was never shown has not been told its size yet; a chart view
// lays its chart out only when it is. Tell it now, as showing it would.
void deliverPendingResizes(QWidget* widget) {
    if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent resized(widget->size(), QSize());
        QCoreApplication::sendEvent(widget, &resized);
        // The flag is cleared so the same resize is not sent again by a later call.
        widget->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    // Recursing through the direct children reaches the whole widget tree.
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        deliverPendingResizes(child);
    }
}

// A chart's own layout runs on a posted request; run it before drawing.
void runPendingLayouts() {
    // A null receiver delivers the posted layout requests of every object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void layOut(QWidget* widget) {
    deliverPendingResizes(widget);
    runPendingLayouts();
}

} // namespace

ReportChart ReportChart::fromWidget(QWidget* widget) {
    ReportChart chart;
    if (widget == nullptr) {
        return chart;
    }
    // The size is taken when the chart is made; it sets the printed proportions, while the drawing
    // is stretched to whatever target it gets.
    chart.screenSize = widget->size();
    QPointer<QWidget> guarded(widget);
    chart.render = [guarded](QPainter& painter, const QRectF& target) {
        // A zero width or height would divide by zero in the scale below.
        if (guarded.isNull() || guarded->width() <= 0 || guarded->height() <= 0) {
            return;
        }
        layOut(guarded.data());
        // save and restore keep the translate and scale from reaching later drawing on the same
        // painter.
        painter.save();
        if (auto* view = qobject_cast<QGraphicsView*>(guarded.data())) {
            view->render(&painter, target, view->viewport()->rect(), Qt::IgnoreAspectRatio);
        } else {
            painter.translate(target.topLeft());
            // A 400 × 300 widget drawn into a 10 × 7.5 target is scaled by 0.025 both ways.
            painter.scale(target.width() / guarded->width(), target.height() / guarded->height());
            guarded->render(&painter, QPoint(), QRegion(),
                            QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
        painter.restore();
    };
    return chart;
}

ReportChart ReportChart::fromScene(QGraphicsScene* scene) {
    ReportChart chart;
    if (scene == nullptr) {
        return chart;
    }
    chart.screenSize = scene->sceneRect().size();
    QPointer<QGraphicsScene> guarded(scene);
    chart.render = [guarded](QPainter& painter, const QRectF& target) {
        if (guarded.isNull()) {
            return;
        }
        runPendingLayouts();
        painter.save();
        // The scene rectangle is read at drawing time, so it is the one current when the report is
        // drawn.
        guarded->render(&painter, target, guarded->sceneRect(), Qt::IgnoreAspectRatio);
        painter.restore();
    };
    return chart;
}
