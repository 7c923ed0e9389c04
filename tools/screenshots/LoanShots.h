#pragma once

#include "ShotContext.h"

// The three loan windows, on a calculated loan with features filled in.
namespace LoanShots {
void calculator(ShotContext& context);
void features(ShotContext& context);
void report(ShotContext& context);
} // namespace LoanShots
