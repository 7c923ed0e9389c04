#pragma once

#include "common/ReportPrompts.h"

// Report prompts for a test that expects none: each question asked fails the
// test and is answered as a person giving up would (no file, no printer).
ReportPrompts unexpectedPrompts();
