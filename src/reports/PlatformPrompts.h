#pragma once

#include "common/ReportPrompts.h"

// The file dialog and print dialog of the platform. Replacing a file is
// confirmed by the report run itself.
ReportPrompts platformReportPrompts();
