#pragma once

#include <QRegularExpression>
#include <QString>
#include <optional>

// Which lines of a CSV or QIF statement (and of an OFX one without type INT)
// are interest charges: those whose description matches a regular
// expression, anywhere in it and in any case. By default the description
// holds "interest" but not "interest offset" or "interest refund".
class InterestPattern {
public:
    InterestPattern(); // the default

    static QString defaultText();

    struct Made;
    // The user's text; an empty one gives the default.
    static Made make(const QString& text);

    bool matches(const QString& description) const;
    QString text() const { return m_expression.pattern(); }

private:
    explicit InterestPattern(const QString& text);

    QRegularExpression m_expression;
    bool m_isDefault = false; // lets most descriptions pass without the expression
};

struct InterestPattern::Made {
    std::optional<InterestPattern> pattern;
    QString error; // why the text is no regular expression
};
