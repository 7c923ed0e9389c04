/*
 * Holds a case-insensitive regular expression, built from the user's text or the default, reports
 * text that fails to compile with the compiler's message and position, and tests transaction
 * descriptions against it. With the default text, matches first scans for the word with a plain
 * ASCII loop and runs the expression only when the word is there.
 */
#include "statement/InterestPattern.h"

#include <QCoreApplication>

InterestPattern::InterestPattern() : InterestPattern(defaultText()) {}

InterestPattern::InterestPattern(const QString& text)
    : m_expression(text, QRegularExpression::CaseInsensitiveOption |
                             QRegularExpression::DotMatchesEverythingOption |
                             QRegularExpression::UseUnicodePropertiesOption),
      m_isDefault(text == defaultText()) {}

QString InterestPattern::defaultText() {
    return QStringLiteral("^(?!.*interest[\\s-]*(?:offset|refund)).*interest");
}

InterestPattern::Made InterestPattern::make(const QString& text) {
    InterestPattern pattern(text.isEmpty() ? defaultText() : text);
    if (!pattern.m_expression.isValid()) {
        return {std::nullopt, QCoreApplication::translate(
                                  "InterestPattern", "The interest pattern \"%1\" is no regular "
                                                     "expression: %2 (at character %3).")
                                  .arg(text, pattern.m_expression.errorString())
                                  .arg(pattern.m_expression.patternErrorOffset() + 1)};
    }
    pattern.m_expression.optimize();
    return {std::move(pattern), QString()};
}

namespace {

// Whether "interest" is in the text in any letter case; far quicker than a
// search that knows every alphabet, and all the default pattern needs.
bool holdsInterest(QStringView text) {
    static constexpr char16_t word[] = u"interest";
    constexpr qsizetype length = 8;
    for (qsizetype at = 0; at + length <= text.size(); ++at) {
        qsizetype i = 0;
        // OR with 0x20 makes an ASCII capital small: 'I' (0x49) becomes 0x69, 'i'.
        while (i < length && (text[at + i].unicode() | 0x20) == word[i]) {
            ++i;
        }
        if (i == length) {
            return true;
        }
    }
    return false;
}

} // namespace

bool InterestPattern::matches(const QString& description) const {
    if (m_isDefault && !holdsInterest(description)) {
        return false;
    }
    return m_expression.match(description).hasMatch();
}
