/*
 * Decodes any bytes as text and parses it as money under en_AU settings; only a text read as a
 * number is formatted back, and every text is also read as a whole number.
 */
#include "common/MoneyDisplay.h"
#include "common/NumberText.h"
#include "common/RegionalSettings.h"
#include "common/TextFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto regional = RegionalSettings::fromName(QStringLiteral("en_AU"));
    const QString text = TextFile::decode(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const auto parsed = NumberText::parseMoney(text, regional);
    if (parsed.kind == NumberText::MoneyTextKind::Number) {
        (void)MoneyDisplay::format(parsed.value, 9, regional);
    }
    (void)NumberText::readWholeNumber(text);
    return 0;
}
