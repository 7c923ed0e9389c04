/*
 * Checks each interest charge on a loan statement against a day-by-day replay of the balance,
 * optionally less an offset account's balance. replayStatements first validates the settings and
 * finds both opening balances, either given or worked back from written balances. It then picks
 * the first day and runs a Replay. Replay walks the days from the first day to the posting day of
 * the last interest line, applying each line, accruing interest and closing a ReplayCharge at each
 * interest line. After a successful run the charges are totalled and each written balance is
 * compared; any issue leaves the result without charges.
 */
#include "statement/StatementReplay.h"

#include "loan/lender/DailyAccrual.h"
#include "statement/StatementFinish.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

QString accountName(StatementAccount account) {
    return account == StatementAccount::Loan
               ? QCoreApplication::translate("StatementReplay", "loan")
               : QCoreApplication::translate("StatementReplay", "offset account");
}

// The index is -1 unless a particular rate change is at fault.
ReplayIssue settingsIssue(ReplayField field, const QString& message, int index = -1) {
    ReplayIssue issue;
    issue.kind = ReplayIssue::Kind::Settings;
    issue.field = field;
    issue.index = index;
    issue.message = message;
    return issue;
}

// A line of 0 stands for the file as a whole.
ReplayIssue statementIssue(StatementAccount account, int line, const QString& message) {
    ReplayIssue issue;
    issue.kind = ReplayIssue::Kind::Statement;
    issue.account = account;
    issue.line = line;
    issue.message = message;
    return issue;
}

// Formats thousandths of a per cent with three decimals: 5250 gives "5.250".
QString rateText(std::int32_t thousandths) {
    return QStringLiteral("%1.%2")
        .arg(thousandths / 1000)
        .arg(thousandths % 1000, 3, 10, QLatin1Char('0'));
}

// Returns only the first problem found, in this order: the rate, the rate changes in list order,
// the tolerance, the first day, then the loan's and the offset's opening balances.
std::optional<ReplayIssue> validate(const ReplaySettings& s) {
    const auto rateProblem = [](std::int32_t rate) -> QString {
        if (rate < 0) {
            return QCoreApplication::translate("StatementReplay", "a rate is at least 0 per cent");
        }
        if (rate > LenderLimits::kMaxRate) {
            return QCoreApplication::translate("StatementReplay", "%1 is more than 100 per cent")
                .arg(rateText(rate));
        }
        return QString();
    };
    if (const QString problem = rateProblem(s.rate); !problem.isEmpty()) {
        return settingsIssue(
            ReplayField::Rate,
            QCoreApplication::translate("StatementReplay", "The rate: %1.").arg(problem));
    }
    for (size_t i = 0; i < s.rateChanges.size(); ++i) {
        const RatePoint& change = s.rateChanges[i];
        if (!change.date.isValid()) {
            return settingsIssue(
                ReplayField::RateChange,
                QCoreApplication::translate("StatementReplay", "A rate change has no date."),
                int(i));
        }
        if (const QString problem = rateProblem(change.rate); !problem.isEmpty()) {
            return settingsIssue(
                ReplayField::RateChange,
                QCoreApplication::translate("StatementReplay", "The rate change on %1: %2.")
                    .arg(messageDate(change.date), problem),
                int(i));
        }
        // Of two changes on one day, the later one in the list is reported, by its own index.
        for (size_t j = 0; j < i; ++j) {
            if (s.rateChanges[j].date == change.date) {
                return settingsIssue(
                    ReplayField::RateChange,
                    QCoreApplication::translate("StatementReplay",
                                                "Two rate changes on %1: give one rate a day.")
                        .arg(messageDate(change.date)),
                    int(i));
            }
        }
    }
    if (s.tolerance < 0) {
        return settingsIssue(ReplayField::Tolerance,
                             QCoreApplication::translate(
                                 "StatementReplay", "The tolerance is an amount of at least 0."));
    }
    if (s.from && !s.from->isValid()) {
        return settingsIssue(
            ReplayField::From,
            QCoreApplication::translate("StatementReplay", "The first day is no date."));
    }
    for (const auto& [opening, field] :
         {std::pair{s.openingBalance, ReplayField::OpeningBalance},
          std::pair{s.offsetOpeningBalance, ReplayField::OffsetOpeningBalance}}) {
        // The bound is inclusive and symmetric: an opening of exactly kMaxBalance, or exactly its
        // negative, is accepted.
        if (opening &&
            (*opening > LenderLimits::kMaxBalance || *opening < -LenderLimits::kMaxBalance)) {
            return settingsIssue(field, QCoreApplication::translate(
                                            "StatementReplay", "The opening balance is too large: "
                                                               "balances are less than a hundred "
                                                               "trillion."));
        }
    }
    return std::nullopt;
}

