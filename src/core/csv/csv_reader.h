// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Reading delimited text files into a DataTable.
//
// The reader works on raw bytes: it finds the text encoding itself (UTF-16 by byte-order mark,
// else UTF-8, else Windows-1252), guesses the delimiter from the first record and splits the
// text into rows and cells following the double-quote rules of CSV, leniently: malformed
// quoting is never an error. Nothing here keeps state between calls; every function may run on
// any thread.

#include <cstddef>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/csv/csv_error.h"
#include "core/io/progress.h"
#include "core/table/data_table.h"

namespace sw {

// A parsed file and the delimiter detectDelimiter chose for it.
struct CSVFile {
    DataTable table;
    char delimiter = ',';

    friend bool operator==(const CSVFile&, const CSVFile&) = default;
};

// Reads the whole file, decodes it (decodeCSVText), detects the delimiter (detectDelimiter) and
// parses it (parseCSV). Fails with the file system's error, passed on unchanged, when the file
// cannot be read, with CSVError notText when its first bytes hold no text (looksLikeBinary), or
// with CSVError unreadableEncoding. `progress` hears the fraction of the text parsed so far. A
// large file is read on `threads` threads (0: one per core).
[[nodiscard]] std::expected<CSVFile, CSVReadError> readCSVFile(
    const std::filesystem::path& path, const ProgressCallback& progress = {},
    std::size_t threads = 0);

// Turns file bytes into UTF-8 text:
// - bytes starting with FF FE or FE FF are UTF-16 (little- or big-endian by that mark); an odd
//   number of bytes or an unpaired surrogate fails with unreadableEncoding and its byte offset
//   (substituting would silently change the user's data); no other encoding is tried then;
// - otherwise a leading EF BB BF is dropped and the rest is taken as UTF-8 if it is valid, else
//   as Windows-1252. The five byte values Windows-1252 leaves undefined (81 8D 8F 90 9D) become
//   the C1 control characters of the same value, as in ISO 8859-1, so this step always succeeds;
// - finally one leading U+FEFF is removed.
// Valid UTF-8 is returned without copying the bytes.
[[nodiscard]] std::expected<std::string, CSVError> decodeCSVText(std::string bytes);

// How many of a file's first bytes looksLikeBinary looks at.
inline constexpr std::size_t kBinarySniffBytes = std::size_t{64} << 10;

// True when the first bytes of a file (up to kBinarySniffBytes of them) show that it holds no
// text: it begins with the signature of a ZIP archive (which workbooks are), gzip, bzip2, xz,
// zstd, 7-Zip or RAR archive, a compound file, PDF, PNG, JPEG, GIF, an executable or an SQLite
// database, or holds a NUL byte without being UTF-16 (which a byte-order mark announces).
[[nodiscard]] bool looksLikeBinary(std::string_view start) noexcept;

// The delimiter of the text's first record: the candidate among ';' ',' TAB '|' that occurs most
// often outside double quotes before the first CR or LF outside quotes. Equal counts go to the
// earlier candidate in that order; with no candidate at all the result is ','.
[[nodiscard]] char detectDelimiter(std::string_view text) noexcept;

// Splits UTF-8 text into rows and cells. `delimiter` must be an ASCII character other than the
// double quote; other values split nothing. Quoting: a double quote opens a quoted part when the
// cell collected so far is empty, else it is literal; inside quotes two double quotes stand for
// one, a single one ends the quoted part, and text after it joins the same cell. CR, LF and
// CR LF end a row outside quotes. An unterminated quote takes the rest of the text into its
// cell. A final line break adds no row, and trailing rows without any non-empty cell are
// dropped. The text is compacted in place into the table's storage, so pass it by move.
// `progress` hears the fraction of the text parsed so far.
[[nodiscard]] DataTable parseCSV(std::string text, char delimiter,
                                 const ProgressCallback& progress = {});

namespace internal {
// The decoder's result without moving valid UTF-8 bytes: the text is text[start, end).
struct DecodedText {
    std::string text;
    std::size_t start = 0;
};
[[nodiscard]] std::expected<DecodedText, CSVError> decodeCSVBytes(std::string bytes);
// Appends `bytes` read as Windows-1252 (the step of decodeCSVText for text that is not UTF-8).
void appendWindows1252(std::string& out, std::string_view bytes);
// parseCSV over text[start, end). `checked`: the text is known to be well-formed UTF-8.
[[nodiscard]] DataTable parseCSV(std::string text, std::size_t start, char delimiter,
                                 const ProgressCallback& progress, bool checked = false);
// readCSVFile through CSVBatchReader: the file is read in batches of about `batchBytes`, parsed
// on `threads` threads and put together in order.
[[nodiscard]] std::expected<CSVFile, CSVReadError> readCSVFileInBatches(
    const std::filesystem::path& path, const ProgressCallback& progress, std::size_t threads,
    std::size_t batchBytes = std::size_t{1} << 20);
}  // namespace internal

}  // namespace sw
