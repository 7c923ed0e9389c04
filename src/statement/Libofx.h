#pragma once

#include <QString>
#include <optional>
#include <vector>

// One run of the OFX library over a file, with what it gave: the library's
// own structures copied out, and its complaints, which it only writes to
// standard error, caught there.
struct LibofxRun {
    struct Transaction {
        QString account;
        bool interest = false; // TRNTYPE INT
        std::optional<double> amount;
        bool dated = false;
        QString name;
        QString memo;
    };
    struct Statement {
        QString account;
        std::optional<double> ledger;
        bool started = false; // DTSTART given
    };

    QString unavailable;   // why the library could not be loaded; the file was not read
    int status = 0;        // the library's answer; 0 when it read the file
    QString complaint;     // its first error, without its position
    int complaintLine = 0; // the line of its first error, as the library counts
    QString serverError;   // a STATUS of severity ERROR in the file
    std::vector<Transaction> transactions;
    std::vector<Statement> statements;
};

// Runs the library over the file at path, loading it on the first run. The
// library is named as QLibrary takes it, without "lib" and version: the
// installed one unless a test names another. One run at a time in the process.
LibofxRun runLibofx(const QString& path, const QString& libraryName = QStringLiteral("ofx"));
