/*
 * Reads the statement check window's boxes into replay settings, an interest pattern and a list of
 * facts for the report, or else into one error naming the box at fault. InputReader reads the
 * boxes in a fixed order and keeps only the first problem: once the error is set, later number and
 * date reads return nothing and later problems are dropped. readCheckInputs clears the settings
 * and facts whenever there is an error, so a caller gets either complete input or an error with
 * its box. boxOf maps an issue the replay reports back to the box or grid row it came from.
 */
#include "loanui/StatementCheckInputs.h"

#include "common/RegionalSettings.h"
#include "common/TypedDate.h"
#include "loan/lender/LenderNumbers.h"
#include "statement/ReplayTexts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTableWidget>

namespace {

// Used when the tolerance box is empty. The value is in cents, as the box is read.
constexpr std::int64_t kDefaultTolerance = 5;

QString cellText(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    // A cell never typed in has no item, so it reads as empty text, the same as a blank cell.
    return item ? item->text().trimmed() : QString();
}

QString rateWords(std::int32_t thousandths, const RegionalSettings& regional) {
    // Writes a rate held in thousandths of a percent with three decimals. Example: where the
    // separator is a point, 5250 gives "5.250%" and 5005 gives "5.005%".
    return QStringLiteral("%1%2%3%")
        .arg(thousandths / 1000)
        .arg(regional.decimalSeparator())
        .arg(thousandths % 1000, 3, 10, QLatin1Char('0'));
}

// Reads the boxes one after the other; the first problem stops it.
class InputReader {
public:
    InputReader(const CheckInputBoxes& boxes, const RegionalSettings& regional, CheckInputs& out)
        : m_boxes(boxes), m_regional(regional), m_out(out) {}

    void read();

private:
    bool failed() const { return !m_out.error.isEmpty(); }
    // Only the first message and box are kept; later calls leave them unchanged.
    void refuse(QWidget* box, const QString& message) {
        if (!failed()) {
            m_out.error = message;
            m_out.at = box;
        }
    }
    std::optional<std::int64_t> cents(QLineEdit* box, const QString& what);
    std::optional<QDate> date(QLineEdit* box, const QString& what);
    void readRates(ReplaySettings& s);

    const CheckInputBoxes& m_boxes;
    const RegionalSettings& m_regional;
    CheckInputs& m_out;
};

std::optional<std::int64_t> InputReader::cents(QLineEdit* box, const QString& what) {
    const QString text = box->text().trimmed();
    // An empty box gives neither a value nor an error, leaving the caller to decide what empty
    // means. Once a failure is recorded, nothing more is read.
    if (failed() || text.isEmpty()) {
        return std::nullopt;
    }
    const LenderNumbers::Read read = LenderNumbers::readCents(text, m_regional);
    if (!read.value) {
        refuse(box, QStringLiteral("%1: %2.").arg(what, read.error));
    }
    return read.value;
}

std::optional<QDate> InputReader::date(QLineEdit* box, const QString& what) {
    const QString text = box->text().trimmed();
    if (failed() || text.isEmpty()) {
        return std::nullopt;
    }
    const TypedDateRead read = readTypedDate(text, m_regional);
    if (!read.date) {
        refuse(box, QStringLiteral("%1: %2").arg(what, read.problem));
    }
    return read.date;
}

void InputReader::readRates(ReplaySettings& s) {
    const QString rateText = m_boxes.rate->text().trimmed();
    const LenderNumbers::Read rate = LenderNumbers::readRate(rateText, m_regional);
    // An empty rate box is refused with its own message before the read's error is looked at.
    if (rateText.isEmpty()) {
        refuse(m_boxes.rate, QCoreApplication::translate("StatementCheckInputs",
                                                         "Enter the loan's interest rate."));
        return;
    }
    if (!rate.value) {
        refuse(m_boxes.rate,
               QCoreApplication::translate("StatementCheckInputs", "The interest rate: %1.")
                   .arg(rate.error));
        return;
    }
    s.rate = std::int32_t(*rate.value);
    QStringList changes;
    const QTableWidget* grid = m_boxes.rateChanges;
    // Rows blank in both cells are skipped, so gaps in the grid are allowed. A row with only one
    // cell filled is refused with a message about the missing cell. Messages number rows from 1,
    // counting blank rows too.
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QString dateText = cellText(grid, row, 0);
        const QString newRateText = cellText(grid, row, 1);
        if (dateText.isEmpty() && newRateText.isEmpty()) {
            continue;
        }
        const QString where =
            QCoreApplication::translate("StatementCheckInputs", "Rate change %1").arg(row + 1);
        const TypedDateRead read = readTypedDate(dateText, m_regional);
        const std::optional<QDate> day = read.date;
        if (!day) {
            refuse(m_boxes.rateChanges,
                   dateText.isEmpty()
                       ? QCoreApplication::translate("StatementCheckInputs",
                                                     "%1: enter the date the rate changed.")
                             .arg(where)
                       : QStringLiteral("%1: %2").arg(where, read.problem));
            return;
        }
        const LenderNumbers::Read newRate = LenderNumbers::readRate(newRateText, m_regional);
        if (!newRate.value) {
            refuse(m_boxes.rateChanges, newRateText.isEmpty()
                                            ? QCoreApplication::translate("StatementCheckInputs",
                                                                          "%1: enter the new rate.")
                                                  .arg(where)
                                            : QStringLiteral("%1: %2.").arg(where, newRate.error));
            return;
        }
        // Changes are kept in grid order; none are sorted here.
        s.rateChanges.push_back({*day, std::int32_t(*newRate.value)});
        changes << QCoreApplication::translate("StatementCheckInputs", "%1 from %2")
                       .arg(rateWords(std::int32_t(*newRate.value), m_regional),
                            m_regional.shortDate(*day));
    }
    // The fact lists the starting rate, then each change. Example: "5.250% from the first day;
    // 6.000% from" followed by the change's short date.
    m_out.facts.append(
        {QCoreApplication::translate("StatementCheckInputs", "Interest rate"),
         QCoreApplication::translate("StatementCheckInputs", "%1 from the first day")
                 .arg(rateWords(s.rate, m_regional)) +
             (changes.isEmpty() ? QString()
                                : QStringLiteral("; ") + changes.join(QStringLiteral("; ")))});
}

