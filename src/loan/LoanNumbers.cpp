/*
 * Reads loan box text into figures. Blank text becomes a default read that is Ok with value 0.
 * Money text that is not a number, or that exceeds kFigureLimit, is refused with a message. Whole
 * counts come through NumberText::readWholeNumber.
 */
#include "loan/LoanNumbers.h"

#include "common/NumberText.h"
#include "loan/SolveLoan.h"

#include <QCoreApplication>
#include <cmath>

namespace LoanNumbers {

bool withinLimit(double value) {
    return std::isfinite(value) && std::fabs(value) <= kFigureLimit;
}

FloatRead readAmount(const QString& text, const RegionalSettings& regional) {
    if (text.isEmpty()) {
        return {};
    }
    const NumberText::MoneyText parsed = NumberText::parseMoney(text, regional);
    if (parsed.kind != NumberText::MoneyTextKind::Number) {
        return {ReadKind::NotANumber, 0, NumberText::notANumberMessage(text)};
    }
    // The limit is checked on the parsed long double before narrowing to float, so an oversized
    // value is refused rather than converted.
    if (std::fabs(parsed.value) > static_cast<long double>(kFigureLimit)) {
        // The message is translated under the SolveLoan context, where kInvalidValuesMessage is
        // declared.
        return {ReadKind::TooLarge, 0,
                QCoreApplication::translate("SolveLoan", kInvalidValuesMessage)};
    }
    return {ReadKind::Ok, static_cast<float>(parsed.value), QString()};
}

CountRead readCount(const QString& text) {
    if (text.isEmpty()) {
        return {};
    }
    const auto value = NumberText::readWholeNumber(text);
    if (!value) {
        return {false, 0, NumberText::notAWholeNumberMessage(text)};
    }
    return {true, *value, QString()};
}

} // namespace LoanNumbers
