#pragma once

#include "common/RegionalSettings.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace LenderNumbers {
struct Read;
}

namespace Cli {

class CommandLine;

// Reads a command's options exactly, amounts and rates as LenderNumbers
// reads them, and keeps the first problem as "--option 'value': reason".
// Once one option is refused the others are left alone.
class OptionReader {
public:
    OptionReader(const CommandLine& line, const RegionalSettings& regional)
        : m_line(line), m_regional(regional) {}

    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }

    // A required option that is missing is refused; an optional one left out keeps `value`.
    void cents(const char* name, std::int64_t& value, bool required = false);
    // Always required.
    void rate(const char* name, std::int32_t& value);
    void years(const char* name, int& value, bool required);
    void date(const char* name, QDate& value, bool required);
    // The text given; none when the option is left out (refused when required).
    std::optional<QString> text(const char* name, bool required = false);

    // Each value of a repeatable option "FIRST:SECOND[:THIRD]", split at the colons.
    template <typename Read> void eachValue(const char* name, Read read) {
        for (const QString& given : values(name)) {
            if (failed()) {
                return;
            }
            read(given, given.split(QLatin1Char(':')));
        }
    }
    static std::optional<QDate> isoDate(const QString& text);
    void refuse(const char* name, const QString& text, const QString& reason);
    const RegionalSettings& regional() const { return m_regional; }

private:
    QStringList values(const char* name) const;
    bool take(const char* name, const LenderNumbers::Read& read, std::int64_t& value);

    const CommandLine& m_line;
    const RegionalSettings& m_regional;
    QString m_error;
};

} // namespace Cli