bool withinLimit(__int128 balance) {
    return balance <= LenderLimits::kMaxBalance && balance >= -LenderLimits::kMaxBalance;
}

QString tooLargeReason(StatementAccount account) {
    return QCoreApplication::translate(
               "StatementReplay",
               "the %1's balance comes to more than a hundred trillion here, beyond "
               "what can be checked.")
        .arg(accountName(account));
}

struct Opening {
    std::optional<std::int64_t> balance;
    std::optional<ReplayIssue> issue;
};

// The balance before the first line, from the first line that writes one (its
// balance less the lines up to it), else from the OFX ledger balance (less
// every line).
Opening openingFromStatement(const Statement& s, StatementAccount account) {
    // The sum is kept in 128 bits so the subtraction cannot overflow before the limit check. A
    // written balance includes its own line: with lines of -100 and then +50 carrying balance
    // 1000, the sum is -50 and the opening is 1050.
    __int128 sum = 0;
    for (const StatementLine& line : s.lines) {
        sum += line.amount;
        if (line.balance) {
            const __int128 opening = __int128(*line.balance) - sum;
            if (!withinLimit(opening)) {
                return {std::nullopt, statementIssue(account, line.line, tooLargeReason(account))};
            }
            return {std::int64_t(opening), std::nullopt};
        }
    }
    // A ledger balance is taken as the balance after every line. With neither a written balance
    // nor a ledger balance, both fields stay empty.
    if (s.ledgerBalance) {
        const __int128 opening = __int128(*s.ledgerBalance) - sum;
        if (!withinLimit(opening)) {
            return {std::nullopt, statementIssue(account, 0, tooLargeReason(account))};
        }
        return {std::int64_t(opening), std::nullopt};
    }
    return {};
}

struct BalanceCheck {
    std::optional<BalanceMismatch> mismatch;
    std::optional<ReplayIssue> issue;
    int compared = 0;
};

// Each balance the statement writes against the opening balance plus the
// lines up to it, in the order of the file.
BalanceCheck compareBalances(const Statement& s, std::int64_t opening, StatementAccount account) {
    BalanceCheck check;
    // The running total is kept in 128 bits, and the check stops at the first overflow or the
    // first mismatch. The count therefore includes a mismatching balance but no balance after it.
    __int128 running = opening;
    for (const StatementLine& line : s.lines) {
        running += line.amount;
        if (!withinLimit(running)) {
            check.issue = statementIssue(account, line.line, tooLargeReason(account));
            return check;
        }
        if (!line.balance) {
            continue;
        }
        ++check.compared;
        // The comparison is made as the lines' amounts are signed. Only the reported figures are
        // multiplied by writtenBalanceSign, so they read as the file writes them.
        if (*line.balance != running) {
            const int sign = s.writtenBalanceSign;
            check.mismatch = BalanceMismatch{account, line.date, line.line, sign * *line.balance,
                                             sign * std::int64_t(running)};
            return check;
        }
    }
    return check;
}

// rate × charged / computed, in hundred-thousandths of a per cent, half away from 0.
std::int64_t rateGiving(std::int32_t rate, std::int64_t charged, std::int64_t computed) {
    // Rounds half away from zero as (2|n| + c) / (2c). For example, rate 5000 (5 per cent), 101
    // cents charged and 100 computed give 50,500,000, then 101,000,100 / 200 = 505,000, which is
    // 5.05 per cent.
    const __int128 numerator = __int128(rate) * 100 * charged;
    const __int128 size = numerator < 0 ? -numerator : numerator;
    const __int128 rounded = (2 * size + computed) / (2 * __int128(computed));
    return std::int64_t(numerator < 0 ? -rounded : rounded);
}

