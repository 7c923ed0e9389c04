#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// Where things stand in an OFX file's text. The OFX library reads the file
// but says neither on which line a transaction is nor what its date and
// amount say as written (it turns a date with a time zone into an instant,
// and an amount into a binary fraction); this finds them, in the order of the
// file, so that each transaction the library gives can be named by its line
// and read to the cent and to the calendar day written.
struct OfxScan {
    struct Transaction {
        int line = 0;   // of <STMTTRN>
        QString posted; // DTPOSTED as written
        QString amount; // TRNAMT as written
    };

    std::vector<Transaction> transactions;
    int lines = 0;          // in the file
    int ofxLine = 0;        // the line of <OFX>; the library's own line numbers count from it
    bool xml = false;       // OFX 2 (XML), whose lines the library counts from the top
    int nulLine = 0;        // a line holding a NUL character
    int investmentLine = 0; // an investment statement
    QString start;          // DTSTART as written
    QString ledger;         // BALAMT of LEDGERBAL as written
    QString ledgerDate;     // DTASOF of LEDGERBAL as written
};

OfxScan scanOfx(const QByteArray& bytes);
