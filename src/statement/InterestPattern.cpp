#include "statement/InterestPattern.h"

InterestPattern::InterestPattern() : InterestPattern(defaultText()) {}

InterestPattern::InterestPattern(const QString& text)
    : m_expression(text, QRegularExpression::CaseInsensitiveOption |
                             QRegularExpression::DotMatchesEverythingOption |
                             QRegularExpression::UseUnicodePropertiesOption) {}

QString InterestPattern::defaultText() {
    return QStringLiteral("^(?!.*interest[\\s-]*(?:offset|refund)).*interest");
}

InterestPattern::Made InterestPattern::make(const QString& text) {
    InterestPattern pattern(text.isEmpty() ? defaultText() : text);
    if (!pattern.m_expression.isValid()) {
        return {std::nullopt, QStringLiteral("The interest pattern \"%1\" is no regular "
                                             "expression: %2 (at character %3).")
                                  .arg(text, pattern.m_expression.errorString())
                                  .arg(pattern.m_expression.patternErrorOffset() + 1)};
    }
    pattern.m_expression.optimize();
    return {std::move(pattern), QString()};
}

bool InterestPattern::matches(const QString& description) const {
    return m_expression.match(description).hasMatch();
}