// One run of the replay. The loan's interest lines and its other lines are
// walked by cursors of their own, since an interest line dated the day after
// its period is posted a day before its date.
class Replay {
public:
    // The rate changes are copied and sorted by date, so that m_nextRate only ever moves forward;
    // the settings themselves are not reordered.
    Replay(const Statement& loan, const Statement* offset, const ReplaySettings& settings,
           ReplayResult& result)
        : m_loan(loan.lines), m_offset(offset ? &offset->lines : nullptr), m_s(settings),
          m_r(result), m_rates(settings.rateChanges) {
        std::sort(m_rates.begin(), m_rates.end(),
                  [](const RatePoint& a, const RatePoint& b) { return a.date < b.date; });
    }

    // False when the replay cannot go on (the issue is set).
    bool run();

private:
    // Under DayAfter, an interest line dated 1 July is posted on 30 June.
    QDate postedOn(const StatementLine& line) const {
        return line.interest && m_s.dating == InterestDating::DayAfter ? line.date.addDays(-1)
                                                                       : line.date;
    }
    // The next loan line of the kind at or after `cursor`.
    size_t nextOf(size_t cursor, bool interest) const {
        // Returns m_loan.size() when no line of that kind remains.
        while (cursor < m_loan.size() && m_loan[cursor].interest != interest) {
            ++cursor;
        }
        return cursor;
    }
    bool add(std::int64_t& balance, const StatementLine& line, StatementAccount account);
    // Applies the loan's other lines and the offset's lines dated before `day`.
    bool applyBefore(std::int64_t day);
    bool applyOn(std::int64_t day);
    bool charge(const StatementLine& line);
    int daysInYear(int year) const {
        return m_s.dayCount == DayCount::Actual && QDate::isLeapYear(year) ? 366 : 365;
    }

    const std::vector<StatementLine>& m_loan;
    const std::vector<StatementLine>* m_offset;
    const ReplaySettings& m_s;
    ReplayResult& m_r;
    std::vector<RatePoint> m_rates;

    size_t m_other = 0;    // the loan's next line that is not interest
    size_t m_interest = 0; // its next interest line
    size_t m_offsetNext = 0;
    size_t m_nextRate = 0;
    std::int64_t m_balance = 0;
    std::int64_t m_offsetBalance = 0;
    std::int32_t m_rate = 0;
    std::optional<QDate> m_previousEnd; // the last day the previous interest line covered

    DailyAccrual m_accrual;
    DailyAccrual m_withoutOffset;
    int m_days = 0;
    std::int32_t m_periodRate = 0;
    bool m_oneRate = true;
};

bool Replay::add(std::int64_t& balance, const StatementLine& line, StatementAccount account) {
    // On failure the issue names the line that pushed the balance out of range, and the caller
    // stops the replay.
    if (__builtin_add_overflow(balance, line.amount, &balance) || !withinLimit(balance)) {
        m_r.issue = statementIssue(account, line.line, tooLargeReason(account));
        return false;
    }
    return true;
}

bool Replay::applyBefore(std::int64_t day) {
    // The cursors only move forward, so each line is applied exactly once however often this is
    // called.
    for (m_other = nextOf(m_other, false);
         m_other < m_loan.size() && m_loan[m_other].date.toJulianDay() < day;
         m_other = nextOf(m_other + 1, false)) {
        if (!add(m_balance, m_loan[m_other], StatementAccount::Loan)) {
            return false;
        }
    }
    // The offset lines are taken in their stored order, oldest first as the header requires; a
    // line out of date order would stop the loop early.
    for (; m_offset && m_offsetNext < m_offset->size() &&
           (*m_offset)[m_offsetNext].date.toJulianDay() < day;
         ++m_offsetNext) {
        if (!add(m_offsetBalance, (*m_offset)[m_offsetNext], StatementAccount::Offset)) {
            return false;
        }
    }
    return true;
}

// Lines dated on the day itself count toward that day's accrual.
bool Replay::applyOn(std::int64_t day) {
    return applyBefore(day + 1);
}

