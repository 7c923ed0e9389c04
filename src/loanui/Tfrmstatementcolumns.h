#pragma once

#include "statement/CsvColumns.h"
#include "statement/CsvPreview.h"

#include <QDialog>
#include <QList>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
struct Services;

// The mapping step of Check My Statement: a CSV statement whose first lines
// name no columns is shown as its first records, and the person says what
// each column holds, and how its dates are written when they are not day
// first. The columns can be kept as a preset under a name, for the next
// statement of that bank. OK is taken only for columns that make a statement.
class Tfrmstatementcolumns : public QDialog {
    Q_OBJECT
public:
    // `fileName` names the file in the window; `start` is a first guess (a
    // preset's columns or guessColumns()); `interestPattern` is kept with a preset.
    Tfrmstatementcolumns(Services& services, const QString& fileName, const CsvPreview& preview,
                         const std::vector<CsvColumn>& start, const QString& dateFormat,
                         const QString& interestPattern, QWidget* parent = nullptr);

    std::vector<CsvColumn> columns() const;
    QString dateFormat() const;
    // The name the columns were kept under; empty when they were not.
    const QString& savedPreset() const { return m_saved; }

private slots:
    void pbokClick();

private:
    QWidget* buildChoices(QWidget* parent, int count, const QStringList& samples);
    QWidget* buildPreview(QWidget* parent);
    void showMeanings();

    Services& m_services;
    const CsvPreview m_preview;
    const QString m_interestPattern;
    QString m_saved;

    QList<QComboBox*> m_choices;
    QTableWidget* m_gridpreview = nullptr;
    QLineEdit* m_eddateformat = nullptr;
    QLineEdit* m_edpreset = nullptr;
    QPushButton* m_pbok = nullptr;
    QPushButton* m_pbcancel = nullptr;
};
