/*
 * Builds in-memory statements from the replay tests' one-line texts and turns replay results back
 * into short texts, so that a case is written and checked as strings. Money travels as whole cents
 * in std::int64_t: it is parsed here by cents and printed with centsText, while implied rates
 * print with five decimals. caseName turns a case's words into a gtest parameter name.
 */
#include "ReplayStatements.h"

#include "statement/StatementFinish.h"

#include <cctype>

namespace {

// Parses "[-]units[.fraction]" into cents by hand. For "-12.5", the digits split into 12 and "5";
// the "5" is padded to "50", giving 1250 and then -1250. Text without a dot gets a fraction of 0.
std::int64_t cents(const QString& text) {
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString digits = negative ? text.mid(1) : text;
    const std::int64_t size =
        digits.section(QLatin1Char('.'), 0, 0).toLongLong() * 100 +
        digits.section(QLatin1Char('.'), 1, 1).leftJustified(2, QLatin1Char('0')).toLongLong();
    return negative ? -size : size;
}

// Prints a rate held in hundred-thousandths with five decimals: 399998 splits into 3 and 99998,
// giving "3.99998".
QString rateText(std::int64_t hundredThousandths) {
    return QStringLiteral("%1.%2")
        .arg(hundredThousandths / 100'000)
        .arg(hundredThousandths % 100'000, 5, 10, QLatin1Char('0'));
}

} // namespace

Statement statementOf(const QStringList& lines) {
    Statement s;
    int number = 2;
    for (const QString& text : lines) {
        const QStringList parts = text.split(QLatin1Char(' '));
        StatementLine line;
        line.date = QDate::fromString(parts.at(0), Qt::ISODate);
        line.amount = cents(parts.at(1));
        // Tokens after the amount may come in any order. Anything other than "=balance" or "i" is
        // ignored, and a line without "=" leaves balance as StatementLine starts it.
        for (const QString& part : parts.mid(2)) {
            if (part.startsWith(QLatin1Char('='))) {
                line.balance = cents(part.mid(1));
            } else if (part == QLatin1String("i")) {
                line.interest = true;
            }
        }
        line.line = number++;
        s.lines.push_back(line);
    }
    return s;
}

QStringList describeCharges(const ReplayResult& result) {
    QStringList out;
    for (const ReplayCharge& c : result.charges) {
        QString text =
            QStringLiteral("%1 %2..%3 %4d %5/%6 wo %7")
                .arg(messageDate(c.date), c.from.toString(QStringLiteral("MM-dd")),
                     c.to.toString(QStringLiteral("MM-dd")))
                .arg(c.days)
                .arg(centsText(c.charged), centsText(c.computed), centsText(c.withoutOffset));
        if (c.flagged) {
            text += QStringLiteral(" flagged");
        }
        if (c.partial) {
            text += QStringLiteral(" partial");
        }
        if (c.impliedRate) {
            text += QStringLiteral(" @") + rateText(*c.impliedRate);
        }
        out << text;
    }
    return out;
}

QString describeMismatch(const ReplayResult& result) {
    if (!result.firstBalanceMismatch) {
        return QString();
    }
    const BalanceMismatch& m = *result.firstBalanceMismatch;
    return QStringLiteral("%1 %2 @%3 %4 replayed %5")
        .arg(m.account == StatementAccount::Loan ? QStringLiteral("loan")
                                                 : QStringLiteral("offset"),
             messageDate(m.date))
        .arg(m.line)
        .arg(centsText(m.statement), centsText(m.replayed));
}

// Capitalises the start of each run of letters and digits and drops everything else, since gtest
// parameter names may hold only letters, digits and underscores. "a lone ^ ends nothing" becomes
// "ALoneEndsNothing", so cases in one suite must differ in their letters and digits.
std::string caseName(const char* words) {
    std::string name;
    bool upper = true;
    for (const char* c = words; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name += upper ? char(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}