bool Replay::charge(const StatementLine& line) {
    ReplayCharge c;
    c.date = line.date;
    c.to = postedOn(line);
    c.line = line.line;
    c.charged = line.amount;
    // The computed amount is read from the accrual before the interest line is added to the
    // balance, so a charge bears interest only from the next day.
    c.computed = m_accrual.charge();
    c.withoutOffset = m_withoutOffset.charge();
    c.days = m_days;
    // The first charge's period is taken to be the month up to its last day.
    c.from = m_previousEnd ? m_previousEnd->addDays(1) : c.to.addDays(1).addMonths(-1);
    c.partial = c.from < m_r.firstDay;
    // If the replay starts before the assumed month, the period widens back to the first day: with
    // a first day of 15 May and a charge to 30 June, the period runs from 15 May.
    if (!c.partial && !m_previousEnd && m_r.firstDay < c.from) {
        // Every day replayed before the first charge is in it.
        c.from = m_r.firstDay;
    }
    if (!c.partial) {
        const std::int64_t difference = c.charged - c.computed;
        c.flagged = (difference < 0 ? -difference : difference) > m_s.tolerance;
        // The implied rate needs a single rate over the whole period and a nonzero computed
        // amount; a second line posted on the same day has no days, so it gets none.
        if (c.computed != 0 && m_oneRate && m_days > 0) {
            c.impliedRate = rateGiving(m_periodRate, c.charged, c.computed);
        }
    }
    m_r.charges.push_back(c);
    m_previousEnd = c.to;
    // The period counters restart at zero, so the next day begins a fresh period.
    m_days = 0;
    m_oneRate = true;
    return add(m_balance, line, StatementAccount::Loan);
}

