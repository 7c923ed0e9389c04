#pragma once

#include <QChart>
#include <QDate>
#include <QList>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QCategoryAxis;
class QLineSeries;
class QValueAxis;
class RegionalSettings;
class Schedule;
struct LenderResult;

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
    // The lender's schedule in place of it: the loan balance and, when there
    // is an offset, the offset balance after each day of events.
    void setLenderSchedule(const LenderResult& result, QDate settlement, std::int64_t loanAmount,
                           std::int64_t openingOffset, const RegionalSettings& regional);
    // The title and each series shown, in words.
    const QString& words() const { return m_words; }

signals:
    void wordsChanged();

private:
    struct Plotted {
        QString name;
        bool shown = false;
        const std::vector<float>* values = nullptr;
    };
    // Three series in the order of the schedule's, point k named by label(k).
    void plot(const QList<Plotted>& plotted, const std::function<QString(int)>& label,
              const RegionalSettings& regional);

    QList<QLineSeries*> m_series;
    QCategoryAxis* m_axisX = nullptr;
    QValueAxis* m_axisY = nullptr;
    QString m_words;
};
