/*
 * Wraps a Schedule value as a flat table model. Replacing the schedule resets the whole model, and
 * each cell and horizontal header is text read from the schedule at the moment it is asked for.
 */
#include "ui/ScheduleModel.h"

ScheduleModel::ScheduleModel(QObject* parent) : QAbstractTableModel(parent) {}

void ScheduleModel::setSchedule(Schedule schedule) {
    beginResetModel();
    m_schedule = std::move(schedule);
    endResetModel();
}

int ScheduleModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_schedule.rowCount();
}

int ScheduleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Schedule::ColumnCount;
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const {
    // Only display text is served; the index check also rejects indexes out of range or belonging
    // to another model.
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return QVariant();
    }
    return m_schedule.cellText(index.row(), index.column());
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < Schedule::ColumnCount) {
        return Schedule::headers().at(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}
