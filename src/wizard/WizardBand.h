#pragma once

#include "budget/PageFlow.h"
#include "wizard/GuidanceTexts.h"

#include <QWidget>
#include <array>

class PieChartView;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class RegionalSettings;
struct YearlyTotals;

// The band across the top of the wizard window: the step number on its
// badge, the current page's guidance text, "More Information......", and the
// income pie with the two buttons that choose its view.
class WizardBand : public QWidget {
    Q_OBJECT
public:
    WizardBand(const RegionalSettings& regional, QWidget* window);

    // Shows the step, the guidance text and "More Information......" as the
    // flow shows them for the current page.
    void show(const PageFlow::View& view);
    using QWidget::show;

    // Draws the income pie in the view the buttons have chosen.
    void showTotals(const YearlyTotals& totals);
    void setNameLine(const QString& line);

signals:
    void moreInfoClicked();
    // The pie's other view has been chosen.
    void viewChosen();

private:
    void placeViews(QRadioButton* comparison, QRadioButton* remaining);

    QLabel* m_step = nullptr;
    std::array<QPlainTextEdit*, GuidanceTexts::kCount> m_memos{};
    QPushButton* m_moreInfo = nullptr;
    PieChartView* m_incomeChart = nullptr;
    QRadioButton* m_comparison = nullptr;
};
