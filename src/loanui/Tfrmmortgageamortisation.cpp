#include "loanui/Tfrmmortgageamortisation.h"

#include "charts/ChartPoints.h"
#include "common/Services.h"
#include "loan/ScheduleModel.h"
#include "loanui/LoanGrid.h"
#include "loanui/LoanStyle.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

struct SeriesLook {
    QColor colour;
};

// Dates named along the bottom axis, besides the first.
constexpr int kDateTicks = 4;

const SeriesLook kSeriesLooks[] = {{QColor(255, 0, 0)}, {QColor(0, 0, 160)}, {QColor(0, 128, 0)}};

QFont chartFont(int pointSize, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace

Tfrmmortgageamortisation::Tfrmmortgageamortisation(Services& services, QWidget* parent)
    : EscapeProofDialog(parent), m_services(services) {
    QVBoxLayout* layout = LoanStyle::setUpWindow(this, QStringLiteral("mortgageamortisation"),
                                                 QStringLiteral("Loan Report"), QSize(620, 480));
    layout->addWidget(buildChartPanel());
    layout->addWidget(buildSchedulePanel(), 1);
}

QWidget* Tfrmmortgageamortisation::buildChartPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFixedHeight(192);
    HouseStyle::setBackground(panel, HouseStyle::headerBand);

    m_chart = new QChart;
    m_chart->setTitle(QStringLiteral("Loan Repayment Projections"));
    m_chart->setTitleFont(chartFont(8, true));
    m_chart->setTitleBrush(Qt::black);
    m_chart->setBackgroundRoundness(0);
    m_chart->setMargins(QMargins(4, 0, 8, 0));
    m_chart->layout()->setContentsMargins(0, 0, 0, 0);
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(255, 255, 221));
    gradient.setColorAt(1, Qt::white);
    m_chart->setBackgroundBrush(gradient);
    m_chart->setBackgroundPen(QPen(Qt::black, 1));
    m_chart->setPlotAreaBackgroundVisible(false);
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chart->legend()->setFont(chartFont(7, false));
    m_chart->setAnimationOptions(QChart::NoAnimation);

    // Points are payments; the bottom axis names a few of them by their date.
    m_axisX = new QCategoryAxis(m_chart);
    m_axisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_axisY = new QValueAxis(m_chart);
    m_axisY->setLabelFormat(QStringLiteral("%.0f"));
    for (QAbstractAxis* axis : std::initializer_list<QAbstractAxis*>{m_axisX, m_axisY}) {
        axis->setLabelsFont(chartFont(7, false));
        m_chart->addAxis(axis, axis == m_axisX ? Qt::AlignBottom : Qt::AlignLeft);
    }
    const QStringList titles{QStringLiteral("Standard Loan"), QStringLiteral("Offset Loan"),
                             QStringLiteral("Offset Savings Balance")};
    for (int i = 0; i < 3; ++i) {
        auto* series = new QLineSeries(m_chart);
        series->setObjectName(QStringLiteral("Series%1").arg(i + 1));
        series->setName(titles.at(i));
        series->setPen(QPen(kSeriesLooks[i].colour, 2));
        series->setPointsVisible(false);
        m_chart->addSeries(series);
        series->attachAxis(m_axisX);
        series->attachAxis(m_axisY);
        m_series.append(series);
    }

    m_chartView = new QChartView(m_chart, panel);
    m_chartView->setObjectName(QStringLiteral("amortisationchart"));
    m_chartView->setFixedSize(595, 178);
    m_chartView->setFrameShape(QFrame::NoFrame);
    m_chartView->setRenderHint(QPainter::Antialiasing, false);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(12, 7, 13, 7);
    layout->addWidget(m_chartView);
    return panel;
}

