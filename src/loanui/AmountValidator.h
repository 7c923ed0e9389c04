#pragma once

#include <QString>
#include <QValidator>

// Keeps an amount box to what a number can be made of: digits, the locale's
// decimal separator, a sign, the exponent letter and blanks. Letters and other
// symbols are refused as they are typed or pasted; whether the text forms a
// number is left to the calculation, which names the text it cannot read.
class AmountValidator : public QValidator {
    Q_OBJECT
public:
    AmountValidator(const QString& decimalSeparator, QObject* parent);

    State validate(QString& input, int& pos) const override;

private:
    QString m_decimal;
};
