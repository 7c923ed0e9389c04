/*
 * Builds and refreshes the "Loan Report" window: a chart band above and two tables below, of which
 * only one is visible at a time. Every show requested by the program rebuilds the content from
 * what the caller handed in last. With lender settings present, the lender schedule is computed
 * and its event rows and chart are drawn. Otherwise a Schedule is built from the stored request
 * and shown in the payment grid and the chart. shownRows picks the model of the visible grid, so
 * printing follows the screen, and printing itself is left to an action set from outside.
 */
#include "loanui/Tfrmmortgageamortisation.h"

#include "charts/LoanProjectionChart.h"
#include "common/Services.h"
#include "loan/lender/LenderSchedule.h"
#include "loan/lender/LenderTexts.h"
#include "loanui/LenderEventModel.h"
#include "loanui/LoanGrid.h"
#include "loanui/LoanStyle.h"
#include "ui/Captions.h"
#include "ui/FocusMark.h"
#include "ui/ScheduleModel.h"

#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

Tfrmmortgageamortisation::Tfrmmortgageamortisation(Services& services, QWidget* parent)
    : EscapeProofDialog(parent), m_services(services) {
    QVBoxLayout* layout = LoanStyle::setUpWindow(this, QStringLiteral("mortgageamortisation"),
                                                 tr("Loan Report"), QSize(620, 480));
    layout->addWidget(buildChartPanel());
    layout->addWidget(buildSchedulePanel(), 1);
}

QWidget* Tfrmmortgageamortisation::buildChartPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFixedHeight(192);
    HouseStyle::setBackground(panel, HouseStyle::kHeaderBand);

    m_chart = new LoanProjectionChart;
    m_chartView = new QChartView(m_chart, panel);
    m_chartView->setObjectName(QStringLiteral("amortisationchart"));
    m_chartView->setFixedSize(LoanProjectionChart::kSize);
    m_chartView->setFrameShape(QFrame::NoFrame);
    m_chartView->setRenderHint(QPainter::Antialiasing, false);
    // The chart's title names the view; its description follows the chart's words through the
    // connection below.
    m_chartView->setAccessibleName(m_chart->title());
    connect(m_chart, &LoanProjectionChart::wordsChanged, m_chartView,
            [this] { m_chartView->setAccessibleDescription(m_chart->words()); });
    // Set once here as well, because the connection only fires on later changes of the words.
    m_chartView->setAccessibleDescription(m_chart->words());
    markKeyboardFocus(m_chartView, 2);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(12, 7, 13, 7);
    layout->addWidget(m_chartView);
    return panel;
}

QWidget* Tfrmmortgageamortisation::buildSchedulePanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("loanpanel"));
    HouseStyle::setBackground(panel, HouseStyle::kPagePanel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QLabel* heading =
        LoanStyle::makeHeading(QStringLiteral("lbmovements"), tr("Loan Repayment Details"), panel);
    layout->addWidget(heading);
    m_grid = new QTableView(panel);
    m_grid->setObjectName(QStringLiteral("gridamortisation"));
    Captions::names(heading, m_grid);
    m_model = new ScheduleModel(this);
    m_grid->setModel(m_model);
    LoanGrid::setUp(m_grid,
                    {{98, 45, 77, 93, 85, 85, 98}, {Schedule::Payment, Schedule::Interest}});
    layout->addWidget(m_grid, 1);
    // A second grid shares the panel with the payment grid; it starts hidden and FormShow decides
    // which of the two is visible.
    m_eventGrid = new QTableView(panel);
    m_eventGrid->setObjectName(QStringLiteral("gridlenderevents"));
    Captions::names(heading, m_eventGrid);
    m_events = new LenderEventModel(this);
    m_eventGrid->setModel(m_events);
    LoanGrid::setUp(m_eventGrid, {{78, 140, 110, 120, 120}, {2}});
    m_eventGrid->hide();
    layout->addWidget(m_eventGrid, 1);

    const LoanStyle::BackPrintFooter footer = LoanStyle::makeBackPrintFooter(
        {QStringLiteral("pbprevious"), tr("< Previous"), tr("To Previous Step")},
        {QStringLiteral("pbprint"), tr("Print Report"), tr("Display amortisation of loan")}, panel);
    m_pbprevious = footer.back;
    m_pbprint = footer.print;
    connect(m_pbprevious, &QPushButton::clicked, this, &Tfrmmortgageamortisation::pbpreviousClick);
    connect(m_pbprint, &QPushButton::clicked, this, &Tfrmmortgageamortisation::pbprintClick);
    layout->addWidget(footer.strip);
    return panel;
}

void Tfrmmortgageamortisation::showEvent(QShowEvent* event) {
    // Only shows asked for by the program rebuild the rows; spontaneous ones from the window
    // system leave them as they are.
    if (!event->spontaneous()) {
        FormShow();
    }
    EscapeProofDialog::showEvent(event);
}

const QAbstractItemModel& Tfrmmortgageamortisation::shownRows() const {
    // Tests the same m_lender as FormShow, so the model returned is always the one whose grid is
    // on screen.
    if (m_lender) {
        return *m_events;
    }
    return *m_model;
}

void Tfrmmortgageamortisation::FormShow() {
    m_grid->setVisible(!m_lender);
    m_eventGrid->setVisible(m_lender.has_value());
    if (m_lender) {
        showLenderSchedule(*m_lender);
        return;
    }
    // Built afresh from the request and regional settings at each showing.
    Schedule schedule(m_request, m_services.regional);
    // The message is read before the schedule is moved into the model.
    const QString message = schedule.message();
    m_model->setSchedule(std::move(schedule));
    m_grid->scrollToTop();
    // The chart reads the model's schedule, so the grid and the chart show the same one.
    m_chart->setSchedule(m_model->schedule());
    // The error comes after the grid and chart are filled, so whatever schedule was produced is
    // visible behind it.
    if (!message.isEmpty()) {
        m_services.messages.error(message, this);
    }
}

void Tfrmmortgageamortisation::showLenderSchedule(const LenderSettings& settings) {
    // Recomputed at each showing from the settings handed in.
    const LenderResult result = computeLenderSchedule(settings);
    m_events->setRows(LenderTexts::rows(result, settings.amount, settings.offset,
                                        settings.settlement, m_services.regional));
    m_eventGrid->scrollToTop();
    m_chart->setLenderSchedule(result, settings.settlement, settings.amount, settings.offset,
                               m_services.regional);
    // Rows and chart are filled even for a failed result; the message follows.
    if (!result.ok()) {
        m_services.messages.error(result.message, this);
    }
}

void Tfrmmortgageamortisation::pbpreviousClick() {
    close();
}

void Tfrmmortgageamortisation::pbprintClick() {
    // With no action wired, the button does nothing.
    if (m_printAction) {
        m_printAction(*this);
    }
}