QWidget* Tfrmmortgageamortisation::buildSchedulePanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("loanpanel"));
    HouseStyle::setBackground(panel, HouseStyle::pagePanel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(LoanStyle::makeHeading(QStringLiteral("lbmovements"),
                                             QStringLiteral("Loan Repayment Details"), panel));
    m_grid = new QTableView(panel);
    m_grid->setObjectName(QStringLiteral("gridamortisation"));
    m_model = new ScheduleModel(this);
    m_grid->setModel(m_model);
    LoanGrid::setUp(m_grid,
                    {{98, 45, 77, 93, 85, 85, 98}, {Schedule::Payment, Schedule::Interest}});
    layout->addWidget(m_grid, 1);

    auto* footer = new QWidget(panel);
    footer->setObjectName(QStringLiteral("panelfooter"));
    footer->setFixedHeight(28);
    HouseStyle::setBackground(footer, HouseStyle::buttonStrip);
    m_pbprevious =
        LoanStyle::makeFooterButton(QStringLiteral("pbprevious"), QStringLiteral("< Previous"),
                                    QStringLiteral("To Previous Step"), footer);
    m_pbprint =
        LoanStyle::makeFooterButton(QStringLiteral("pbprint"), QStringLiteral("Print Report"),
                                    QStringLiteral("Display amortisation of loan"), footer);
    m_pbprint->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    auto* buttons = new QHBoxLayout(footer);
    buttons->setContentsMargins(4, 2, 4, 2);
    buttons->addWidget(m_pbprevious);
    buttons->addStretch(1);
    buttons->addWidget(m_pbprint);
    connect(m_pbprevious, &QPushButton::clicked, this, &Tfrmmortgageamortisation::pbpreviousClick);
    connect(m_pbprint, &QPushButton::clicked, this, &Tfrmmortgageamortisation::pbprintClick);
    layout->addWidget(footer);
    return panel;
}

void Tfrmmortgageamortisation::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        FormShow();
    }
    EscapeProofDialog::showEvent(event);
}

void Tfrmmortgageamortisation::FormShow() {
    Schedule schedule(m_request, m_services.regional);
    const QString message = schedule.message();
    m_model->setSchedule(std::move(schedule));
    m_grid->scrollToTop();
    showSeries(m_model->schedule());
    if (!message.isEmpty()) {
        m_services.messages.error(message, this);
    }
}

void Tfrmmortgageamortisation::showSeries(const Schedule& schedule) {
    // The axes are set before the points go in, so each series is laid out once.
    double low = 0;
    double high = 0;
    std::size_t points = 0;
    for (const Schedule::Series& source : schedule.series()) {
        if (source.shown && !source.values.empty()) {
            const auto [lo, hi] = std::minmax_element(source.values.begin(), source.values.end());
            low = std::min(low, double(*lo));
            high = std::max(high, double(*hi));
            points = std::max(points, source.values.size());
        }
    }
    for (QLineSeries* series : m_series) {
        series->clear();
    }
    // A balance that ends a few cents below zero does not pull the axis down a whole step.
    if (low > -0.005 * high) {
        low = 0;
    }
    const int last = std::max(1, static_cast<int>(points) - 1);
    for (const QString& label : m_axisX->categoriesLabels()) {
        m_axisX->remove(label);
    }
    m_axisX->setRange(0, last);
    for (int tick = 0, previous = -1; tick <= kDateTicks; ++tick) {
        const int point = static_cast<int>(std::lround(double(last) * tick / kDateTicks));
        if (point != previous && point < static_cast<int>(std::max<std::size_t>(points, 1))) {
            m_axisX->append(schedule.pointLabel(point), point);
            previous = point;
        }
    }
    // The last date is centred on the plot's right edge: leave room for its half.
    const int halfLabel =
        QFontMetrics(m_axisX->labelsFont()).horizontalAdvance(schedule.pointLabel(last)) / 2;
    m_chart->setMargins(QMargins(4, 0, std::max(8, halfLabel + 2), 0));
    m_axisY->setRange(low, high > low ? high : low + 1);
    m_axisY->applyNiceNumbers();
    for (int i = 0; i < 3; ++i) {
        const Schedule::Series& source = schedule.series().at(i);
        m_series.at(i)->setVisible(source.shown);
        if (source.shown) {
            m_series.at(i)->replace(ChartPoints::fromValues(source.values));
        }
    }
}

void Tfrmmortgageamortisation::pbpreviousClick() {
    close();
}

void Tfrmmortgageamortisation::pbprintClick() {
    if (m_printAction) {
        m_printAction(*this);
    }
}
