/*
 * Helpers shared by the statement tests. They build fixture paths under the source tree and
 * reading options, give each read line as one text, and write bytes to a temporary file before
 * reading it back through readStatement.
 */
#include "StatementFiles.h"

#include "statement/StatementFinish.h"
#include "statement/StatementReader.h"

QString statementFixture(const QString& name) {
    return TempDataDir::sourceDir() + QStringLiteral("/tests/statement/files/") + name;
}

StatementOptions statementOptions(StatementAccount account, const QString& columns,
                                  const QString& dateFormat) {
    StatementOptions options;
    options.account = account;
    // An empty column list keeps the options' default columns. Otherwise only the layout of the
    // parsed list is kept.
    if (!columns.isEmpty()) {
        options.columns = parseColumnList(columns).layout;
    }
    options.dateFormat = dateFormat;
    return options;
}

QStringList describeLines(const Statement& statement) {
    QStringList out;
    for (const StatementLine& line : statement.lines) {
        QString text = messageDate(line.date) + QLatin1Char(' ') + centsText(line.amount);
        if (line.balance) {
            text += QStringLiteral(" =") + centsText(*line.balance);
        }
        if (line.interest) {
            text += QStringLiteral(" interest");
        }
        // The file line goes last, so two lines that match in every other way but sit at different
        // places in the file still compare apart.
        text += QStringLiteral(" @%1").arg(line.line);
        out.append(text);
    }
    return out;
}

StatementRead readWritten(const TempDataDir& dir, const QString& name, const QByteArray& bytes,
                          const StatementOptions& options) {
    dir.write(name, bytes);
    return readStatement(dir.filePath(name), options);
}
