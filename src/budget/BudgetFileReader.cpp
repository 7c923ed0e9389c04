#include "budget/BudgetFileReader.h"

#include "budget/BudgetFile.h"
#include "budget/Frequency.h"
#include "common/FieldSplit.h"
#include "common/NumberText.h"

namespace {

using FieldSplit::cut;

constexpr int kHeaderFields = 9;
constexpr int kRowFields = 6;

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

BudgetFileReader::BudgetFileReader(const QString& path) {
    TextFile::BytesResult read = TextFile::readBytes(path);
    if (!read.bytes) {
        m_error = read.error;
        return;
    }
    m_empty = read.bytes->isEmpty();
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
