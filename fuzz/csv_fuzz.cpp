// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// Decoding, delimiter detection, parsing, writing and anonymising arbitrary bytes: nothing may
// crash or hang, and what is written must read back as the same rows.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/anonymize/anonymizer.h"
#include "core/csv/csv_batch_reader.h"
#include "core/csv/csv_reader.h"
#include "core/csv/csv_writer.h"
#include "core/text/utf8.h"

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

class CountingRandom final : public sw::RandomSource {
  public:
    void fill(std::span<std::uint8_t> bytes) override {
        for (auto& byte : bytes) {
            state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
            byte = static_cast<std::uint8_t>(state_ >> 56);
        }
    }

  private:
    std::uint64_t state_ = 1;
};

// Keeps the rows an anonymizer hands out.
class RowCollector final : public sw::AnonymizedRowSink {
  public:
    bool acceptRow(std::size_t row, std::span<const std::string_view> cells) override {
        check(row == rows.size());
        rows.emplace_back(cells.begin(), cells.end());
        return true;
    }
    sw::DataTable::Rows rows;
};

void checkTable(const sw::DataTable& table, char delimiter) {
    std::size_t widest = 0;
    for (std::size_t r = 0; r < table.rowCount(); ++r) {
        check(table.rowLength(r) >= 1);  // every parsed row has at least one cell
        widest = std::max(widest, table.rowLength(r));
    }
    check(static_cast<std::size_t>(table.columnCount()) == widest);
    if (table.rowCount() > 0)
        check(!table.rowText(table.rowCount() - 1).empty());  // no blank last row

    // What the writer makes of it reads back as the same rows.
    auto written = sw::csvText(table, delimiter);
    check(written.has_value());
    auto decoded = sw::decodeCSVText(*written);
    check(decoded.has_value());
    check(sw::parseCSV(std::move(*decoded), delimiter) == table);
}

// The rows of `bytes` read in batches of `batchBytes`, one after the other (the blank rows at
// the end dropped, as an export drops them), as a file in memory.
std::optional<sw::DataTable::Rows> readInBatches(const std::string& bytes, std::size_t batchBytes) {
    const int fd = ::memfd_create("csv", MFD_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    const bool written =
        ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    std::optional<sw::DataTable::Rows> rows;
    for (const bool windows1252 : {false, true}) {
        if (!written)
            break;
        auto reader = sw::CSVBatchReader::open("/proc/self/fd/" + std::to_string(fd), windows1252,
                                               batchBytes);
        if (!reader) {  // only a file that holds no text is refused on opening
            check(reader.error().csvError() != nullptr &&
                  reader.error().csvError()->kind == sw::CSVError::Kind::notText);
            break;
        }
        sw::DataTable::Rows read;
        sw::CSVBatchReader::Batch batch;
        bool utf8 = true;
        while (utf8 && reader->read(batch)) {
            reader->parse(batch);
            utf8 = reader->stitch(batch);
            for (auto& row : batch.table.toRows())
                read.push_back(std::move(row));
        }
        check(!reader->error());
        if (!utf8)
            continue;
        const auto blank = [](const auto& row) {
            return std::all_of(row.begin(), row.end(), [](const auto& c) { return c.empty(); });
        };
        while (!read.empty() && blank(read.back()))
            read.pop_back();
        rows = std::move(read);
        break;
    }
    ::close(fd);
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto text = sw::decodeCSVText(bytes);
    if (!text)
        return 0;
    check(sw::firstInvalidUTF8(*text) == std::string_view::npos);
    const char detected = sw::detectDelimiter(*text);
    check(std::string_view(";,\t|").find(detected) != std::string_view::npos);
    const sw::DataTable table = sw::parseCSV(*text, detected);
    checkTable(table, detected);
    // Reading the bytes in batches, cut anywhere a line ends, gives the same rows.
    for (const std::size_t batch : {1u, 7u, 4096u})
        if (const auto rows = readInBatches(bytes, batch))
            check(*rows == table.toRows());
    // Another delimiter splits the same text differently; the rules must hold as well.
    checkTable(sw::parseCSV(*text, detected == ';' ? ',' : ';'), detected == ';' ? ',' : ';');

    // Anonymising keeps every row's shape, and a second run with the same anonymizer agrees.
    CountingRandom random;
    for (const bool keepSpecial : {false, true}) {
        sw::Anonymizer anonymizer({.consistentMapping = true, .keepSpecialCharacters = keepSpecial},
                                  random);
        const std::vector<std::size_t> columns = {0, 1, 2};
        const sw::DataTable result = anonymizer.anonymizeTable(table, columns, false);
        check(result.rowCount() == table.rowCount());
        for (std::size_t r = 0; r < table.rowCount(); ++r)
            check(result.rowLength(r) == table.rowLength(r));
        const sw::DataTable again = anonymizer.anonymizeTable(table, columns, false);
        check(again == result);  // the mapping is shared, so both runs agree
    }
    // A table run hands out exactly what the same random bytes give value by value.
    CountingRandom tableRandom;
    CountingRandom valueRandom;
    sw::Anonymizer byTable({}, tableRandom);
    sw::Anonymizer byValue({}, valueRandom);
    const std::vector<std::size_t> columns = {1, 0};
    const sw::DataTable result = byTable.anonymizeTable(table, columns, true);
    for (std::size_t r = 1; r < table.rowCount(); ++r)
        for (std::size_t c = 0; c < std::min<std::size_t>(2, table.rowLength(r)); ++c)
            check(result.cell(r, c) == byValue.anonymizeValue(table.cell(r, c)));

    // Rows handed out one by one (for writing in the same pass) are the rows of the table run.
    for (const bool consistent : {true, false}) {
        CountingRandom intoRandom;
        CountingRandom tableRandom2;
        sw::Anonymizer into({.consistentMapping = consistent}, intoRandom);
        sw::Anonymizer whole({.consistentMapping = consistent}, tableRandom2);
        RowCollector collected;
        check(into.anonymizeRowsInto(table, columns, true, collected));
        check(collected.rows == whole.anonymizeTable(table, columns, true).toRows());
        check(into.replacedCount() == whole.replacedCount());
    }
    return 0;
}
