/*
 * Turns a LenderResult into the text the windows and the report show: money, rates, table rows and
 * a summary. rows and summary give empty output for a result that is not Ok. summary compares the
 * lender's totals with the described ones, using monthsBetween and the two difference phrasers,
 * and reuses lenderWarningText for the warning.
 */
#include "loan/lender/LenderTexts.h"

#include "common/MoneyDisplay.h"
#include "common/RegionalSettings.h"
#include "loan/lender/LenderSchedule.h"

#include <QCoreApplication>
#include <cstdlib>

namespace LenderTexts {

QString money(std::int64_t cents, const RegionalSettings& regional) {
    return MoneyDisplay::formatCents(cents, MoneyDisplay::kAllDigits, regional);
}

QString rate(std::int32_t thousandths, const RegionalSettings& regional) {
    // The whole part, the separator, then three zero-padded decimals. With '.' as separator, 6125
    // gives "6.125%", 7050 gives "7.050%" and 100000 gives "100.000%".
    return QStringLiteral("%1%2%3%")
        .arg(thousandths / 1000)
        .arg(regional.decimalSeparator())
        .arg(thousandths % 1000, 3, 10, QLatin1Char('0'));
}

QString kindCaption(LenderEventKind kind) {
    switch (kind) {
    case LenderEventKind::Interest:
        return QCoreApplication::translate("LenderTexts", "Interest charged");
    case LenderEventKind::Repayment:
        return QCoreApplication::translate("LenderTexts", "Repayment");
    case LenderEventKind::Extra:
        return QCoreApplication::translate("LenderTexts", "Extra repayment");
    case LenderEventKind::Lump:
        return QCoreApplication::translate("LenderTexts", "Lump sum");
    case LenderEventKind::Deposit:
        return QCoreApplication::translate("LenderTexts", "Offset deposit");
    case LenderEventKind::Rate:
        // Rate breaks out to the return below, which also covers any value outside the listed
        // cases.
        break;
    }
    return QCoreApplication::translate("LenderTexts", "Rate change");
}

QStringList headers() {
    return {QCoreApplication::translate("LenderTexts", "Date"),
            QCoreApplication::translate("LenderTexts", "Event"),
            QCoreApplication::translate("LenderTexts", "Amount"),
            QCoreApplication::translate("LenderTexts", "Loan Balance"),
            QCoreApplication::translate("LenderTexts", "Offset Balance")};
}

QList<QStringList> rows(const LenderResult& result, std::int64_t loanAmount,
                        std::int64_t openingOffset, QDate settlement,
                        const RegionalSettings& regional) {
    QList<QStringList> out;
    if (!result.ok()) {
        return out;
    }
    out.reserve(static_cast<qsizetype>(result.events.size()) + 2);
    // The settlement row shows the loan amount both as the amount and as the opening loan balance.
    out << QStringList{
        regional.shortDate(settlement), QCoreApplication::translate("LenderTexts", "Settlement"),
        money(loanAmount, regional), money(loanAmount, regional), money(openingOffset, regional)};
    for (const LenderEvent& e : result.events) {
        QString what = kindCaption(e.kind);
        if (e.kind == LenderEventKind::Rate) {
            // Rate rows name the new rate in place of the caption. The amount cell is left empty
            // when an event has none, such as a rate change inside interest only.
            what = QCoreApplication::translate("LenderTexts", "Rate to %1")
                       .arg(rate(e.rate, regional));
        }
        out << QStringList{regional.shortDate(e.date), what,
                           e.amount ? money(*e.amount, regional) : QString(),
                           money(e.balance, regional), money(e.offset, regional)};
    }
    // The closing row holds the payoff date and the total interest, with the balance cells left
    // empty.
    out << QStringList{regional.shortDate(result.payoffDate),
                       QCoreApplication::translate("LenderTexts", "Total interest"),
                       money(result.totalInterest, regional), QString(), QString()};
    return out;
}

int monthsBetween(QDate from, QDate to) {
    int months = (to.year() - from.year()) * 12 + (to.month() - from.month());
    // A month counts only once its day is reached. 31 January to 15 March gives 2, less 1 since 15
    // < 31, so 1; backwards, 15 March to 31 January gives -2 + 1 = -1.
    if (months > 0 && to.day() < from.day()) {
        --months;
    } else if (months < 0 && to.day() > from.day()) {
        ++months;
    }
    return months;
}

namespace {

QString interestDifference(std::int64_t difference, const RegionalSettings& regional) {
    // A positive difference means the lender's method charges more interest than the described
    // one.
    if (difference == 0) {
        return QCoreApplication::translate("LenderTexts", "the same");
    }
    const QString amount = money(std::llabs(difference), regional);
    return difference > 0 ? QCoreApplication::translate("LenderTexts", "%1 more").arg(amount)
                          : QCoreApplication::translate("LenderTexts", "%1 less").arg(amount);
}

QString payoffDifference(int months) {
    // A positive count means the lender pays off later than the described final payment.
    if (months == 0) {
        return QCoreApplication::translate("LenderTexts", "within the same month");
    }
    const int count = std::abs(months);
    if (count == 1) {
        return months > 0 ? QCoreApplication::translate("LenderTexts", "1 month later")
                          : QCoreApplication::translate("LenderTexts", "1 month sooner");
    }
    return (months > 0 ? QCoreApplication::translate("LenderTexts", "%1 months later")
                       : QCoreApplication::translate("LenderTexts", "%1 months sooner"))
        .arg(count);
}

} // namespace

Summary summary(const LenderResult& result, const RegionalSettings& regional) {
    Summary s;
    // A result that is not Ok gives an empty Summary.
    if (!result.ok()) {
        return s;
    }
    s.repayment =
        result.repayment
            ? money(*result.repayment, regional)
            : QCoreApplication::translate("LenderTexts", "none: paid off while interest only");
    s.payoffDate = regional.shortDate(result.payoffDate);
    s.repaymentCount = QString::number(result.repaymentCount);
    s.totalInterest = money(result.totalInterest, regional);
    // The differences are filled only when described totals exist; otherwise they stay empty.
    if (result.described) {
        s.interestDifference =
            interestDifference(result.totalInterest - result.described->totalInterest, regional);
        s.payoffDifference =
            payoffDifference(monthsBetween(result.described->finalPaymentDate, result.payoffDate));
    }
    if (result.warningDate.isValid()) {
        s.warning = lenderWarningText(regional.shortDate(result.warningDate));
    }
    return s;
}

} // namespace LenderTexts
