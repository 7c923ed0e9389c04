/*
 * Turns column meanings into a CsvLayout by three routes: a file's header names through
 * kHeaderNames, the user's comma-separated list through kListNames, and a vector that is already
 * built. All three end in CsvLayout::from. It records the first index of each single-valued
 * meaning and every description index, then checks that there is a date and either an amount or
 * both a debit and a credit. columnListText writes a vector back in the list form that
 * parseColumnList reads.
 */
#include "statement/CsvColumns.h"

#include <QCoreApplication>
#include <array>
#include <utility>

namespace {

// A lower-case name paired with its meaning. The name is UTF-16, so it compares directly with a
// QStringView.
struct Named {
    const char16_t* name;
    CsvColumn column;
};

// Header names as internet banking writes them, in lower case.
constexpr std::array<Named, 52> kHeaderNames = {{
    {u"date", CsvColumn::Date},
    {u"transaction date", CsvColumn::Date},
    {u"trans date", CsvColumn::Date},
    {u"txn date", CsvColumn::Date},
    {u"posted date", CsvColumn::Date},
    {u"date posted", CsvColumn::Date},
    {u"posting date", CsvColumn::Date},
    {u"processed date", CsvColumn::Date},
    {u"effective date", CsvColumn::Date},
    {u"value date", CsvColumn::Date},
    {u"booking date", CsvColumn::Date},
    {u"entry date", CsvColumn::Date},
    {u"description", CsvColumn::Description},
    {u"transaction description", CsvColumn::Description},
    {u"narrative", CsvColumn::Description},
    {u"narration", CsvColumn::Description},
    {u"details", CsvColumn::Description},
    {u"transaction details", CsvColumn::Description},
    {u"particulars", CsvColumn::Description},
    {u"memo", CsvColumn::Description},
    {u"payee", CsvColumn::Description},
    {u"amount", CsvColumn::Amount},
    {u"transaction amount", CsvColumn::Amount},
    {u"net amount", CsvColumn::Amount},
    {u"value", CsvColumn::Amount},
    {u"debit", CsvColumn::Debit},
    {u"debits", CsvColumn::Debit},
    {u"debit amount", CsvColumn::Debit},
    {u"withdrawal", CsvColumn::Debit},
    {u"withdrawals", CsvColumn::Debit},
    {u"withdrawal amount", CsvColumn::Debit},
    {u"money out", CsvColumn::Debit},
    {u"paid out", CsvColumn::Debit},
    {u"credit", CsvColumn::Credit},
    {u"credits", CsvColumn::Credit},
    {u"credit amount", CsvColumn::Credit},
    {u"deposit", CsvColumn::Credit},
    {u"deposits", CsvColumn::Credit},
    {u"deposit amount", CsvColumn::Credit},
    {u"money in", CsvColumn::Credit},
    {u"paid in", CsvColumn::Credit},
    {u"balance", CsvColumn::Balance},
    {u"running balance", CsvColumn::Balance},
    {u"closing balance", CsvColumn::Balance},
    {u"account balance", CsvColumn::Balance},
    {u"ledger balance", CsvColumn::Balance},
    {u"account", CsvColumn::Account},
    {u"account number", CsvColumn::Account},
    {u"account no", CsvColumn::Account},
    {u"account name", CsvColumn::Account},
    {u"acct", CsvColumn::Account},
    {u"acct no", CsvColumn::Account},
}};

// The names of the user's column list.
constexpr std::array<Named, 7> kListNames = {{
    {u"date", CsvColumn::Date},
    {u"description", CsvColumn::Description},
    {u"amount", CsvColumn::Amount},
    {u"debit", CsvColumn::Debit},
    {u"credit", CsvColumn::Credit},
    {u"balance", CsvColumn::Balance},
    {u"skip", CsvColumn::Skip},
}};

// Lower case, blanks made single, without a currency in brackets ("Amount
// (AUD)", "Balance ($)") or a full stop ("Account No.").
QString plainName(QStringView name) {
    // simplified trims the ends and turns each run of blanks into one, so "  Debit   Amount "
    // becomes "debit amount".
    QString plain = name.toString().toLower().simplified();
    const qsizetype bracket = plain.indexOf(QLatin1Char('('));
    // The bracket must not open the name and the name must end in ")". "Amount (AUD)" becomes
    // "amount", while "(balance)" stays as it is because its bracket is at the start.
    if (bracket > 0 && plain.endsWith(QLatin1Char(')'))) {
        plain = plain.first(bracket).trimmed();
    }
    // Every trailing full stop goes, so "Account No.." matches "account no".
    while (plain.endsWith(QLatin1Char('.'))) {
        plain.chop(1);
    }
    return plain;
}

} // namespace

CsvColumn columnNamed(QStringView name) {
    const QString plain = plainName(name);
    // A linear search over the table; the first entry whose name is equal wins.
    for (const Named& known : kHeaderNames) {
        if (plain == QStringView(known.name)) {
            return known.column;
        }
    }
    return CsvColumn::Skip;
}

