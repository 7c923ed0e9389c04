/*
 * Cuts line-based text into CSV records in two stages. next() reads one line. Only when that line
 * holds a quote does it run the scan state machine, line after line, until no quoted field is left
 * open, joining the lines with '\n'. split() then cuts the text into field views. Unquoted fields
 * are views into the text given to split, while quoted fields are copied without their quotes into
 * m_unquoted. detectDelimiter works apart from this class, counting candidate characters on up to
 * 20 non-blank lines.
 */
#include "statement/CsvRecords.h"

#include <QHash>
#include <array>

namespace {

constexpr QChar kQuote = QLatin1Char('"');

} // namespace

CsvRecords::CsvRecords(TextFile::Lines& lines, QChar delimiter)
    : m_lines(lines), m_delimiter(delimiter) {}

QStringView CsvRecords::field(qsizetype i) const {
    return i >= 0 && i < m_fields.size() ? m_fields[i] : QStringView();
}

// A record with no fields, or with only fields that are empty after trimming, is blank; a line
// such as " , , " counts as blank.
bool CsvRecords::blank() const {
    for (const QStringView f : m_fields) {
        if (!f.isEmpty()) {
            return false;
        }
    }
    return true;
}

// Follows the quotes through one more line of a record.
void CsvRecords::scan(QStringView text, State& state) const {
    // The state carries over between calls, so a quote opened on one line is still open at the
    // start of the next.
    for (const QChar c : text) {
        switch (state) {
        case State::FieldStart: // blanks before an opening quote do not count
            // Example: with a comma delimiter, the text a,"b moves the state Unquoted, FieldStart,
            // Quoted and ends in Quoted, so next() reads another line.
            state = c == kQuote                                 ? State::Quoted
                    : c == m_delimiter || c == QLatin1Char(' ') ? State::FieldStart
                                                                : State::Unquoted;
            break;
        case State::Unquoted:
            state = c == m_delimiter ? State::FieldStart : State::Unquoted;
            break;
        case State::Quoted:
            state = c == kQuote ? State::QuoteInQuoted : State::Quoted;
            break;
        case State::QuoteInQuoted: // "" stays inside; anything else closes the quote
            state = c == kQuote        ? State::Quoted
                    : c == m_delimiter ? State::FieldStart
                                       : State::Unquoted;
            break;
        }
    }
}

void CsvRecords::split(QStringView text) {
    m_fields.clear();
    // resize(0) keeps the capacity. Reserving the whole text's length means appends stay within
    // that space, since each field adds no more characters than its source holds, so views already
    // taken into the buffer are not moved.
    m_unquoted.resize(0);
    m_unquoted.reserve(text.size());
    qsizetype at = 0;
    while (true) {
        // Blanks before an opening quote do not count.
        qsizetype lead = at;
        while (lead < text.size() && text[lead] == QLatin1Char(' ')) {
            ++lead;
        }
        // A quote after leading blanks starts a quoted field. A quote anywhere else is kept as an
        // ordinary character by the branch below.
        if (lead < text.size() && text[lead] == kQuote) {
            const qsizetype begin = m_unquoted.size();
            qsizetype i = lead + 1;
            for (; i < text.size(); ++i) {
                if (text[i] == kQuote) {
                    // A doubled quote stands for one quote and stays in the field; a single quote
                    // closes the field.
                    if (i + 1 < text.size() && text[i + 1] == kQuote) {
                        m_unquoted.append(kQuote);
                        ++i;
                        continue;
                    }
                    break;
                }
                m_unquoted.append(text[i]);
            }
            // Text between the closing quote and the delimiter belongs to the field.
            qsizetype end = text.indexOf(m_delimiter, std::min(i + 1, text.size()));
            end = end < 0 ? text.size() : end;
            // Example: "ab"c,d gives the field abc, then d. When the quote is never closed, i
            // reaches the end, end is the text's size, and nothing is added here.
            if (i + 1 < end) {
                m_unquoted.append(text.sliced(i + 1, end - i - 1));
            }
            // The field is trimmed, so blanks just inside the quotes are lost as well.
            m_fields.append(
                QStringView(m_unquoted).sliced(begin, m_unquoted.size() - begin).trimmed());
            if (end >= text.size()) {
                return;
            }
            at = end + 1;
            continue;
        }
        qsizetype end = text.indexOf(m_delimiter, at);
        end = end < 0 ? text.size() : end;
        m_fields.append(text.sliced(at, end - at).trimmed());
        // A record that ends in a delimiter gets one more, empty field, because the loop runs
        // again with at equal to the text's size.
        if (end >= text.size()) {
            return;
        }
        at = end + 1;
    }
}

