#pragma once

#include "loan/Schedule.h"

#include <QAbstractTableModel>

// The schedule as a table a QTableView shows directly: the seven headers as
// horizontal header, one model row per schedule row, texts made when shown.
class ScheduleModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ScheduleModel(QObject* parent = nullptr);

    void setSchedule(Schedule schedule);
    const Schedule& schedule() const { return m_schedule; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    Schedule m_schedule;
};
