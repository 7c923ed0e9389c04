// The first guess at the columns of a CSV file that no header names.
#include "statement/ColumnGuess.h"

#include <gtest/gtest.h>

namespace {

// A headerless CSV text and the columns guessColumns should find in it, written out by
// columnListText; an empty list means no guess.
struct GuessCase {
    const char* name;
    QByteArray text;
    const char* columns; // as columnListText() writes them
};

// The third case shows that a leading row with no date does not spoil the guess, and that a
// trailing text column becomes skip.
const GuessCase kGuesses[] = {
    {"an amount and a balance", "31/01/2025,Interest,-5.00,-105.00\n01/02/2025,Pay,10.00,-95.00\n",
     "date,description,amount,balance"},
    {"a debit, a credit and a balance, each with empty fields",
     "31/01/2025,Interest,5.00,,-105.00\n01/02/2025,Pay,,10.00,-95.00\n",
     "date,description,debit,credit,balance"},
    {"lines about the account before, and a column of text after",
     "Account 062000 12345678,,,,\n31/01/2025,INTEREST,-5.00,-105.00,DR\n"
     "01/02/2025,PAY,10.00,-95.00,DR\n",
     "date,description,amount,balance,skip"},
    {"the amount before the description and a second date",
     "2025-01-31,-5.00,Interest,2025-01-30\n", "date,amount,description,skip"},
    {"no dates: nothing to guess from", "a,b,c\n1,2,3\n", ""},
};

TEST(ColumnGuess, FromTheFirstRecords) {
    for (const GuessCase& c : kGuesses) {
        SCOPED_TRACE(c.name);
        // Guesses from at most the first twelve previewed records.
        EXPECT_EQ(columnListText(guessColumns(previewCsv(c.text, 12))).toStdString(), c.columns);
    }
}

} // namespace
