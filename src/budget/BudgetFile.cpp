/*
 * Writes and reads the budget file: one header line with the details, then one line per row of
 * each section, with fields joined by commas. When any field needs it, CommaGuard picks substitute
 * characters, a marker line goes first, and every field is encoded. Reading goes through
 * BudgetFileReader, which fills the sheet and the details.
 */
#include "budget/BudgetFile.h"

#include "budget/BudgetFileReader.h"
#include "budget/CommaGuard.h"
#include "common/TextFile.h"

#include <QCoreApplication>

namespace {

// A line's fields, with the last kept apart because CommaGuard encodes the final field
// differently.
struct Line {
    QStringList nonFinal;
    QString final;
};

// Nine fields: "H", the names, the pay fields, the budget type as a number and the partner's
// fields, with the partner's pay per period last.
Line headerLine(const BudgetDetails& d) {
    return {{QStringLiteral("H"), d.lastName, d.firstName, d.payFrequency, d.payPerPeriod,
             QString::number(d.budgetType), d.partnerFirstName, d.partnerPayFrequency},
            d.partnerPayPerPeriod};
}

// "R", the section word, description, how often and category, with the amount last.
Line rowLine(SectionId id, const Row& row) {
    return {{QStringLiteral("R"), sectionInfo(id).word, row[Column::Description],
             row[Column::HowOften], row[Column::Category]},
            row[Column::Amount]};
}

QString join(const Line& line) {
    return line.nonFinal.join(QLatin1Char(',')) + QLatin1Char(',') + line.final;
}

QString joinGuarded(const Line& line, const CommaGuard::Substitutes& subs) {
    QString out;
    for (const QString& field : line.nonFinal) {
        out += CommaGuard::encode(field, false, subs);
        out += QLatin1Char(',');
    }
    out += CommaGuard::encode(line.final, true, subs);
    return out;
}

} // namespace

int keptWidth(int column) {
    switch (column) {
    case Column::Description:
        return 60;
    case Column::Amount:
        return 12;
    default: // Category, How Often or Life Span
        return 15;
    }
}

// Fills text and returns an error, empty on success. text is cleared first, so an empty sheet
// yields only the header line.
QString budgetFileLines(const BudgetSheet& sheet, const BudgetDetails& details, QStringList& text) {
    QList<Line> lines;
    lines.append(headerLine(details));
    for (const SectionId id : kSections) {
        for (const Row& row : sheet.section(id).rows()) {
            lines.append(rowLine(id, row));
        }
    }

    // A single line that needs the guard switches the whole file to the guarded form.
    bool guarded = false;
    for (const Line& line : lines) {
        if (CommaGuard::needed(line.nonFinal, line.final)) {
            guarded = true;
            break;
        }
    }

    text.clear();
    text.reserve(lines.size() + 1);
    if (!guarded) {
        for (const Line& line : lines) {
            text.append(join(line));
        }
        return QString();
    }

    QStringList allTexts;
    for (const Line& line : lines) {
        allTexts += line.nonFinal;
        allTexts.append(line.final);
    }
    // Substitutes are chosen against every text in the file. When none are free, the write fails
    // and text stays empty.
    const auto subs = CommaGuard::choose(allTexts);
    if (!subs) {
        return QCoreApplication::translate("BudgetFile",
                                           "The budget's texts use too many different characters.");
    }
    // The marker line comes before the header, so the reader knows the substitutes before it
    // decodes anything.
    text.append(CommaGuard::markerLine(*subs));
    for (const Line& line : lines) {
        text.append(joinGuarded(line, *subs));
    }
    return QString();
}

QString writeBudgetFile(const QString& path, const BudgetSheet& sheet,
                        const BudgetDetails& details) {
    QStringList text;
    if (const QString error = budgetFileLines(sheet, details, text); !error.isEmpty()) {
        return QCoreApplication::translate("BudgetFile", "Cannot write file \"%1\". %2")
            .arg(path, error);
    }
    // Lines are only written once they were all built without error.
    return TextFile::writeLinesAtomically(path, text);
}

// When the file cannot be opened, the sheet and details are left untouched. Once reading starts,
// the sheet is reset, so a later error leaves it partly filled.
BudgetRead readBudget(const QString& path, BudgetSheet& sheet, BudgetDetails& details) {
    BudgetFileReader file(path);
    if (!file.error().isEmpty()) {
        return {file.error(), file.gaps()};
    }
    sheet.resetAll();
    bool hasDetails = false;
    while (const auto kind = file.next()) {
        if (*kind == BudgetFileReader::Kind::Header) {
            hasDetails = true;
            if (QString error = file.header(details); !error.isEmpty()) {
                return {std::move(error), file.gaps()};
            }
        } else {
            // Each row goes to the section the reader reports for the current line.
            sheet.section(*file.section()).place(file.row());
        }
    }
    if (!file.error().isEmpty()) {
        return {file.error(), file.gaps()};
    }
    // An empty file reads as an empty budget; a non-empty one without a header line is refused.
    if (!hasDetails && !file.isEmpty()) {
        return {noDetailsMessage(path), file.gaps()};
    }
    return {QString(), file.gaps()};
}

// Keeps only the error and drops the gaps.
QString readBudgetFile(const QString& path, BudgetSheet& sheet, BudgetDetails& details) {
    return readBudget(path, sheet, details).error;
}

QString noDetailsMessage(const QString& path) {
    return QCoreApplication::translate(
               "BudgetFile", "The saved budget could not be read: \"%1\" is not empty, but none "
                             "of its lines holds the budget's details.")
        .arg(path);
}
