#include "budget/BudgetFile.h"

#include "budget/Frequency.h"
#include "common/FieldSplit.h"
#include "common/NumberText.h"

namespace {

using FieldSplit::cut;

constexpr int kHeaderFields = 9;
constexpr int kRowFields = 6;

struct Line {
    QStringList nonFinal;
    QString final;
};

Line headerLine(const BudgetDetails& d) {
    return {{QStringLiteral("H"), d.lastName, d.firstName, d.payFrequency, d.payPerPeriod,
             QString::number(d.budgetType), d.partnerFirstName, d.partnerPayFrequency},
            d.partnerPayPerPeriod};
}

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

std::optional<CommaGuard::Substitutes> findMarker(TextFile::Lines& lines) {
    while (const auto line = lines.next()) {
        if (line->startsWith(QLatin1Char('Q'))) {
            if (auto subs = CommaGuard::fromMarkerLine(*line)) {
                return subs;
            }
        }
    }
    return std::nullopt;
}

// Any number other than 1 selects the first choice, "Personal".
int budgetTypeFrom(std::int32_t number) {
    return number == 1 ? 1 : 0;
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

QString writeBudgetFile(const QString& path, const BudgetSheet& sheet,
                        const BudgetDetails& details) {
    QList<Line> lines;
    lines.append(headerLine(details));
    for (const SectionId id : kSections) {
        for (const Row& row : sheet.section(id).rows()) {
            lines.append(rowLine(id, row));
        }
    }

    bool guarded = false;
    for (const Line& line : lines) {
        if (CommaGuard::needed(line.nonFinal, line.final)) {
            guarded = true;
            break;
        }
    }

    QStringList text;
    text.reserve(lines.size() + 1);
    if (!guarded) {
        for (const Line& line : lines) {
            text.append(join(line));
        }
        return TextFile::writeLinesAtomically(path, text);
    }

    QStringList allTexts;
    for (const Line& line : lines) {
        allTexts += line.nonFinal;
        allTexts.append(line.final);
    }
    const auto subs = CommaGuard::choose(allTexts);
    if (!subs) {
        return QStringLiteral("Cannot write file \"%1\". The budget's texts use too many "
                              "different characters.")
            .arg(path);
    }
    text.append(CommaGuard::markerLine(*subs));
    for (const Line& line : lines) {
        text.append(joinGuarded(line, *subs));
    }
    return TextFile::writeLinesAtomically(path, text);
}

QString readBudgetFile(const QString& path, BudgetSheet& sheet, BudgetDetails& details) {
    BudgetFileReader file(path);
    if (!file.error().isEmpty()) {
        return file.error();
    }
    sheet.resetAll();
    while (const auto kind = file.next()) {
        if (*kind == BudgetFileReader::Kind::Header) {
            if (const QString error = file.header(details); !error.isEmpty()) {
                return error;
            }
        } else if (const auto section = file.section()) {
            sheet.section(*section).place(file.row());
        }
    }
    return QString();
}

BudgetFileReader::BudgetFileReader(const QString& path) {
    TextFile::BytesResult read = TextFile::readBytes(path);
    if (!read.bytes) {
        m_error = read.error;
        return;
    }
    m_lines.emplace(*std::move(read.bytes));
    m_subs = findMarker(*m_lines);
    m_lines->restart();
}

std::optional<BudgetFileReader::Kind> BudgetFileReader::next() {
    while (const auto line = m_lines ? m_lines->next() : std::nullopt) {
        m_line = *line;
        if (m_line.startsWith(QLatin1Char('H'))) {
            return Kind::Header;
        }
        if (m_line.startsWith(QLatin1Char('R'))) {
            return Kind::Row;
        }
    }
    return std::nullopt;
}

void BudgetFileReader::restart() {
    if (m_lines) {
        m_lines->restart();
    }
}

QString BudgetFileReader::header(BudgetDetails& details) const {
    const FieldSplit::Views f = FieldSplit::views(m_line, kHeaderFields);
    details.lastName = field(f[1]);
    details.firstName = field(f[2]);
    details.payFrequency = Frequency::matchPayFrequency(field(f[3])).value_or(QString());
    details.payPerPeriod = field(f[4]);
    const QString typeText = field(f[5]);
    const auto type = NumberText::readWholeNumber(typeText);
    if (!type) {
        return NumberText::notAWholeNumberMessage(typeText);
    }
    details.budgetType = budgetTypeFrom(*type);
    details.partnerFirstName = field(f[6]);
    details.partnerPayFrequency = Frequency::matchPayFrequency(field(f[7])).value_or(QString());
    details.partnerPayPerPeriod = field(f[8]);
    return QString();
}

std::optional<SectionId> BudgetFileReader::section() const {
    return sectionFromWord(cut(FieldSplit::views(m_line, 3)[1], 10));
}

Row BudgetFileReader::row() {
    const FieldSplit::Views f = FieldSplit::views(m_line, kRowFields);
    Row row;
    row[Column::Description] = kept(f[2], Column::Description);
    row[Column::HowOften] = kept(f[3], Column::HowOften);
    row[Column::Category] = kept(f[4], Column::Category);
    row[Column::Amount] = kept(f[5], Column::Amount);
    return row;
}

QString BudgetFileReader::field(QStringView text) const {
    return m_subs ? CommaGuard::decode(text.toString(), *m_subs) : text.toString();
}

QString BudgetFileReader::kept(QStringView text, int column) {
    // Fields stay views into the line until a kept cell is made of one, and a
    // cell the row before already holds shares its string.
    const int width = keptWidth(column);
    QString& last = m_before[static_cast<std::size_t>(column)];
    if (m_subs) {
        last = cut(field(text), width);
    } else if (const QStringView cell = cut(text, width); cell != last) {
        last = cell.toString();
    }
    return last;
}
