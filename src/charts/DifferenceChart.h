#pragma once

#include <QChart>
#include <QList>
#include <QSize>
#include <QString>

class QBarCategoryAxis;
class QBarSet;
class QStackedBarSeries;
class QValueAxis;

// "Difference per Charge": a bar for each interest charge of a statement,
// what was charged less what the loan's terms give, the flagged ones in the
// colour of what is wrong. The Check My Statement window shows it and its
// report prints it.
class DifferenceChart : public QChart {
    Q_OBJECT
public:
    // The size the window shows it at, which gives its printed proportions.
    static constexpr QSize kSize{700, 180};

    struct Bar {
        QString label;     // the charge's month, along the bottom
        double difference; // in currency units, for the drawing alone
        bool flagged = false;
    };

    explicit DifferenceChart(QGraphicsItem* parent = nullptr);

    // The bars in place of those shown before, and the chart in words.
    void setBars(const QList<Bar>& bars, const QString& words);
    const QString& words() const { return m_words; }

signals:
    void wordsChanged();

private:
    QStackedBarSeries* m_series = nullptr;
    QBarSet* m_agree = nullptr;
    QBarSet* m_flagged = nullptr;
    QBarCategoryAxis* m_axisX = nullptr;
    QValueAxis* m_axisY = nullptr;
    QString m_words;
};
