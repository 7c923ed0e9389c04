#pragma once

#include <QWidget>

class PieChartView;
class QGridLayout;
class QLabel;
class RegionalSettings;
struct SummaryLabels;

// The Summary page: the expense summary chart above the seven yearly totals.
// The long-term and savings lines stay hidden until their pages are visited.
// A line under the income says how many entries count for nothing because
// of their How Often, while there are any.
class SummaryPanel : public QWidget {
    Q_OBJECT
public:
    explicit SummaryPanel(const RegionalSettings& regional, QWidget* parent = nullptr);

    PieChartView* chart() const { return m_chart; }

    void showTotals(const SummaryLabels& labels);
    void showLongTermLine();
    void showSavingsLine();
    void showNotCounted(int entries);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitTotals();

    PieChartView* m_chart;
    QLabel* m_wages;
    QLabel* m_additional;
    QLabel* m_income;
    QLabel* m_regulars;
    QLabel* m_longTermCaption;
    QLabel* m_longTerm;
    QLabel* m_savingsCaption;
    QLabel* m_savings;
    QLabel* m_expenses;
    QLabel* m_notCounted;
    QGridLayout* m_totals = nullptr;
    QList<QLabel*> m_captions;
};
