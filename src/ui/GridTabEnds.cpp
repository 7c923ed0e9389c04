#include "ui/GridTabEnds.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace {

class TabLeavesAtTheEnds : public QObject {
public:
    explicit TabLeavesAtTheEnds(QAbstractItemView* grid) : QObject(grid), m_grid(grid) {
        grid->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_grid || event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
            return false;
        }
        const bool back = key->key() == Qt::Key_Backtab ||
                          (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        const bool forward = !back && key->key() == Qt::Key_Tab;
        if ((!forward && !back) || !atEnd(forward)) {
            return false;
        }
        return leave(forward);
    }

private:
    bool atEnd(bool forward) const {
        const QAbstractItemModel* model = m_grid->model();
        const QModelIndex current = m_grid->currentIndex();
        if (model == nullptr || !current.isValid()) {
            return true;
        }
        if (forward) {
            return current.row() == model->rowCount() - 1 &&
                   current.column() == model->columnCount() - 1;
        }
        return current.row() == 0 && current.column() == 0;
    }

    // The next control that Tab would reach beyond the grid and its parts.
    bool leave(bool forward) {
        QWidget* window = m_grid->window();
        for (QWidget* w = forward ? m_grid->nextInFocusChain() : m_grid->previousInFocusChain();
             w != m_grid; w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->focusProxy() == nullptr &&
                w->window() == window && w->isVisibleTo(window) && w->isEnabled() &&
                !m_grid->isAncestorOf(w)) {
                window->setAttribute(Qt::WA_KeyboardFocusChange);
                w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        }
        return false;
    }

    QAbstractItemView* m_grid;
};

} // namespace

void letTabLeaveAtTheEnds(QAbstractItemView* grid) {
    new TabLeavesAtTheEnds(grid);
}
