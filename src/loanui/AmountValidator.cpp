/*
 * Lets a QLineEdit take only digits, the given decimal separator, signs, exponent letters and
 * spaces, and accepts every text that holds nothing else, including empty text.
 */
#include "loanui/AmountValidator.h"

AmountValidator::AmountValidator(const QString& decimalSeparator, QObject* parent)
    : QValidator(parent), m_decimal(decimalSeparator) {}

QValidator::State AmountValidator::validate(QString& input, int&) const {
    for (qsizetype i = 0; i < input.size();) {
        // The separator is matched as a whole string before single characters are tested, so a
        // separator of several characters is passed over in one step.
        if (!m_decimal.isEmpty() && QStringView(input).mid(i).startsWith(m_decimal)) {
            i += m_decimal.size();
            continue;
        }
        const char16_t c = input.at(i).unicode();
        const bool allowed = (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'e' ||
                             c == u'E' || c == u' ';
        if (!allowed) {
            return Invalid;
        }
        ++i;
    }
    return Acceptable;
}
