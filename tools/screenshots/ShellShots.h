/*
 * Shot functions for the splash, the wizard's pages, the partner dialog and the information
 * windows.
 */
#pragma once

#include "ShotContext.h"

namespace ShellShots {
void splash(ShotContext& context);
void welcome(ShotContext& context);
void timing(ShotContext& context);
void closing(ShotContext& context);
void partner(ShotContext& context);
void wizardPages(ShotContext& context);
} // namespace ShellShots