void InputReader::read() {
    ReplaySettings s;
    readRates(s);
    // The combo boxes' item order must match the DayCount and InterestDating enums, because the
    // current index is cast directly.
    s.dayCount = static_cast<DayCount>(m_boxes.dayCount->currentIndex());
    s.dating = static_cast<InterestDating>(m_boxes.dating->currentIndex());
    // Reading goes on after a failure in readRates, because cents() and date() return nothing once
    // an error is set. An empty tolerance box falls back to the default.
    s.tolerance = cents(m_boxes.tolerance,
                        QCoreApplication::translate("StatementCheckInputs", "The tolerance"))
                      .value_or(kDefaultTolerance);
    s.from =
        date(m_boxes.from, QCoreApplication::translate("StatementCheckInputs", "The first day"));
    s.openingBalance =
        cents(m_boxes.opening,
              QCoreApplication::translate("StatementCheckInputs", "The amount owed at the start"));
    // The opening balances and the first day stay empty optionals when their boxes are blank.
    s.offsetOpeningBalance = cents(
        m_boxes.offsetOpening,
        QCoreApplication::translate("StatementCheckInputs", "The offset balance at the start"));
    if (failed()) {
        return;
    }
    // The pattern is read only when every box before it was read without error, so its message
    // never replaces an earlier one.
    InterestPattern::Made pattern = InterestPattern::make(m_boxes.pattern->text().trimmed());
    if (!pattern.pattern) {
        refuse(m_boxes.pattern, pattern.error);
        return;
    }
    m_out.pattern = std::move(*pattern.pattern);
    m_out.facts.append({QCoreApplication::translate("StatementCheckInputs", "Days in a year"),
                        m_boxes.dayCount->currentText()});
    m_out.facts.append({QCoreApplication::translate("StatementCheckInputs", "Interest lines dated"),
                        m_boxes.dating->currentText()});
    m_out.facts.append({QCoreApplication::translate("StatementCheckInputs",
                                                    "Flagged when they differ by more than"),
                        ReplayTexts::tolerance(s.tolerance, m_regional)});
    // Settings are stored last, and only after everything has been read.
    m_out.settings = s;
}

} // namespace

CheckInputs readCheckInputs(const CheckInputBoxes& boxes, const RegionalSettings& regional) {
    CheckInputs out;
    InputReader(boxes, regional, out).read();
    // An error discards the settings and any facts already appended, so partly read input is never
    // returned.
    if (!out.error.isEmpty()) {
        out.settings.reset();
        out.facts.clear();
    }
    return out;
}

QWidget* boxOf(const CheckInputBoxes& boxes, const ReplayIssue& issue) {
    switch (issue.field) {
    case ReplayField::Rate:
        return boxes.rate;
    case ReplayField::RateChange: {
        // The issue counts the changes given, which are the rows that are not blank.
        int given = -1;
        // given counts non-blank rows from 0. Example: with row 0 blank and rows 1 and 2 filled,
        // issue index 1 gives 0 at row 1 and 1 at row 2, so row 2 becomes current. If no row
        // matches, the grid is returned without moving its current cell.
        for (int row = 0; row < boxes.rateChanges->rowCount(); ++row) {
            if (!cellText(boxes.rateChanges, row, 0).isEmpty() ||
                !cellText(boxes.rateChanges, row, 1).isEmpty()) {
                if (++given == issue.index) {
                    boxes.rateChanges->setCurrentCell(row, 0);
                    break;
                }
            }
        }
        return boxes.rateChanges;
    }
    case ReplayField::From:
        return boxes.from;
    case ReplayField::Tolerance:
        return boxes.tolerance;
    case ReplayField::OpeningBalance:
        return boxes.opening;
    case ReplayField::OffsetOpeningBalance:
        // OffsetOpeningBalance breaks to the return after the switch, which also covers any field
        // value not listed.
        break;
    }
    return boxes.offsetOpening;
}

QString defaultToleranceText(const RegionalSettings& regional) {
    // The default tolerance as text, written with the regional decimal separator.
    return QStringLiteral("0") + regional.decimalSeparator() + QStringLiteral("05");
}
