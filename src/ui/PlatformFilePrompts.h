#pragma once

#include "common/FilePrompts.h"

// The platform's file dialog.
FilePrompts platformFilePrompts();
