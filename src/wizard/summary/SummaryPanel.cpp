/*
 * Lays out the Summary page: the pie chart on top and a grid of caption and figure pairs below it.
 * Income sits in columns 0 and 1 and expenses in columns 3 and 4, with column 2 as the gap. The
 * constructor builds everything and hides the long-term and savings lines; the show methods fill
 * in texts or reveal lines afterwards. On each resize, fitTotals wraps long captions and shrinks
 * the chart, down to half its own height, so the totals still fit.
 */
#include "wizard/summary/SummaryPanel.h"

#include "budget/Recalculation.h"
#include "charts/PieChartView.h"
#include "ui/Captions.h"
#include "ui/HouseStyle.h"
#include "ui/TextRoom.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kFigureWidth = 110;
constexpr int kColumnGap = 24;

QLabel* caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(HouseStyle::sansSerif());
    HouseStyle::setTextColour(label, Qt::black);
    return label;
}

// Figures are right-aligned in at least kFigureWidth so the numbers of a column line up; fitTotals
// counts on this width.
QLabel* value(const QString& name, const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(HouseStyle::sansSerif());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(kFigureWidth);
    HouseStyle::setTextColour(label, colour);
    return label;
}

} // namespace

SummaryPanel::SummaryPanel(const RegionalSettings& regional, QWidget* parent)
    : QWidget(parent), m_chart(new PieChartView(PieChartView::summaryLook(), regional, this)),
      m_wages(value(QStringLiteral("lbtotalwages"), HouseStyle::kIncomeFigure, this)),
      m_additional(value(QStringLiteral("lbtotaladditional"), HouseStyle::kIncomeFigure, this)),
      m_income(value(QStringLiteral("lbtotalincome"), HouseStyle::kIncomeFigure, this)),
      m_regulars(value(QStringLiteral("lbtotalregulars"), HouseStyle::kSpendingFigure, this)),
      m_longTermCaption(caption(tr("Long Term Expenses per Year:"), this)),
      m_longTerm(value(QStringLiteral("lbtotallongterm"), HouseStyle::kSpendingFigure, this)),
      m_savingsCaption(caption(tr("Savings per Year:"), this)),
      m_savings(value(QStringLiteral("lbtotalsavings"), HouseStyle::kSpendingFigure, this)),
      m_expenses(value(QStringLiteral("lbtotalexpenses"), HouseStyle::kSpendingFigure, this)),
      m_notCounted(caption(QString(), this)) {
    HouseStyle::setBackground(this, HouseStyle::kPagePanel);

    m_longTermCaption->setObjectName(QStringLiteral("lblongterm"));
    m_savingsCaption->setObjectName(QStringLiteral("lbsavings"));
    QFont underlined = m_expenses->font();
    underlined.setUnderline(true);
    m_expenses->setFont(underlined);

    auto* totals = m_totals = new QGridLayout;
    totals->setContentsMargins(8, 4, 8, 0);
    totals->setHorizontalSpacing(6);
    totals->setVerticalSpacing(2);
    // Each figure is read with its caption.
    const auto line = [&](QLabel* captionLabel, QLabel* figure, int row, int column) {
        Captions::readWith(captionLabel, figure);
        m_captions << captionLabel;
        totals->addWidget(captionLabel, row, column);
        totals->addWidget(figure, row, column + 1);
    };
    line(caption(tr("Wages per Year:"), this), m_wages, 0, 0);
    line(caption(tr("Additional Income per Year:"), this), m_additional, 1, 0);
    line(caption(tr("Total Income per Year:"), this), m_income, 2, 0);
    totals->setColumnMinimumWidth(2, kColumnGap);
    line(caption(tr("Regular Expenses per Year:"), this), m_regulars, 0, 3);
    line(m_longTermCaption, m_longTerm, 1, 3);
    line(m_savingsCaption, m_savings, 2, 3);
    line(caption(tr("Total Expenses per Year:"), this), m_expenses, 3, 3);
    m_notCounted->setObjectName(QStringLiteral("lbnotcounted"));
    m_notCounted->setAutoFillBackground(true);
    HouseStyle::setBackground(m_notCounted, HouseStyle::kShortfall);
    m_notCounted->setContentsMargins(4, 0, 4, 0);
    m_notCounted->hide();
    // The not-counted note takes row 3 of the income columns, under Total Income and beside Total
    // Expenses.
    totals->addWidget(m_notCounted, 3, 0, 1, 2, Qt::AlignLeft);
    // Only the gap column stretches, so extra width goes between the two halves.
    totals->setColumnStretch(2, 1);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->setSpacing(0);
    page->addWidget(m_chart, 0, Qt::AlignHCenter);
    page->addLayout(totals);
    page->addStretch(1);

    for (QLabel* hidden : {m_longTermCaption, m_longTerm, m_savingsCaption, m_savings}) {
        // Hidden lines keep their place, so the lines below do not move up.
        QSizePolicy policy = hidden->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        hidden->setSizePolicy(policy);
        hidden->hide();
    }
}

void SummaryPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitTotals();
}

void SummaryPanel::fitTotals() {
    // Captions longer than half the room the figures leave take two lines,
    // and the chart gives up the height those lines need.
    const QMargins margins = layout()->contentsMargins() + m_totals->contentsMargins();
    // Room per caption is the width less both layouts' side margins, the two figure widths, the
    // gap and the four spacings between the five columns, halved. A 600 px page gives (600 - 24 -
    // 220 - 24 - 24) / 2 = 154 px.
    const int share = (width() - margins.left() - margins.right() - 2 * kFigureWidth - kColumnGap -
                       4 * m_totals->horizontalSpacing()) /
                      2;
    for (QLabel* label : m_captions) {
        TextRoom::wrapBeyond(label, share);
    }
    // The layouts keep the heights they worked out before the wrapping.
    m_totals->invalidate();
    // The chart goes back to its full height first, so the needed height is measured as if nothing
    // had been taken from it.
    const int full = m_chart->look().size.height();
    m_chart->setFixedHeight(full);
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalMinimumSize().height();
    // The chart gives up the overflow but stays between half and full height. With a 300 px chart,
    // 700 px needed and 600 px available, it becomes 200 px; when everything fits, it stays at
    // 300.
    m_chart->setFixedHeight(std::clamp(full - (needed - height()), full / 2, full));
}

void SummaryPanel::showTotals(const SummaryLabels& labels) {
    m_wages->setText(labels.wages);
    m_additional->setText(labels.additional);
    m_income->setText(labels.income);
    m_regulars->setText(labels.regulars);
    m_longTerm->setText(labels.longTerm);
    m_savings->setText(labels.savings);
    m_expenses->setText(labels.expenses);
}

void SummaryPanel::showNotCounted(int entries) {
    // Zero hides the note, and one takes the singular wording; 3 reads "3 entries are not
    // counted".
    m_notCounted->setVisible(entries > 0);
    if (entries == 0) {
        return;
    }
    m_notCounted->setText(entries == 1 ? tr("1 entry is not counted")
                                       : tr("%1 entries are not counted").arg(entries));
    const QString why = tr("Their How Often is not one of the choices; the grids mark "
                           "them. Choose one to count them.");
    // The same explanation serves mouse users and screen readers.
    m_notCounted->setToolTip(why);
    m_notCounted->setAccessibleDescription(why);
}

// Showing a line only reveals its labels. The figure comes from showTotals, which fills all seven
// figures whether their line is visible or not.
void SummaryPanel::showLongTermLine() {
    m_longTermCaption->show();
    m_longTerm->show();
}

void SummaryPanel::showSavingsLine() {
    m_savingsCaption->show();
    m_savings->show();
}
