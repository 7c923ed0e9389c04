/*
 * Reads a budget file one H or R line at a time: the caller calls next() and then pulls the line's
 * values through header() or row(). The constructor loads the bytes and scans the whole file once
 * for a valid Q marker line, so fields anywhere can be decoded, and then rewinds. next() keeps
 * line numbers across passes, so skipped lines and refused values are counted only the first time
 * a line is met, even after restart(). row() cuts each cell to its kept width and reuses the row
 * before's string when a cell repeats.
 */
#include "budget/BudgetFileReader.h"

#include "budget/BudgetFile.h"
#include "budget/Frequency.h"
#include "common/FieldSplit.h"
#include "common/NumberText.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

using FieldSplit::cut;

constexpr int kHeaderFields = 9;
constexpr int kRowFields = 6;

// Consumes lines until the first Q line that fromMarkerLine() accepts; an invalid Q line is passed
// over and the search goes on, so the caller must rewind afterwards.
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

constexpr int kShownCharacters = 40;

// For example, a 50-character line comes back as its first 40 characters plus an ellipsis; a line
// of 40 or fewer characters comes back whole.
QString shownStart(QStringView line) {
    return line.size() <= kShownCharacters
               ? line.toString()
               : line.first(kShownCharacters).toString() + QChar(0x2026);
}

} // namespace

BudgetFileReader::BudgetFileReader(const QString& path) : m_path(path) {
    TextFile::BytesResult read = TextFile::readBytes(path);
    if (!read.bytes) {
        m_error = read.error;
        return;
    }
    m_empty = read.bytes->isEmpty();
    m_lines.emplace(*std::move(read.bytes));
    m_gaps.encodingGuessed = m_lines->encodingGuessed();
    m_subs = findMarker(*m_lines);
    // Rewinds after the marker scan, so the first next() starts at line one with m_lineNumber
    // still 0.
    m_lines->restart();
}

std::optional<BudgetFileReader::Kind> BudgetFileReader::next() {
    if (!m_error.isEmpty()) {
        return std::nullopt;
    }
    while (const auto line = m_lines ? m_lines->next() : std::nullopt) {
        m_line = *line;
        ++m_lineNumber;
        m_fresh = m_lineNumber > m_linesSeen;
        m_linesSeen = std::max(m_linesSeen, m_lineNumber);
        if (m_line.contains(QChar(0))) {
            // Binary, or text of an encoding that cannot be told: nothing of
            // it, nor of what follows, can be taken for the budget.
            m_error =
                QCoreApplication::translate("BudgetFileReader",
                                            "Line %1 of \"%2\" cannot be read: it holds NUL bytes, "
                                            "which no text holds.")
                    .arg(m_lineNumber)
                    .arg(m_path);
            return std::nullopt;
        }
        if (m_line.startsWith(QLatin1Char('H'))) {
            return Kind::Header;
        }
        if (m_line.startsWith(QLatin1Char('R'))) {
            // The second of three fields, cut to 10 characters, must equal a section word exactly;
            // an R line that names no section falls through to notRead().
            m_section = sectionFromWord(cut(FieldSplit::views(m_line, 3)[1], 10));
            if (m_section) {
                return Kind::Row;
            }
        } else if (isFrameLine()) {
            // Frame lines are skipped without being counted as lines not read.
            continue;
        }
        notRead();
    }
    return std::nullopt;
}

bool BudgetFileReader::isFrameLine() const {
    // The comma guard's marker, and the format and end lines of a recovery copy.
    return m_line.trimmed().isEmpty() || CommaGuard::fromMarkerLine(m_line).has_value() ||
           m_line.startsWith(QLatin1String("V,")) || m_line == QLatin1String("E");
}

void BudgetFileReader::notRead() {
    if (!m_fresh) {
        return;
    }
    // The post-increment counts every fresh line, but only the first one records its number and
    // opening text.
    if (m_gaps.linesNotRead++ == 0) {
        m_gaps.firstNotRead = m_lineNumber;
        m_gaps.firstNotReadText = shownStart(m_line);
    }
}

void BudgetFileReader::refuse(const QString& what, const QString& text) {
    if (m_fresh) {
        m_gaps.refused << QStringLiteral("%1 \"%2\"").arg(what, shownStart(text));
    }
}

void BudgetFileReader::restart() {
    if (m_lines) {
        m_lines->restart();
    }
    m_lineNumber = 0;
}

QString BudgetFileReader::header(BudgetDetails& details) {
    const FieldSplit::Views f = FieldSplit::views(m_line, kHeaderFields);
    // A text that names no pay frequency leaves none selected.
    const auto frequency = [this](const QString& text, const QString& what) {
        const std::optional<QString> named = Frequency::matchPayFrequency(text);
        if (!named && !text.isEmpty()) {
            refuse(what, text);
        }
        return named.value_or(QString());
    };
    details.lastName = field(f[1]);
    details.firstName = field(f[2]);
    details.payFrequency = frequency(
        field(f[3]), QCoreApplication::translate("BudgetFileReader", "the pay frequency"));
    details.payPerPeriod = field(f[4]);
    const QString typeText = field(f[5]);
    // A budget type that is not a whole number ends the header with an error; the names and pay
    // values set above stay in the details.
    const auto type = NumberText::readWholeNumber(typeText);
    if (!type) {
        return NumberText::notAWholeNumberMessage(typeText);
    }
    // Any number other than 1 selects the first choice, "Personal".
    if (*type != 0 && *type != 1) {
        refuse(QCoreApplication::translate("BudgetFileReader", "the budget type"), typeText);
    }
    // For example, a type of 2 is refused into the gaps and read as 0.
    details.budgetType = *type == 1 ? 1 : 0;
    details.partnerFirstName = field(f[6]);
    details.partnerPayFrequency =
        frequency(field(f[7]),
                  QCoreApplication::translate("BudgetFileReader", "the partner's pay frequency"));
    details.partnerPayPerPeriod = field(f[8]);
    return QString();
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
    // Decodes only when the file has a valid marker; otherwise the field's text is taken as it
    // stands.
    return m_subs ? CommaGuard::decode(text.toString(), *m_subs) : text.toString();
}

QString BudgetFileReader::kept(QStringView text, int column) {
    // Fields stay views into the line until a kept cell is made of one, and a
    // cell the row before already holds shares its string.
    const int width = keptWidth(column);
    QString& last = m_before[static_cast<std::size_t>(column)];
    // A decoded field is a new string in any case, so it always replaces the kept cell. Without
    // substitutes, the cut view is compared with the row before's cell and copied only when it
    // differs, so a run of equal cells shares one QString.
    if (m_subs) {
        last = cut(field(text), width);
    } else if (const QStringView cell = cut(text, width); cell != last) {
        last = cell.toString();
    }
    return last;
}
