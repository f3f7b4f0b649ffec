#pragma once

// The engine's load, export and overwrite-guard jobs, from where they live.

#include "cli/output_guard.h"
#include "workbook/anonymized_export.h"
#include "workbook/document_loader.h"

namespace sw {
using cli::wouldOverwriteSource;
}
