/*
 * Completes a statement a reader has parsed. It refuses a file with no lines, puts the lines
 * oldest first, marks interest lines by pattern unless the reader already did, and sets the signs
 * of amounts and balances. The order of these steps matters. A loan's sign comes from its interest
 * lines, so they are marked first. Balances are judged against the amounts after they have been
 * turned. The helpers below write cents, dates and a refusal reason for messages.
 */
#include "statement/StatementFinish.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Puts the lines oldest first; the first line whose date goes against the
// order the lines before it set is an error.
std::optional<StatementError> putInOrder(Statement& statement) {
    auto& lines = statement.lines;
    // Lines of equal dates decide nothing, and the first change of date sets the direction. Dates
    // 3, 1, 1, 2 set newest first at the second line and fail at the fourth. If every date is the
    // same, the file's order is kept.
    int direction = 0; // 1: oldest first, -1: newest first
    for (size_t i = 1; i < lines.size(); ++i) {
        const qint64 step = lines[i - 1].date.daysTo(lines[i].date);
        if (step == 0) {
            continue;
        }
        const int now = step > 0 ? 1 : -1;
        if (direction == 0) {
            direction = now;
        } else if (now != direction) {
            return StatementError{
                lines[i].line,
                QCoreApplication::translate(
                    "StatementFinish",
                    "its date %1 comes %2 the date of the line before it (%3), but the "
                    "lines before run %4: the dates are in no order.")
                    .arg(messageDate(lines[i].date),
                         now > 0 ? QCoreApplication::translate("StatementFinish", "after")
                                 : QCoreApplication::translate("StatementFinish", "before"),
                         messageDate(lines[i - 1].date),
                         direction > 0
                             ? QCoreApplication::translate("StatementFinish", "oldest first")
                             : QCoreApplication::translate("StatementFinish", "newest first"))};
        }
    }
    if (direction < 0) {
        // Reversing also reverses the file's order among lines of the same date.
        std::reverse(lines.begin(), lines.end());
        statement.newestFirst = true;
    }
    return std::nullopt;
}

// +1 or -1: what turns the file's amounts so that interest increases what
// is owed.
struct Turn {
    int factor = 1;
    std::optional<StatementError> error;
};

Turn loanTurn(const std::vector<StatementLine>& lines, const QString& interestSource) {
    const StatementLine* positive = nullptr;
    const StatementLine* negative = nullptr;
    bool any = false;
    for (const StatementLine& line : lines) {
        if (!line.interest) {
            continue;
        }
        any = true;
        // Only the first positive and the first negative interest lines are kept, to be named in
        // the message.
        if (line.amount > 0 && positive == nullptr) {
            positive = &line;
        } else if (line.amount < 0 && negative == nullptr) {
            negative = &line;
        }
    }
    if (!any) {
        return {1, StatementError{
                       0, QCoreApplication::translate(
                              "StatementFinish", "The loan statement has no interest line: %1.")
                              .arg(interestSource)}};
    }
    if (positive != nullptr && negative != nullptr) {
        // The message names the two lines in the order they appear in the file.
        const StatementLine& first = positive->line < negative->line ? *positive : *negative;
        const StatementLine& second = positive->line < negative->line ? *negative : *positive;
        return {1, StatementError{second.line,
                                  QCoreApplication::translate(
                                      "StatementFinish",
                                      "interest lines point both ways: line %1 has %2 and line %3 "
                                      "has %4. Change the interest pattern so that only the "
                                      "interest charges match.")
                                      .arg(first.line)
                                      .arg(centsText(first.amount))
                                      .arg(second.line)
                                      .arg(centsText(second.amount))}};
    }
    // When every interest line is negative, all amounts are negated so that interest becomes
    // positive. Positive interest, with no negative interest line, keeps the file's signs.
    return {negative != nullptr ? -1 : 1, std::nullopt};
}

// +1 or -1: what makes each balance the one before it plus the lines since.
// Most pairs of balances decide; with none that does, the balances turn as
// the amounts did.
int balanceTurn(const std::vector<StatementLine>& lines, int amountFactor) {
    std::int64_t plus = 0;
    std::int64_t minus = 0;
    std::optional<std::int64_t> last;
    std::int64_t since = 0;
    for (const StatementLine& line : lines) {
        // since sums the amounts after the last balance, including the amount of the balance's own
        // line.
        since += line.amount;
        if (!line.balance) {
            continue;
        }
        // A pair whose lines between them sum to zero fits either sign, so it is skipped. From
        // 1000.00 with +150.00 since, a balance of 1150.00 counts as plus and 850.00 counts as
        // minus.
        if (last && since != 0) {
            const std::int64_t step = *line.balance - *last;
            plus += step == since ? 1 : 0;
            minus += step == -since ? 1 : 0;
        }
        last = line.balance;
        since = 0;
    }
    if (plus == minus) {
        return amountFactor;
    }
    return minus > plus ? -1 : 1;
}

} // namespace

StatementRead finishStatement(FinishRequest request) {
    Statement& statement = request.statement;
    auto& lines = statement.lines;
    if (lines.empty()) {
        return StatementRead::refused(
            0, QCoreApplication::translate("StatementFinish", "The file holds no transactions."));
    }
    if (const std::optional<StatementError> error = putInOrder(statement)) {
        // An order error stops the finish before any interest marking or turning.
        return {std::nullopt, *error};
    }
    if (!request.interestMarked) {
        for (StatementLine& line : lines) {
            line.interest = request.pattern.matches(line.description);
        }
    }
    int factor = 1;
    // Only a loan is turned by its interest lines. An offset account's amounts keep the file's
    // signs.
    if (request.account == StatementAccount::Loan) {
        const Turn turn = loanTurn(lines, request.interestSource);
        if (turn.error) {
            return {std::nullopt, *turn.error};
        }
        factor = turn.factor;
    }
    for (StatementLine& line : lines) {
        line.amount *= factor;
    }
    const int balanceFactor = balanceTurn(lines, factor);
    for (StatementLine& line : lines) {
        if (line.balance) {
            *line.balance *= balanceFactor;
        }
    }
    // The ledger balance is turned by the same factor as the lines' balances.
    if (statement.ledgerBalance) {
        *statement.ledgerBalance *= balanceFactor;
    }
    statement.writtenBalanceSign = balanceFactor;
    return {std::move(statement), {}};
}

QString centsText(std::int64_t cents) {
    // The magnitude is taken as unsigned, so even the most negative value negates without
    // overflow: -169117 gives "-1691.17" and 5 gives "0.05".
    const std::uint64_t size = cents < 0 ? 0 - std::uint64_t(cents) : std::uint64_t(cents);
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(size / 100)
        .arg(size % 100, 2, 10, QLatin1Char('0'));
}

QString messageDate(QDate date) {
    return date.toString(Qt::ISODate);
}

QString nulReason() {
    return QCoreApplication::translate("StatementFinish",
                                       "it holds a NUL character, so the file is not a text file.");
}
