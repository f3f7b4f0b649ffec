// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// Writes arbitrary rows of UTF-8 text as a workbook with the XLSX row writer, every column a
// text column, and reads the file back: the sheet must hold exactly the texts written, in the
// rectangle the reader makes of them (rows padded to the widest, nothing after the last text).
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/utf8.h"
#include "fuzz_table.h"
#include "workbook/xlsx_reader.h"
#include "workbook/xlsx_writer.h"

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

// A folder of this process's own, in memory where the system has one (the files are written
// and synced for every input), removed when the process ends.
class ScratchFolder {
  public:
    ScratchFolder() {
        const std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        // A fuzz run ends without unwinding (a finding, the time limit): the folders of runs
        // that are gone are removed here.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(base, ignored)) {
            const std::string name = entry.path().filename().string();
            if (!name.starts_with(kPrefix))
                continue;
            const long pid = std::strtol(name.c_str() + kPrefix.size(), nullptr, 10);
            if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
                std::filesystem::remove_all(entry.path(), ignored);
        }
        path_ = base / (std::string(kPrefix) + std::to_string(::getpid()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  private:
    static constexpr std::string_view kPrefix = "sw-xlsx-writer-fuzz-";
    std::filesystem::path path_;
};

const std::filesystem::path& scratchFolder() {
    static const ScratchFolder folder;
    return folder.path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (sw::firstInvalidUTF8(bytes) != std::string_view::npos)
        return 0;  // a workbook holds text; the CSV target covers bytes that are not
    const sw::fuzz::Rows rows = sw::fuzz::rowsFromBytes(bytes, 64, 32);
    std::set<std::int64_t> textColumns;
    for (std::int64_t c = 0; c < 32; ++c)
        textColumns.insert(c);

    const std::filesystem::path path = scratchFolder() / "out.xlsx";
    {
        auto writer = sw::XLSXRowWriter::create(path, "S", false, textColumns);
        check(writer.has_value());
        for (const auto& row : rows) {
            const std::vector<std::string_view> cells(row.begin(), row.end());
            check(writer->appendRow(cells).has_value());
        }
        check(writer->finish().has_value());
    }
    auto document = sw::XLSXDocument::open(path);
    check(document.has_value());
    check((*document)->sheets().size() == 1);
    auto table = (*document)->table(0);
    check(table.has_value());

    // The rectangle of the texts written: up to the last row and the last column with text.
    std::size_t lastRow = 0;
    std::size_t width = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (!rows[r][c].empty()) {
                lastRow = r + 1;
                width = std::max(width, c + 1);
            }
        }
    }
    check(table->rowCount() == lastRow);
    check(static_cast<std::size_t>(table->columnCount()) == width);
    for (std::size_t r = 0; r < lastRow; ++r) {
        check(table->rowLength(r) == width);
        for (std::size_t c = 0; c < width; ++c) {
            const std::string_view expected =
                c < rows[r].size() ? std::string_view(rows[r][c]) : std::string_view();
            check(table->cell(r, c) == expected);
        }
    }
    return 0;
}
