#pragma once

#include "statement/InterestPattern.h"
#include "statement/StatementReplay.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class QComboBox;
class QLineEdit;
class QTableWidget;
class QWidget;
class RegionalSettings;

// The boxes of Check My Statement that hold the loan's terms and the
// settings of the check.
struct CheckInputBoxes {
    QLineEdit* rate = nullptr;
    QTableWidget* rateChanges = nullptr; // date, new rate; blank rows are none
    QComboBox* dayCount = nullptr;       // "365 days", "actual: 366 in a leap year"
    QComboBox* dating = nullptr;         // the last day covered, the day after
    QLineEdit* tolerance = nullptr;      // blank: 5 cents
    QLineEdit* from = nullptr;           // blank: the statement's own first day
    QLineEdit* opening = nullptr;        // blank: from the statement
    QLineEdit* offsetOpening = nullptr;  // blank: from the offset statement, else 0
    QLineEdit* pattern = nullptr;        // blank: the default
};

// What the boxes say, read exactly as the regional settings write figures
// and dates; or the first thing that cannot be read, with its box.
struct CheckInputs {
    std::optional<ReplaySettings> settings;
    InterestPattern pattern;
    // The settings in words, for the report: ("Interest rate", "6.090% from the first day").
    QList<QPair<QString, QString>> facts;
    QString error;
    QWidget* at = nullptr; // the box of the error
};

CheckInputs readCheckInputs(const CheckInputBoxes& boxes, const RegionalSettings& regional);

// The box a refused setting of the replay belongs to; the rate change's row is made current.
QWidget* boxOf(const CheckInputBoxes& boxes, const ReplayIssue& issue);

// The tolerance box's text for 5 cents, in the regional settings' notation.
QString defaultToleranceText(const RegionalSettings& regional);