CsvLayout::Made CsvLayout::from(const std::vector<CsvColumn>& columns) {
    CsvLayout layout;
    layout.columns = columns;
    // Keeps only the first index of each meaning. A later column with the same meaning stays in
    // columns but is not placed in the layout.
    const auto place = [](int& at, int i) {
        if (at < 0) {
            at = i;
        }
    };
    for (int i = 0; i < int(columns.size()); ++i) {
        switch (columns[size_t(i)]) {
        case CsvColumn::Skip:
            break;
        case CsvColumn::Date:
            place(layout.date, i);
            break;
        case CsvColumn::Description:
            // Every description column is kept, in file order, so the reader can join them.
            layout.descriptions.push_back(i);
            break;
        case CsvColumn::Amount:
            place(layout.amount, i);
            break;
        case CsvColumn::Debit:
            place(layout.debit, i);
            break;
        case CsvColumn::Credit:
            place(layout.credit, i);
            break;
        case CsvColumn::Balance:
            place(layout.balance, i);
            break;
        case CsvColumn::Account:
            place(layout.account, i);
            break;
        }
    }
    // A date column is required in every case.
    if (layout.date < 0) {
        return {std::nullopt,
                QCoreApplication::translate("CsvColumns", "The columns name no date column.")};
    }
    // When there is an amount column, any debit and credit positions are dropped. Otherwise both
    // must be present, so a debit column on its own is refused.
    if (layout.amount >= 0) {
        layout.debit = -1; // one signed amount is enough
        layout.credit = -1;
    } else if (layout.debit < 0 || layout.credit < 0) {
        return {std::nullopt,
                QCoreApplication::translate(
                    "CsvColumns", "The columns name neither an amount column nor a debit and a "
                                  "credit column.")};
    }
    return {std::move(layout), QString()};
}

CsvLayout::Made parseColumnList(const QString& list) {
    std::vector<CsvColumn> columns;
    int dates = 0;
    int amounts = 0;
    int debits = 0;
    int credits = 0;
    int balances = 0;
    // Each word is trimmed and lowered, so " Date , AMOUNT" reads as date,amount. A word with
    // nothing in it, as between two commas, matches no list name and is refused.
    for (const QString& word : list.split(QLatin1Char(','))) {
        const QString name = word.trimmed().toLower();
        const Named* found = nullptr;
        // The loop does not break, but each name appears once in kListNames, so at most one entry
        // matches.
        for (const Named& known : kListNames) {
            if (name == QStringView(known.name)) {
                found = &known;
            }
        }
        if (found == nullptr) {
            return {std::nullopt,
                    QCoreApplication::translate(
                        "CsvColumns",
                        "\"%1\" is not a column: use date, description, amount, debit, "
                        "credit, balance or skip.")
                        .arg(word.trimmed())};
        }
        columns.push_back(found->column);
        dates += found->column == CsvColumn::Date ? 1 : 0;
        amounts += found->column == CsvColumn::Amount ? 1 : 0;
        debits += found->column == CsvColumn::Debit ? 1 : 0;
        credits += found->column == CsvColumn::Credit ? 1 : 0;
        balances += found->column == CsvColumn::Balance ? 1 : 0;
    }
    // Unlike recogniseHeader, which keeps the first of a repeated name, the user's list refuses
    // repeats. Description and skip may repeat.
    if (dates > 1 || amounts > 1 || debits > 1 || credits > 1 || balances > 1) {
        return {std::nullopt, QCoreApplication::translate(
                                  "CsvColumns", "The columns name date, amount, debit, credit or "
                                                "balance more than once.")};
    }
    // CsvLayout::from would quietly drop a debit or credit placed beside an amount, so the user's
    // list refuses the pair and reports it instead.
    if (amounts > 0 && debits + credits > 0) {
        return {std::nullopt, QCoreApplication::translate(
                                  "CsvColumns", "The columns name an amount column and a debit or "
                                                "credit column; give one or the other.")};
    }
    // from still refuses a list that has no date, or that has only one of debit and credit.
    return CsvLayout::from(columns);
}

QString columnListText(const std::vector<CsvColumn>& columns) {
    QStringList names;
    for (const CsvColumn column : columns) {
        // The list has no account column; its place is kept.
        const CsvColumn listed = column == CsvColumn::Account ? CsvColumn::Skip : column;
        // Each meaning appears exactly once in kListNames, so every column adds one name and the
        // names stay in step with the file's columns.
        for (const Named& known : kListNames) {
            if (known.column == listed) {
                names.append(QString::fromUtf16(known.name));
            }
        }
    }
    return names.join(QLatin1Char(','));
}

std::optional<CsvLayout> recogniseHeader(const QStringList& names) {
    std::vector<CsvColumn> columns;
    columns.reserve(size_t(names.size()));
    for (const QString& name : names) {
        columns.push_back(columnNamed(name));
    }
    // Unknown names have become Skip. The error text from from is dropped, and only the layout, or
    // no value, is returned.
    return CsvLayout::from(columns).layout;
}