CsvRecords::Step CsvRecords::next() {
    const std::optional<QStringView> first = m_lines.next();
    if (!first) {
        return Step::End;
    }
    // m_start is the first line of the record, while m_lineNo goes on counting the further lines a
    // quoted field spans.
    m_start = ++m_lineNo;
    bool quoted = false;
    for (const QChar c : *first) {
        // A NUL character anywhere marks the record as binary before any splitting is done.
        if (c.unicode() == 0) {
            return Step::Binary;
        }
        quoted = quoted || c == kQuote;
    }
    // A line with no quote is split in place, without being copied.
    if (!quoted) {
        split(*first);
        return Step::Record;
    }
    State state = State::FieldStart;
    scan(*first, state);
    // A record with quotes is copied into m_record, and each further line is joined to it with
    // '\n', so a quoted field keeps its line breaks.
    m_record = first->toString();
    // Only the Quoted state asks for another line. QuoteInQuoted at the end of a line means the
    // quote closed there.
    while (state == State::Quoted) {
        const std::optional<QStringView> more = m_lines.next();
        if (!more) {
            return Step::Unclosed;
        }
        ++m_lineNo;
        if (more->contains(QChar(0))) {
            return Step::Binary;
        }
        m_record.append(QLatin1Char('\n'));
        scan(*more, state);
        m_record.append(*more);
    }
    split(m_record);
    return Step::Record;
}

QChar detectDelimiter(TextFile::Lines& lines) {
    constexpr std::array<QChar, 3> candidates = {QLatin1Char('\t'), QLatin1Char(';'),
                                                 QLatin1Char(',')};
    std::array<QHash<int, int>, 3> countsSeen; // per candidate: count on a line -> lines
    int looked = 0;
    // Only non-blank lines count towards the 20; blank ones are read and passed over.
    while (looked < 20) {
        const std::optional<QStringView> line = lines.next();
        if (!line) {
            break;
        }
        if (line->trimmed().isEmpty()) {
            continue;
        }
        ++looked;
        std::array<int, 3> counts{};
        bool quoted = false;
        for (const QChar c : *line) {
            // Delimiters between quotes are not counted. A doubled quote flips the flag twice,
            // leaving it as it was.
            if (c == kQuote) {
                quoted = !quoted;
            }
            for (size_t k = 0; k < candidates.size(); ++k) {
                counts[k] += !quoted && c == candidates[k] ? 1 : 0;
            }
        }
        for (size_t k = 0; k < candidates.size(); ++k) {
            // For each candidate, counts how many lines showed it exactly that many times.
            ++countsSeen[k][counts[k]];
        }
    }
    // The lines restart so the caller reads the file again from its first line.
    lines.restart();
    // The delimiter gives most lines the same number of fields, and more than one.
    QChar best = QLatin1Char(',');
    int bestLines = 0;
    int bestCount = 0;
    for (size_t k = 0; k < candidates.size(); ++k) {
        for (auto it = countsSeen[k].cbegin(); it != countsSeen[k].cend(); ++it) {
            // A count of zero means the candidate was absent from those lines, so that entry
            // cannot win.
            if (it.key() == 0) {
                continue;
            }
            // The pair seen on the most lines wins, and a tie goes to the larger count. Example: a
            // comma three times on 15 lines beats a semicolon once on 15 lines. A tie on both
            // keeps the earlier candidate, in the order tab, semicolon, comma.
            if (it.value() > bestLines || (it.value() == bestLines && it.key() > bestCount)) {
                best = candidates[k];
                bestLines = it.value();
                bestCount = it.key();
            }
        }
    }
    return best;
}
