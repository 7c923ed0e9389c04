#pragma once

#include "loan/Schedule.h"
#include "loan/lender/LenderSettings.h"
#include "ui/EscapeProofDialog.h"

#include <functional>
#include <optional>

class LenderEventModel;
class LoanProjectionChart;
class QAbstractItemModel;
class QChartView;
class QPushButton;
class QTableView;
class ScheduleModel;
struct Services;

// The "Loan Report" window: created once at start-up, shown modally by the
// calculator or the features window, each of which hands it a request first.
// The schedule is rebuilt into the grid and the chart at every showing.
class Tfrmmortgageamortisation : public EscapeProofDialog {
    Q_OBJECT
public:
    explicit Tfrmmortgageamortisation(Services& services, QWidget* parent = nullptr);

    // The described schedule, or the lender's (its events by date).
    void setRequest(const ScheduleRequest& request) {
        m_request = request;
        m_lender.reset();
    }
    void setLenderRequest(const LenderSettings& settings) { m_lender = settings; }
    // Whether the grid shows the lender's events rather than the payments.
    bool showsLenderEvents() const { return m_lender.has_value(); }
    // The rows the grid shows, which the report prints.
    const QAbstractItemModel& shownRows() const;
    const ScheduleRequest& request() const { return m_request; }

    // What "Print Report" does, wired by the start-up; the report dialog reads
    // the grid and chart below.
    using PrintAction = std::function<void(Tfrmmortgageamortisation&)>;
    void setPrintAction(PrintAction action) { m_printAction = std::move(action); }

    QDate firstPaymentDate() const {
        return m_lender ? m_lender->settlement : m_request.firstPaymentDate;
    }
    const ScheduleModel* scheduleModel() const { return m_model; }
    QChartView* chartView() const { return m_chartView; }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void FormShow();
    void pbpreviousClick();
    void pbprintClick();

private:
    void showLenderSchedule(const LenderSettings& settings);
    QWidget* buildChartPanel();
    QWidget* buildSchedulePanel();

    Services& m_services;
    ScheduleRequest m_request;
    std::optional<LenderSettings> m_lender;
    PrintAction m_printAction;

    QChartView* m_chartView = nullptr;
    LoanProjectionChart* m_chart = nullptr;
    QTableView* m_grid = nullptr;
    ScheduleModel* m_model = nullptr;
    QTableView* m_eventGrid = nullptr;
    LenderEventModel* m_events = nullptr;
    QPushButton* m_pbprevious = nullptr;
    QPushButton* m_pbprint = nullptr;
};
