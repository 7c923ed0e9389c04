#pragma once

#include "statement/StatementOptions.h"

#include <cstddef>
#include <cstdint>

// Options for the statement fuzzers: a loan read by the file's own header, or
// an offset account with given columns (which depend on the input's size, so
// that both column forms get their turn) and a date format.
StatementOptions fuzzLoanOptions();
StatementOptions fuzzOffsetOptions(std::size_t size);

// Aborts unless a statement that was read holds what every reader promises:
// lines oldest first with valid dates and file lines, and for a loan at least
// one interest line with no interest charge below 0. A refusal must say why.
void checkStatementRead(const StatementRead& read, StatementAccount account, int fileLines);

// Replays a loan statement that was read, beside the offset account's when
// that was read too, and aborts unless the answer holds together: charges in
// date order with days and amounts that can be, totals that add up, nothing
// partial flagged; or a refusal that says why.
void checkReplay(const StatementRead& loan, const StatementRead& offset);

// The number of lines of the input, as the readers count them.
int fuzzLineCount(const std::uint8_t* data, std::size_t size);
