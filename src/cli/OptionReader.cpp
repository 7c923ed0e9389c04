/*
 * Implements OptionReader's typed readers: each asks text() for the option's text, converts it
 * through LenderNumbers or isoDate, and stores into the caller's value only on success. The first
 * problem stays in m_error. Because text() returns nothing once failed(), later reads leave their
 * values untouched, and refuse() keeps an earlier error. take() is the shared step that turns a
 * LenderNumbers read into a value or an error.
 */
#include "cli/OptionReader.h"

#include "cli/CommandLine.h"
#include "loan/lender/LenderNumbers.h"

namespace Cli {

void OptionReader::cents(const char* name, std::int64_t& value, bool required) {
    if (const auto given = text(name, required)) {
        take(name, LenderNumbers::readCents(*given, m_regional), value);
    }
}

void OptionReader::rate(const char* name, std::int32_t& value) {
    if (const auto given = text(name, true)) {
        std::int64_t read = 0;
        if (take(name, LenderNumbers::readRate(*given, m_regional), read)) {
            // The value is read as 64 bits and stored in the 32-bit field.
            value = std::int32_t(read);
        }
    }
}

void OptionReader::years(const char* name, int& value, bool required) {
    if (const auto given = text(name, required)) {
        std::int64_t read = 0;
        if (take(name, LenderNumbers::readYears(*given), read)) {
            value = int(read);
        }
    }
}

void OptionReader::date(const char* name, QDate& value, bool required) {
    if (const auto given = text(name, required)) {
        if (const auto read = isoDate(*given)) {
            value = *read;
        } else {
            refuse(name, *given, QStringLiteral("not a date as YYYY-MM-DD"));
        }
    }
}

std::optional<QString> OptionReader::text(const char* name, bool required) {
    const QString option = QLatin1String(name);
    // Checked before isSet, so a missing required option after an earlier refusal does not replace
    // the first error.
    if (failed()) {
        return std::nullopt;
    }
    if (!m_line.isSet(option)) {
        if (required) {
            m_error = QStringLiteral("--%1 is required").arg(option);
        }
        // An optional option left out gives nothing and no error, so the caller's value keeps its
        // default.
        return std::nullopt;
    }
    return m_line.value(option);
}

std::optional<QDate> OptionReader::isoDate(const QString& text) {
    const QDate date = QDate::fromString(text, Qt::ISODate);
    // Years outside 1 to 9999 are refused, as for the loan's first date.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999) {
        return std::nullopt;
    }
    return date;
}

void OptionReader::refuse(const char* name, const QString& text, const QString& reason) {
    if (!failed()) {
        m_error = QStringLiteral("--%1 '%2': %3").arg(QLatin1String(name), text, reason);
    }
}

QStringList OptionReader::values(const char* name) const {
    return m_line.values(QLatin1String(name));
}

bool OptionReader::take(const char* name, const LenderNumbers::Read& read, std::int64_t& value) {
    if (!read.value) {
        // Reached only after text() returned something, so no earlier error is overwritten.
        m_error = QStringLiteral("--%1: %2").arg(QLatin1String(name), read.error);
        return false;
    }
    value = *read.value;
    return true;
}

} // namespace Cli
