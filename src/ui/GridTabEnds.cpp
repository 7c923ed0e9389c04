/*
 * Installs an event filter on a grid that watches Tab and Shift+Tab at the last or the first cell.
 * There it sends the key to the grid again with tab-key navigation switched off, so Qt moves the
 * focus to the neighbouring control instead of wrapping round. The filter is parented to the grid
 * and lives exactly as long as it.
 */
#include "ui/GridTabEnds.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {

class TabLeavesAtTheEnds : public QObject {
public:
    explicit TabLeavesAtTheEnds(QAbstractItemView* grid) : QObject(grid), m_grid(grid) {
        grid->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // m_leaving keeps the key sent again by leave() from being filtered a second time.
        if (watched != m_grid || event->type() != QEvent::KeyPress || m_leaving) {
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
        return leave(key);
    }

private:
    bool atEnd(bool forward) const {
        const QAbstractItemModel* model = m_grid->model();
        const QModelIndex current = m_grid->currentIndex();
        if (model == nullptr || !current.isValid()) {
            // With no model or no current cell there is no cell to move to, so Tab leaves the grid
            // at once.
            return true;
        }
        if (forward) {
            return current.row() == model->rowCount() - 1 &&
                   current.column() == model->columnCount() - 1;
        }
        return current.row() == 0 && current.column() == 0;
    }

    // Lets the key do what Tab does outside a grid, so the focus goes where
    // Qt sends it (past a group's unchecked radio buttons, say).
    bool leave(const QKeyEvent* key) {
        m_leaving = true;
        m_grid->setTabKeyNavigation(false);
        QKeyEvent again(key->type(), key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(m_grid, &again);
        // Navigation is switched back on straight after, so Tab still moves between the cells
        // inside the grid.
        m_grid->setTabKeyNavigation(true);
        m_leaving = false;
        return true;
    }

    QAbstractItemView* m_grid;
    bool m_leaving = false;
};

} // namespace

void letTabLeaveAtTheEnds(QAbstractItemView* grid) {
    new TabLeavesAtTheEnds(grid);
}
