#pragma once

#include <QChart>
#include <QList>
#include <QSize>
#include <QString>

class QCategoryAxis;
class QLineSeries;
class QValueAxis;
class Schedule;

// "Loan Repayment Projections": the balances of the standard loan, the offset
// loan and the offset savings over a schedule's payments, the bottom axis
// naming a few payments by their date. The Loan Report window shows it and
// the Amortisation Report prints it.
class LoanProjectionChart : public QChart {
    Q_OBJECT
public:
    // The size the Loan Report window shows it at, which gives its printed proportions.
    static constexpr QSize kSize{595, 178};

    explicit LoanProjectionChart(QGraphicsItem* parent = nullptr);

    // The schedule's series in place of those shown before; a series the
    // schedule does not show is hidden.
    void setSchedule(const Schedule& schedule);
    // The title and each series shown, in words.
    const QString& words() const { return m_words; }

signals:
    void wordsChanged();

private:
    QList<QLineSeries*> m_series;
    QCategoryAxis* m_axisX = nullptr;
    QValueAxis* m_axisY = nullptr;
    QString m_words;
};
