// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// Looks for personal-data columns in arbitrary tables: nothing may crash, every column gets its
// one hint, and no table may take long (scripts/fuzz.sh runs this target with a time limit of
// 2 seconds per input and inputs of up to 64 KiB, which a quadratic rule would overrun).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/hints/personal_data_detector.h"
#include "core/table/data_table.h"
#include "fuzz_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const sw::DataTable table(sw::fuzz::rowsFromBytes(
        std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), 4096, 512));
    const sw::PersonalDataOptions options{.hasHeaderRow = (data[0] & 1) != 0,
                                          .referenceYear = 1990 + data[0] % 64};
    const auto hints = sw::detectPersonalData(table, options);
    if (hints.size() != static_cast<std::size_t>(table.columnCount()))
        std::abort();
    for (std::size_t c = 0; c < hints.size(); ++c)
        if (hints[c].column != static_cast<std::int64_t>(c))
            std::abort();
    return 0;
}
