// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Compound files (the container of the old binary office formats) are not read here: they are
// only told apart, because a workbook saved with a password is such a file too, holding the
// encrypted package, and needs other advice than a workbook in the old format.

#include <cstdint>

#include "workbook/zip_source.h"

namespace sw {

// True when `source` begins with the compound-file signature D0 CF 11 E0 A1 B1 1A E1 (its first
// four bytes alone already mark a file of the old format).
[[nodiscard]] bool hasCompoundFileSignature(const ZipSource& source);

// True when the compound file in `source` holds the streams of an encrypted workbook package,
// `EncryptionInfo` and `EncryptedPackage`, found by walking the chain of directory sectors
// (bounded, so a damaged or looping chain ends). False for anything else, including a file that
// cannot be read.
[[nodiscard]] bool isEncryptedPackage(const ZipSource& source);

}  // namespace sw
