/*
 * Writes and checks the recovery copy of an unsaved budget. bytes() takes the budget file's lines,
 * wraps them in the format line and the end line, and encodes them with TextFile. read() first
 * checks the raw lines (the format prefix, a format number of at least 1 and not above kFormat,
 * and an end line last). Then readBudgetFile parses the whole file into scratch objects, which are
 * moved into the caller's only on success.
 */
#include "budget/RecoveryCopy.h"

#include "budget/BudgetFile.h"
#include "common/NumberText.h"
#include "common/TextFile.h"

#include <QCoreApplication>

namespace RecoveryCopy {

namespace {

const QString kFormatLetter = QStringLiteral("V,");
const QString kEndLine = QStringLiteral("E");

Read damaged(const QString& reason) {
    return {Problem::Damaged, reason};
}

} // namespace

Bytes bytes(const BudgetSheet& sheet, const BudgetDetails& details) {
    QStringList lines;
    // A budget that cannot be turned into lines gives its error and empty bytes.
    if (QString error = budgetFileLines(sheet, details, lines); !error.isEmpty()) {
        return {QByteArray(), error};
    }
    lines.prepend(kFormatLetter + QString::number(kFormat));
    lines.append(kEndLine);
    return {TextFile::encodeLines(lines), QString()};
}

Read read(const QString& path, BudgetSheet& sheet, BudgetDetails& details) {
    TextFile::BytesResult file = TextFile::readBytes(path);
    if (!file.bytes) {
        return {Problem::Unreadable, file.error};
    }
    TextFile::Lines lines(*std::move(file.bytes));
    const auto first = lines.next();
    if (!first || !first->startsWith(kFormatLetter)) {
        return damaged(QCoreApplication::translate("RecoveryCopy",
                                                   "It does not start as a recovery copy does."));
    }
    // The text after the prefix must read as a whole number; zero, a negative number or anything
    // else counts as damaged.
    const auto format = NumberText::readWholeNumber(first->mid(kFormatLetter.size()).toString());
    if (!format || *format < 1) {
        return damaged(QCoreApplication::translate("RecoveryCopy",
                                                   "Its format line is not one Dawnpath writes."));
    }
    // A larger format number gives Newer with no reason, and nothing is parsed.
    if (*format > kFormat) {
        return {Problem::Newer, QString()};
    }
    bool ended = false;
    // Only the last line decides, so an end line followed by more lines still counts as cut short.
    while (const auto line = lines.next()) {
        ended = *line == kEndLine;
    }
    if (!ended) {
        return damaged(QCoreApplication::translate("RecoveryCopy", "It was cut short."));
    }

    BudgetSheet readSheet;
    // Parsing into copies leaves the caller's sheet and details untouched when readBudgetFile
    // fails; the details copy starts from the caller's.
    BudgetDetails readDetails = details;
    if (QString error = readBudgetFile(path, readSheet, readDetails); !error.isEmpty()) {
        return damaged(error);
    }
    sheet = std::move(readSheet);
    details = std::move(readDetails);
    return {};
}

} // namespace RecoveryCopy
