#pragma once

#include "loanui/StatementCheckInputs.h"
#include "reports/StatementCheckReport.h"
#include "statement/StatementPresets.h"
#include "statement/StatementReplay.h"
#include "ui/EscapeProofDialog.h"

#include <QStringList>
#include <functional>
#include <vector>

class DifferenceChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class StatementChargesModel;
struct Services;

// "Check My Statement": the loan's statement and its offset account's, as
// the bank exports them (CSV, OFX or QIF), replayed day by day against the
// loan's rates, each interest charge set against what the terms give. Files
// are chosen through the file dialog or dropped on the window; a CSV file
// whose header names no columns goes through the mapping step first. Made
// when the calculator first opens it and kept until the program ends; the
// replay is the statement core's, never worked out here.
class Tfrmstatementcheck : public EscapeProofDialog {
    Q_OBJECT
public:
    explicit Tfrmstatementcheck(Services& services, QWidget* parent = nullptr);
    ~Tfrmstatementcheck() override;

    // What "Print" does, wired by the start-up; the report reads the answer below.
    using PrintAction = std::function<void(Tfrmstatementcheck&)>;
    void setPrintAction(PrintAction action) { m_printAction = std::move(action); }

    // Takes a file as the loan's or the offset account's statement, as the
    // file dialog or a drop hands it over: a file that cannot be a statement
    // is told and left; a CSV file that names no columns is taken once the
    // mapping step says what they hold. Returns whether it was taken.
    bool takeStatement(StatementAccount account, const QString& path);

    // The answer of the last check, which Print prints; none before one.
    bool hasAnswer() const { return m_answer.has_value(); }
    const ReplayResult& answer() const { return *m_answer; }
    std::int64_t answerTolerance() const { return m_answerTolerance; }
    QString verdict() const;
    QChartView* chartView() const { return m_chartView; }
    // The answer as its report prints it: the statements and settings it was
    // worked out with, the verdict, the charges and the balances.
    StatementCheckReport::Content reportContent() const;
    const StatementChargesModel& charges() const { return *m_model; }

protected:
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void FormShow();
    void pbloanfileClick();
    void pboffsetfileClick();
    void pbnooffsetClick();
    void cbpresetChange();
    void pbcheckClick();
    void pbprintClick();
    void pbexitClick();

private:
    // A statement file as it was taken.
    struct StatementFile {
        QString path;
        // The mapping step's columns for a CSV file whose header names none;
        // empty when the file names its own.
        std::vector<CsvColumn> columns;
        QString dateFormat;
    };

    QWidget* buildFilesGroup(QWidget* parent);
    QWidget* buildRatesGroup(QWidget* parent);
    QWidget* buildSettingsGroup(QWidget* parent);
    QWidget* buildAnswer(QWidget* parent);
    QWidget* buildFooter();
    void setTabOrder();

    void chooseFile(StatementAccount account);
    StatementFile& fileOf(StatementAccount account);
    QLineEdit* boxOfFile(StatementAccount account) const;
    void showFile(StatementAccount account);
    // The presets file read again into the list; its reason when it cannot be read.
    void loadPresets(const QString& selected);
    const StatementPreset* currentPreset() const;
    // How to read a file that was taken.
    StatementOptions optionsOf(const StatementFile& file, const InterestPattern& pattern) const;
    // Keeps another row free at the end of the rate changes.
    void keepBlankRateRow();

    void showAnswer(const ReplayResult& result, std::int64_t tolerance,
                    QList<QPair<QString, QString>> facts);
    void clearAnswer(const QString& verdict);
    void showExplanation();

    Services& m_services;
    StatementFile m_loan;
    StatementFile m_offset;
    std::vector<StatementPreset> m_presets;
    std::optional<ReplayResult> m_answer;
    std::int64_t m_answerTolerance = 0;
    QList<QPair<QString, QString>> m_answerFacts;
    PrintAction m_printAction;
    StatementChargesModel* m_model = nullptr;

    QLineEdit* m_edloanfile = nullptr;
    QPushButton* m_pbloanfile = nullptr;
    QWidget* m_offsetRow = nullptr;
    QLineEdit* m_edoffsetfile = nullptr;
    QPushButton* m_pboffsetfile = nullptr;
    QPushButton* m_pbnooffset = nullptr;
    QComboBox* m_cbpreset = nullptr;
    CheckInputBoxes m_boxes;
    QPushButton* m_pbcheck = nullptr;
    QLabel* m_lbverdict = nullptr;
    QTableView* m_gridcharges = nullptr;
    QLabel* m_lbexplain = nullptr;
    QLabel* m_lbbalances = nullptr;
    DifferenceChart* m_chart = nullptr;
    QChartView* m_chartView = nullptr;
    QPushButton* m_pbexit = nullptr;
    QPushButton* m_pbprint = nullptr;
};