bool Replay::run() {
    const std::int64_t first = m_r.firstDay.toJulianDay();
    m_balance = m_r.openingBalance;
    m_offsetBalance = m_r.offsetOpeningBalance;
    // The last rate change dated before the first day replaces the settings' rate.
    m_rate = m_s.rate;
    for (; m_nextRate < m_rates.size() && m_rates[m_nextRate].date.toJulianDay() < first;
         ++m_nextRate) {
        m_rate = m_rates[m_nextRate].rate;
    }
    // Lines before the first day are applied before it; an interest line
    // among them still closes a period.
    for (m_interest = nextOf(0, true);
         m_interest < m_loan.size() && postedOn(m_loan[m_interest]).toJulianDay() < first;
         m_interest = nextOf(m_interest + 1, true)) {
        if (!applyBefore(postedOn(m_loan[m_interest]).toJulianDay() + 1) ||
            !add(m_balance, m_loan[m_interest], StatementAccount::Loan)) {
            return false;
        }
        m_previousEnd = postedOn(m_loan[m_interest]);
    }
    // The remaining lines dated before the first day go into the opening position without accrual.
    if (!applyBefore(first)) {
        return false;
    }
    const StatementLine* lastLine = nullptr;
    // The replay ends on the posting day of the last interest line still ahead. Lines after that
    // day are left to the balance comparison.
    for (size_t i = m_interest; i < m_loan.size(); ++i) {
        if (m_loan[i].interest) {
            lastLine = &m_loan[i];
        }
    }
    // With no interest line from the first day on, there is nothing to check, and the run succeeds
    // with no charges.
    if (lastLine == nullptr) {
        return true;
    }
    const std::int64_t last = postedOn(*lastLine).toJulianDay();
    // The day count is inclusive. The issue points at the From setting when it was given, and
    // otherwise at the statement's last interest line.
    if (last - first + 1 > kMaxReplayDays) {
        m_r.issue =
            m_s.from
                ? settingsIssue(ReplayField::From,
                                QCoreApplication::translate("StatementReplay",
                                                            "The first day, %1, is more than 100 "
                                                            "years before the statement's last "
                                                            "interest line.")
                                    .arg(messageDate(m_r.firstDay)))
                : statementIssue(StatementAccount::Loan, lastLine->line,
                                 QCoreApplication::translate("StatementReplay",
                                                             "the statement runs for more than "
                                                             "100 years from %1; no loan "
                                                             "statement covers that long.")
                                     .arg(messageDate(m_r.firstDay)));
        return false;
    }
    // The year's length is tracked only for DayCount::Actual; Days365 gives 365 in every year.
    int year = m_r.firstDay.year();
    std::int64_t nextYear = QDate(year + 1, 1, 1).toJulianDay();
    int yearDays = daysInYear(year);
    for (std::int64_t day = first; day <= last; ++day) {
        if (day == nextYear) {
            ++year;
            nextYear = QDate(year + 1, 1, 1).toJulianDay();
            yearDays = daysInYear(year);
        }
        // A change dated on this day applies to this day's accrual; changes after the last day are
        // never used.
        for (; m_nextRate < m_rates.size() && m_rates[m_nextRate].date.toJulianDay() == day;
             ++m_nextRate) {
            m_rate = m_rates[m_nextRate].rate;
        }
        if (!applyOn(day)) {
            return false;
        }
        // The offset is subtracted before accruing and the result is clamped at zero, so an offset
        // larger than the loan accrues nothing. For example, 300,000.00 owed against 50,000.00
        // held accrues on 250,000.00.
        m_accrual.addDay(std::max<std::int64_t>(0, m_balance - m_offsetBalance), m_rate, yearDays);
        m_withoutOffset.addDay(std::max<std::int64_t>(0, m_balance), m_rate, yearDays);
        // The period's rate is the rate of its first day; any later day at a different rate rules
        // out an implied rate.
        if (m_days == 0) {
            m_periodRate = m_rate;
        } else if (m_rate != m_periodRate) {
            m_oneRate = false;
        }
        ++m_days;
        // Every interest line posted today is charged after today's accrual, one after another.
        for (; m_interest < m_loan.size() && postedOn(m_loan[m_interest]).toJulianDay() == day;
             m_interest = nextOf(m_interest + 1, true)) {
            if (!charge(m_loan[m_interest])) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

ReplayResult replayStatements(const Statement& loan, const Statement* offset,
                              const ReplaySettings& settings) {
    ReplayResult r;
    if (auto issue = validate(settings)) {
        r.issue = issue;
        return r;
    }
    // An empty loan statement is refused before any opening balance is looked for.
    if (loan.lines.empty()) {
        r.issue =
            statementIssue(StatementAccount::Loan, 0,
                           QCoreApplication::translate(
                               "StatementReplay", "The loan statement holds no transactions."));
        return r;
    }
    // A given opening balance overrides the statement's. Without one, the loan needs a written
    // balance or a ledger balance.
    if (settings.openingBalance) {
        r.openingBalance = *settings.openingBalance;
    } else {
        const Opening opening = openingFromStatement(loan, StatementAccount::Loan);
        if (opening.issue || !opening.balance) {
            r.issue = opening.issue
                          ? *opening.issue
                          : settingsIssue(ReplayField::OpeningBalance,
                                          QCoreApplication::translate(
                                              "StatementReplay", "The loan statement has no "
                                                                 "balances: give the amount "
                                                                 "owed before its first line."));
            return r;
        }
        r.openingBalance = *opening.balance;
    }
    if (settings.offsetOpeningBalance) {
        r.offsetOpeningBalance = *settings.offsetOpeningBalance;
    } else if (offset) {
        const Opening opening = openingFromStatement(*offset, StatementAccount::Offset);
        if (opening.issue) {
            r.issue = *opening.issue;
            return r;
        }
        r.offsetOpeningBalance = opening.balance.value_or(0);
    }
    // The first day is the From setting, else the OFX statement's start, else the date of the
    // first loan line.
    r.firstDay = settings.from ? *settings.from
                 : loan.start  ? *loan.start
                               : loan.lines.front().date;
    // run() has set the issue, and the charges already gathered are dropped, so a refused result
    // holds no charges.
    if (!Replay(loan, offset, settings, r).run()) {
        r.charges.clear();
        return r;
    }
    // The totals include partial charges.
    for (const ReplayCharge& c : r.charges) {
        r.totalCharged += c.charged;
        r.totalComputed += c.computed;
        r.flaggedCount += c.flagged ? 1 : 0;
    }
    BalanceCheck loanCheck = compareBalances(loan, r.openingBalance, StatementAccount::Loan);
    BalanceCheck offsetCheck;
    if (offset) {
        offsetCheck = compareBalances(*offset, r.offsetOpeningBalance, StatementAccount::Offset);
    }
    // A loan issue is reported ahead of an offset issue, and either one discards the charges.
    for (const BalanceCheck* check : {&loanCheck, &offsetCheck}) {
        if (check->issue) {
            r.issue = check->issue;
            r.charges.clear();
            return r;
        }
        r.balancesCompared += check->compared;
    }
    // The first in date order; on one day the loan's comes first.
    if (loanCheck.mismatch && offsetCheck.mismatch) {
        // The comparison is strict, so on the same date the loan's mismatch wins.
        r.firstBalanceMismatch = offsetCheck.mismatch->date < loanCheck.mismatch->date
                                     ? offsetCheck.mismatch
                                     : loanCheck.mismatch;
    } else {
        r.firstBalanceMismatch = loanCheck.mismatch ? loanCheck.mismatch : offsetCheck.mismatch;
    }
    return r;
}
