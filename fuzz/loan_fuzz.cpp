// Any box texts and choices: the loan arithmetic ends in figures or a message,
// never in a crash, undefined behaviour or a hang.
#include "common/RegionalSettings.h"
#include "common/TextFile.h"
#include "loan/OffsetLoan.h"
#include "loan/Schedule.h"
#include "loan/SolveLoan.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    if (size < 2) {
        return 0;
    }
    // Byte 0: unit, frequency, movement, solved field before; byte 1: first date's day offset.
    const std::uint8_t choices = data[0];
    const QDate first = QDate(2024, 1, 31).addDays(data[1] * 37);
    const QString text = TextFile::decode(
        QByteArray(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2)));
    QStringList boxes = text.split(QLatin1Char('\n'));
    while (boxes.size() < 7) {
        boxes << QString();
    }

    LoanInputs in;
    in.amountText = boxes[0];
    in.rateText = boxes[1];
    in.periodText = boxes[2];
    in.paymentText = boxes[3];
    in.unit = (choices & 1) ? PeriodUnit::Payments : PeriodUnit::Years;
    in.frequencyIndex = (choices >> 1) & 3;
    in.ratesIncreasing = (choices & 8) == 0;
    in.firstPaymentDate = first;
    LoanTerms before;
    before.solvedField = static_cast<SolvedField>((choices >> 4) & 3);
    const SolveOutcome outcome = solveLoan(in, before, regional);
    // A refusal's terms too: the features and the schedule are driven with them.
    const LoanTerms terms = outcome.ok() ? outcome->loan.terms : outcome.error().partlyRead;
    (void)stepRateText(in.rateText, (choices & 64) != 0, regional);

    // Schedules of every length up to the bound are allowed; keep runs short here.
    if (terms.paymentCount > 5000) {
        return 0;
    }
    const FeatureTexts features{boxes[4], boxes[5], boxes[6]};
    (void)recalculateFeatures(features, terms, first, terms.daysPerPeriod, regional);
    const LoanFeaturesRead read = readLoanFeatures(features, regional);
    const ScheduleRequest request =
        read.ok && outcome.ok() ? ScheduleRequest::withFeatures(terms, first, terms.paymentsPerYear,
                                                                terms.daysPerPeriod, read.features)
                                : ScheduleRequest::fromTerms(terms, first);
    const Schedule schedule(request, regional);
    for (int row : {0, 1, schedule.rowCount() - 1}) {
        for (int column = 0; column < Schedule::ColumnCount; ++column) {
            (void)schedule.cellText(row, column);
        }
    }
    return 0;
}
