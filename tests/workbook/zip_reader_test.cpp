// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/zip_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/localization.h"
#include "support/temp_dir.h"
#include "workbook/internal/zip_part.h"
#include "zip_test_archive.h"

namespace sw {
namespace {

using test::RawArchive;
using test::RawEntry;

// Forges ZIP archives in memory with RawArchive, opens them through ZipReader and checks what
// comes back, both for sound bytes and for bytes with one field or payload damaged. Damage to the
// end record or central directory must make open fail, while a bad local header, payload or
// checksum must fail only the read of its own entry. Contents can be fetched whole with read,
// piecewise with stream, or through ZipPartSource on top of a stream, and the later tests hold the
// piecewise ways to the result of read. Errors are compared as whole ZipError values, so kind,
// name and number must all match.
std::shared_ptr<const ZipReader> openOrFail(const RawArchive& archive) {
    auto reader = ZipReader::open(archive.build());
    // An ASSERT macro cannot be used in a function that returns a value, so a failed open is only
    // recorded here. The caller gets a null pointer and has to stop itself, which is why
    // ASSERT_TRUE(reader) follows the calls.
    EXPECT_TRUE(reader.has_value()) << (reader ? "" : reader.error().description());
    return reader ? *reader : nullptr;
}

// Joins the piece to itself the given number of times, which gives compressible content of a known
// length: ten digits repeated 500 times make 5000 bytes. Zero times gives an empty string.
std::string repeated(std::string_view piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

TEST(ZipReader, ReadsStoredAndDeflatedEntriesWithTheirRecords) {
    const std::string sheet = repeated("<row><c t=\"s\"><v>7</v></c></row>", 500);
    RawArchive archive;
    archive.prefix = "self-extractor stub";  // offsets are absolute, not relative to the end
    archive.entries = {{.name = "b.txt", .content = "hello"},
                       {.name = "a/sheet.xml", .content = sheet, .method = 8},
                       {.name = "empty", .content = ""}};
    const auto reader = openOrFail(archive);
    ASSERT_TRUE(reader);

    // Names come back sorted by their bytes, not in archive order: "b.txt" was written first but
    // is listed second.
    EXPECT_EQ(reader->entryNames(), (std::vector<std::string>{"a/sheet.xml", "b.txt", "empty"}));
    EXPECT_EQ(reader->read("b.txt"), "hello");
    EXPECT_EQ(reader->read("a/sheet.xml"), sheet);
    EXPECT_EQ(reader->read("empty"), "");

    const auto entry = reader->entry("a/sheet.xml");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->method, 8);
    EXPECT_EQ(entry->uncompressedSize, static_cast<std::int64_t>(sheet.size()));
    // Holds because build() deflates with the same helper at the same default level. Another level
    // on either side could change the size.
    EXPECT_EQ(entry->compressedSize, static_cast<std::int64_t>(test::rawDeflate(sheet).size()));
    // The first entry takes 30 bytes of fixed header, 5 of name and 5 of data, so the second
    // header starts 40 bytes after the prefix. The prefix counts too, as offsets are measured from
    // the first byte of the archive.
    EXPECT_EQ(entry->localHeaderOffset, static_cast<std::int64_t>(archive.prefix.size() + 40));
    EXPECT_EQ(entry->crc32, test::crcOf(sheet));
}

TEST(ZipReader, CentralDirectoryRulesOverLocalHeader) {
    // Writers that stream put zero sizes in the local header and a data descriptor after the
    // data; only the local name and extra lengths may be used.
    RawArchive archive;
    // The nine extra bytes stand in the local header only; the central record declares none. The
    // data therefore starts at 30 + 5 + 9 = 44, and a reader that took the extra length from the
    // central record would start at 35, among the 'E's.
    archive.entries = {{.name = "x.xml",
                        .content = repeated("abc", 300),
                        .method = 8,
                        .localExtra = std::string(9, 'E')}};
    std::string bytes = archive.build();
    // With no prefix the only local header starts at byte 0. The CRC lies at 14 to 17, the
    // compressed size at 18 to 21 and the uncompressed size at 22 to 25. The loop must stop before
    // 26, where the name length begins, since that one is still needed.
    for (std::size_t at = 14; at < 26; ++at)
        bytes[at] = '\0';  // local CRC and both sizes
    const auto reader = ZipReader::open(bytes);
    ASSERT_TRUE(reader);
    EXPECT_EQ((*reader)->read("x.xml"), repeated("abc", 300));
}

// The end record may stand up to 65 535 bytes before the end: behind the longest comment, or
// behind as many bytes of junk that no length field declares. An archive read from its open file
// must be found there exactly as one in memory, and an empty archive is no changed file.
TEST(ZipReader, FindsTheEndRecordBehindCommentsUpToTheLongestPossible) {
    // A comment of 65536 bytes writes a length field of 0, because only the low 16 bits are kept,
    // and puts the end record one byte too far from the end. Junk leaves the length field at 0 as
    // well, so 65535 bytes of it must be accepted although the record does not account for them.
    const struct {
        std::size_t commentLength;
        std::size_t junkLength;
        bool opens;
    } cases[] = {{0, 0, true},      {1, 0, true},     {65535, 0, true},
                 {65536, 0, false}, {0, 65535, true}, {0, 65536, false}};
    const test::TempDir dir;
    for (const auto& c : cases) {
        // Without entries the end record is all there is before the comment or junk, so the search
        // has to work with no central header to confirm the find.
        for (const bool empty : {false, true}) {
            SCOPED_TRACE(testing::Message() << "comment " << c.commentLength << ", junk "
                                            << c.junkLength << (empty ? ", no entries" : ""));
            RawArchive archive;
            if (!empty)
                archive.entries = {{.name = "a", .content = "1"}};
            archive.comment = std::string(c.commentLength, 'c');
            const std::string bytes = archive.build() + std::string(c.junkLength, 'j');
            test::writeFile(dir / "a.zip", bytes);
            // Opened afresh for each case because the source is moved into the reader below and
            // cannot be used again.
            auto file = ZipSource::openFile(dir / "a.zip");
            ASSERT_TRUE(file.has_value());
            // Guards the purpose of the test: if the source had loaded the file into memory, both
            // readers below would take the same path.
            ASSERT_FALSE(file->inMemory());
            for (auto reader : {ZipReader::open(bytes), ZipReader::open(std::move(*file))}) {
                if (!c.opens) {
                    ASSERT_FALSE(reader);
                    // A record that is out of reach counts as no archive at all, not as a corrupt
                    // one.
                    EXPECT_EQ(reader.error().kind, ZipError::Kind::notAZip);
                    continue;
                }
                ASSERT_TRUE(reader) << reader.error().description();
                if (empty) {
                    EXPECT_TRUE((*reader)->entryNames().empty());
                } else {
                    EXPECT_EQ((*reader)->read("a"), "1");
                }
            }
        }
    }
}

TEST(ZipReader, RefusesWhatIsNoArchive) {
    // The inputs are nothing, 21 bytes (one short of the smallest end record), a bare end
    // signature without its fields, long text, and a local header signature with no end record
    // behind it. The explicit length of 4 keeps the string constructor from relying on a
    // terminator.
    const std::string cases[] = {"", std::string(21, '\0'), "PK\x05\x06", std::string(5000, 'x'),
                                 std::string("PK\x03\x04", 4) + std::string(100, '\0')};
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        const auto reader = ZipReader::open(bytes);
        ASSERT_FALSE(reader);
        EXPECT_EQ(reader.error().kind, ZipError::Kind::notAZip);
    }
}

TEST(ZipReader, EndRecordAloneIsAnEmptyArchive) {
    const std::string bytes = RawArchive{}.build();
    // The end record is 4 bytes of signature, four 16-bit fields, two 32-bit fields and the 16-bit
    // comment length: 4 + 8 + 8 + 2 = 22.
    ASSERT_EQ(bytes.size(), 22u);
    const auto reader = ZipReader::open(bytes);
    ASSERT_TRUE(reader);
    EXPECT_TRUE((*reader)->entryNames().empty());
    EXPECT_FALSE((*reader)->entry("xl/workbook.xml"));
    // A missing entry is an error that carries the name asked for, while entry() above merely
    // comes back empty.
    EXPECT_EQ((*reader)->read("xl/workbook.xml").error(),
              (ZipError{ZipError::Kind::entryNotFound, "xl/workbook.xml"}));
}

TEST(ZipReader, LookupPrefersExactNameThenIgnoresCase) {
    RawArchive archive;
    // The two styles entries differ only in case, and the one with capitals is written first and
    // also sorts first. A lookup that folded case straight away would return it for
    // "xl/styles.xml" too. The umlaut name shows that folding goes beyond ASCII.
    archive.entries = {{.name = "XL/Workbook.xml", .content = "upper"},
                       {.name = "[Content_Types].xml", .content = "types"},
                       {.name = "Docs/ÄRGER.xml", .content = "umlaut"},
                       {.name = "xl/styles.XML", .content = "styles-upper"},
                       {.name = "xl/styles.xml", .content = "styles-exact"}};
    const auto reader = openOrFail(archive);
    ASSERT_TRUE(reader);
    const struct {
        const char* request;
        const char* content;  // nullptr: not found
    } cases[] = {
        {"xl/workbook.xml", "upper"},      {"XL/WORKBOOK.XML", "upper"},
        {"[content_types].xml", "types"},  {"docs/ärger.xml", "umlaut"},
        {"xl/styles.xml", "styles-exact"}, {"xl/styles.XML", "styles-upper"},
        {"XL/STYLES.XML", "styles-upper"},  // both fold alike: the first in name order
        {"xl/workbook.xm", nullptr},       {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        const auto content = reader->read(c.request);
        if (c.content == nullptr) {
            ASSERT_FALSE(content);
            // The error repeats the request as it was spelled, even when it is empty, and entry()
            // has to agree with read() about what exists.
            EXPECT_EQ(content.error(), (ZipError{ZipError::Kind::entryNotFound, c.request}));
            EXPECT_FALSE(reader->entry(c.request));
        } else {
            EXPECT_EQ(content, c.content);
            ASSERT_TRUE(reader->entry(c.request));
        }
    }
}

TEST(ZipReader, LaterEntryOfTheSameNameWins) {
    RawArchive archive;
    // The two differ in method as well as content, so a mix of one record with the other's data
    // would not read back as "second".
    archive.entries = {{.name = "dup", .content = "first"},
                       {.name = "dup", .content = "second", .method = 8}};
    const auto reader = openOrFail(archive);
    ASSERT_TRUE(reader);
    // The names are unique: the earlier record is replaced, not listed beside the later one.
    EXPECT_EQ(reader->entryNames().size(), 1u);
    EXPECT_EQ(reader->read("dup"), "second");
}

TEST(ZipReader, ReplacesInvalidUtf8InNames) {
    RawArchive archive;
    // The literal is split because b and c are hexadecimal digits and would otherwise be taken
    // into the escape before them.
    archive.entries = {{.name = "a\xFF"
                                "b\xE2\x82"
                                "c\xC3\xA4.xml",
                        .content = "x"}};
    const auto reader = openOrFail(archive);
    ASSERT_TRUE(reader);
    // The stray byte FF becomes one replacement character. The cut-off sequence E2 82 also becomes
    // one, not one for each byte, and the valid pair C3 A4 is kept.
    EXPECT_EQ(reader->entryNames(), std::vector<std::string>{"a\xEF\xBF\xBD"
                                                             "b\xEF\xBF\xBD"
                                                             "c\xC3\xA4.xml"});
}

TEST(ZipReader, UnsupportedMethodFailsOnlyThatEntry) {
    RawArchive archive;
    // build() deflates only for method 8, so these bytes are stored as they are under method
    // number 12.
    archive.entries = {{.name = "bz", .content = "BZh9...", .method = 12},
                       {.name = "ok", .content = "fine"}};
    const auto reader = openOrFail(archive);
    ASSERT_TRUE(reader);
    // This error carries the method number and leaves the name empty, unlike the other read
    // errors.
    EXPECT_EQ(reader->read("bz").error(),
              (ZipError{ZipError::Kind::unsupportedCompression, "", 12}));
    // The record stays available, so a caller can find out the method of an entry it cannot read.
    EXPECT_EQ(reader->entry("bz")->method, 12);
    EXPECT_EQ(reader->read("ok"), "fine");
}

TEST(ZipReader, DeflatedEntryOfDeclaredSizeZeroIsEmptyWithoutDecoding) {
    RawArchive archive;
    // The declared size is 0 because it is taken from the empty content, while the 11 payload
    // bytes are no deflate stream. Were they handed to the decoder, the read would fail.
    archive.entries = {{.name = "z", .content = "", .method = 8, .payload = "not deflate"}};
    const auto reader = openOrFail(archive);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->read("z"), "");
}

// Inconsistent size fields: a stream may run up to 1024 bytes past its declared size; beyond
// that the archive is refused instead of being cut silently at that capacity.
TEST(ZipReader, DeclaredSizeBoundsTheDecodedLength) {
    const std::string content = repeated("0123456789", 500);  // 5000 bytes
    // The content has 5000 bytes. Declared as 3976 it may reach 3976 + 1024 = 5000 and just fits;
    // declared as 3975 the limit is 4999 and it fails. The largest value used is 0xFFFFFFFE
    // because 0xFFFFFFFF is the Zip64 marker, which would stop the archive from opening.
    const struct {
        std::uint32_t declared;
        bool reads;
    } cases[] = {
        {5000, true}, {9000, true},  {0xFFFFFFFE, true},  // forged large: bounded by the data
        {3976, true}, {3975, false}, {1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.declared);
        RawArchive archive;
        archive.entries = {
            {.name = "s", .content = content, .method = 8, .uncompressedSize = c.declared}};
        const auto reader = openOrFail(archive);
        ASSERT_TRUE(reader);
        const auto read = reader->read("s");
        if (c.reads) {
            // A declared size that is too large or slightly too small does not pad or cut the
            // result: the length comes from the stream itself.
            EXPECT_EQ(read, content);
        } else {
            EXPECT_EQ(read.error(), (ZipError{ZipError::Kind::decompressionFailed, "s"}));
        }
    }
}

// Declared ahead of its definition further down because the next test already compares the two
// ways of reading.
std::expected<std::string, ZipError> streamAll(const ZipReader& reader, std::string_view name,
                                               std::size_t piece);

// A deflated entry may expand 100 times its stored size, or to 8 MiB whatever its ratio; both
// ways of reading refuse more alike.
TEST(ZipReader, RefusesEntriesThatExpandTooFar) {
    std::string lines;  // expands about ten times, like the parts of real workbooks
    // Grows past 12 MiB, beyond the fixed allowance, so this entry can pass only because its ratio
    // stays below 100. The changing numbers keep it from shrinking as far as a run of equal bytes
    // would.
    for (std::uint64_t i = 0; lines.size() < (std::size_t{12} << 20); ++i)
        lines += "<row r=\"" + std::to_string(i) + "\"><c><v>" + std::to_string(i * 7919 % 1000) +
                 "</v></c></row>";
    // Zeros deflate to roughly a thousandth of their size, far past the ratio of 100, so only the
    // 8 MiB allowance lets the first case through. One byte more and neither rule covers it.
    const struct {
        const char* label;
        std::string content;
        bool reads;
    } cases[] = {
        {"zeros at the allowance", std::string(std::size_t{8} << 20, '\0'), true},
        {"zeros past the allowance", std::string((std::size_t{8} << 20) + 1, '\0'), false},
        {"sheet-like text past the allowance", lines, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        RawArchive archive;
        archive.entries = {{.name = "xl/big.xml", .content = c.content, .method = 8}};
        const auto reader = openOrFail(archive);
        ASSERT_TRUE(reader);
        const auto whole = reader->read("xl/big.xml");
        // Compares the results as a whole, so on refusal both paths must return the same error,
        // not merely both fail.
        EXPECT_EQ(streamAll(*reader, "xl/big.xml", 65536), whole);
        if (c.reads) {
            EXPECT_EQ(whole, c.content);
            continue;
        }
        ASSERT_FALSE(whole.has_value());
        EXPECT_EQ(whole.error(),
                  (ZipError{ZipError::Kind::expandsTooFar, "xl/big.xml", kMaxExpansionRatio}));
        // The ratio is written out as 100 here, so the message is checked against a fixed number
        // and not against the constant again.
        EXPECT_EQ(whole.error().description(), LF("langErrExpandsTooFar", "xl/big.xml", 100));
    }
}

TEST(ZipReader, BrokenDeflateDataFailsWithTheRequestedName) {
    const std::string valid = test::rawDeflate(repeated("abc", 100));
    // "empty" is a payload that is present but has no bytes, though 300 are declared. In the
    // second case the low three bits of FF mark a final block of type 3, which deflate reserves.
    // The last one ends in the middle of a valid stream.
    const struct {
        const char* label;
        std::string payload;
    } cases[] = {
        {"empty", ""},
        {"reserved block type", "\xFF\xFF\xFF\xFF"},
        {"truncated", valid.substr(0, valid.size() / 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        RawArchive archive;
        archive.entries = {{.name = "Sheet.xml",
                            .content = repeated("abc", 100),
                            .method = 8,
                            .payload = c.payload}};
        const auto reader = openOrFail(archive);
        ASSERT_TRUE(reader);
        // The entry is stored as "Sheet.xml" but asked for in lower case; the error must name the
        // request and not the stored spelling.
        EXPECT_EQ(reader->read("sheet.xml").error(),
                  (ZipError{ZipError::Kind::decompressionFailed, "sheet.xml"}));
    }
}

// A damaged archive must not be read as if it were sound: the CRC-32 is checked.
TEST(ZipReader, CrcMismatchIsCorrupt) {
    // Both methods are run because stored data passes through no decoder that could notice damage.
    // The content is intact and only the lowest bit of the recorded CRC is flipped, so nothing but
    // the checksum comparison can fail.
    for (const std::uint16_t method : {0, 8}) {
        SCOPED_TRACE(method);
        RawArchive archive;
        archive.entries = {{.name = "data.xml",
                            .content = repeated("payload ", 40),
                            .method = method,
                            .crc = test::crcOf(repeated("payload ", 40)) ^ 1}};
        const auto reader = openOrFail(archive);
        ASSERT_TRUE(reader);
        EXPECT_EQ(reader->read("data.xml").error(),
                  (ZipError{ZipError::Kind::corrupt, "data.xml"}));
    }
}

TEST(ZipReader, RefusesZip64Markers) {
    // Puts a sound entry before the forged one, so the marker has to be noticed in a later record
    // and not just in the first.
    const auto withEntry = [](RawEntry entry) {
        RawArchive archive;
        archive.entries = {{.name = "a", .content = "1"}, std::move(entry)};
        return archive;
    };
    RawArchive count = withEntry({.name = "b", .content = "2"});
    // build() writes this value into both count fields of the end record.
    count.entryCount = 0xFFFF;
    RawArchive directory = withEntry({.name = "b", .content = "2"});
    directory.directoryOffset = 0xFFFFFFFF;
    const RawArchive cases[] = {
        count,
        directory,
        withEntry({.name = "b", .content = "2", .uncompressedSize = 0xFFFFFFFF}),
        withEntry({.name = "b", .content = "2", .compressedSize = 0xFFFFFFFF}),
        withEntry({.name = "b", .content = "2", .localHeaderOffset = 0xFFFFFFFF}),
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // The refusal comes from open itself, even when a single entry carries the marker, so the
        // sound entry "a" cannot be read either.
        const auto reader = ZipReader::open(cases[i].build());
        ASSERT_FALSE(reader);
        EXPECT_EQ(reader.error().kind, ZipError::Kind::zip64NotSupported);
    }
}

TEST(ZipReader, DamagedCentralDirectoryIsCorrupt) {
    // The error text for these parts comes from the string table, so the expected values are
    // looked up there too and do not depend on the wording.
    const std::string centralDirectory = L("langPartCentralDirectory");
    const std::string fileName = L("langPartFileName");
    RawArchive tooMany;
    tooMany.entries = {{.name = "a", .content = "1"}};
    tooMany.entryCount = 2;  // the second header would overlap the end record
    RawArchive pastEnd;
    pastEnd.entries = {{.name = "a", .content = "1"}};
    pastEnd.directoryOffset = 1'000'000;
    RawArchive wrongPlace;
    wrongPlace.entries = {{.name = "a", .content = "1"}};
    wrongPlace.directoryOffset = 0;  // a local header, not a central one

    // The last case is built by hand: 4 + 24 bytes lead to the name length at offset 28, set to
    // 255, and 16 more complete the 46-byte central header. The end record behind it declares one
    // entry in a directory at offset 0. The name would end at 46 + 255 = 301, but the archive has
    // only 68 bytes.
    const struct {
        const char* label;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"count beyond the headers", tooMany.build(), centralDirectory},
        {"offset past the end", pastEnd.build(), centralDirectory},
        {"offset at a local header", wrongPlace.build(), centralDirectory},
        // A central header whose name runs past the end of the archive.
        {"name past the end",
         std::string("PK\x01\x02", 4) + std::string(24, '\0') + std::string("\xFF\x00", 2) +
             std::string(16, '\0') + std::string("PK\x05\x06", 4) + std::string(6, '\0') +
             std::string("\x01\x00", 2) + std::string(8, '\0') + std::string(2, '\0'),
         fileName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto reader = ZipReader::open(c.bytes);
        ASSERT_FALSE(reader);
        EXPECT_EQ(reader.error(), (ZipError{ZipError::Kind::corrupt, c.text}));
    }
}

TEST(ZipReader, DamagedLocalHeaderOrDataIsCorrupt) {
    // Holds the lower-case name that is requested below, while the entries are stored as
    // "XL/A.xml"; the message has to follow the request.
    const std::string localHeader = LF("langPartLocalHeader", std::string("xl/a.xml"));
    // The first entry takes 30 + 5 + 1 = 36 bytes, so offset 40 lies four bytes into the next
    // header, where no signature stands. The two 0x7FFFFFFF values are far past the end yet are
    // not the Zip64 marker. When only the data is out of bounds, the error carries the plain name
    // and not the local header text.
    const struct {
        const char* label;
        RawEntry entry;
        std::string text;
    } cases[] = {
        {"signature", {.name = "XL/A.xml", .content = "1", .badLocalSignature = true}, localHeader},
        {"offset past the end",
         {.name = "XL/A.xml", .content = "1", .localHeaderOffset = 0x7FFFFFFF},
         localHeader},
        {"offset inside another header",
         {.name = "XL/A.xml", .content = "1", .localHeaderOffset = 40},
         localHeader},
        {"data past the end",
         {.name = "XL/A.xml", .content = "1", .compressedSize = 0x7FFFFFFF},
         "xl/a.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        RawArchive archive;
        archive.entries = {{.name = "other", .content = "2"}, c.entry};
        // Opening must succeed: local headers are not checked until their entry is read.
        const auto reader = openOrFail(archive);
        ASSERT_TRUE(reader);
        EXPECT_EQ(reader->read("xl/a.xml").error(), (ZipError{ZipError::Kind::corrupt, c.text}));
        // Read after the failure, to show that one damaged entry leaves the reader usable for the
        // others.
        EXPECT_EQ(reader->read("other"), "2");
    }
}

TEST(ZipError, DescriptionsCarryTheirArgument) {
    const struct {
        ZipError error;
        std::string key;
        std::string mustContain;
    } cases[] = {
        {{ZipError::Kind::corrupt, "central directory"}, "langErrCorrupt", "central directory"},
        {{ZipError::Kind::entryNotFound, "xl/workbook.xml"},
         "langErrEntryMissing",
         "xl/workbook.xml"},
        {{ZipError::Kind::unsupportedCompression, "", 12}, "langErrCompression", "12"},
        {{ZipError::Kind::decompressionFailed, "xl/sheet1.xml"},
         "langErrDecompress",
         "xl/sheet1.xml"},
        {{ZipError::Kind::notAZip}, "langErrNotZip", ""},
        {{ZipError::Kind::zip64NotSupported}, "langErrZip64", ""},
        {{ZipError::Kind::fileChanged}, "langErrFileChanged", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string text = c.error.description();
        // Text equal to the key means that the lookup found no entry for it.
        EXPECT_NE(text, c.key) << "no string table entry";
        // A remaining percent sign would be a placeholder that was never filled in.
        EXPECT_EQ(text.find('%'), std::string::npos) << text;
        // An empty mustContain is found in any text, so the kinds without an argument pass here
        // and rest on the two checks above.
        EXPECT_NE(text.find(c.mustContain), std::string::npos) << text;
    }
}

// The piecewise stream that large parts are parsed from must agree with the whole-entry read on
// every entry, sound or damaged, whatever the size of the pieces asked for, and whether the
// archive is in memory or read from its file piece by piece.
std::expected<std::string, ZipError> streamAll(const ZipReader& reader, std::string_view name,
                                               std::size_t piece) {
    // Some errors, such as a missing name, already show when the stream is opened. They are
    // returned the same way as those met while reading, so callers can compare either with the
    // result of read().
    auto stream = reader.stream(name);
    if (!stream)
        return std::unexpected(stream.error());
    std::string out;
    std::string buffer(piece, '\0');
    for (;;) {
        const auto count = stream->read(buffer.data(), piece);
        // What was collected so far is dropped, since the whole read returns no partial content
        // either.
        if (!count)
            return std::unexpected(count.error());
        // A count of zero is the only sign of the end; a piece shorter than asked for is not, and
        // the loop goes on.
        if (*count == 0)
            return out;
        EXPECT_LE(*count, piece);
        // Only the first count bytes are fresh; the rest of the buffer may still hold the piece
        // before.
        out.append(buffer, 0, *count);
    }
}

TEST(ZipReader, StreamAgreesWithTheWholeRead) {
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "<row r=\"" + std::to_string(i) + "\"><c><v>" + std::to_string(i * 7919 % 1000) +
                "</v></c></row>";
    const std::string small = repeated("0123456789", 500);
    const std::string valid = test::rawDeflate(small);
    // Does not compress: its stored bytes span several of the pieces read from a file.
    std::string noise(std::size_t{700} << 10, '\0');
    // A fixed seed for a xorshift generator: the bytes look random to the compressor but are the
    // same in each run, so a failure can be repeated. The state must not be zero, or it would stay
    // zero.
    std::uint64_t state = 88172645463325252ULL;
    for (char& c : noise) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        c = static_cast<char>(state);
    }
    const std::string packedNoise = test::rawDeflate(noise);
    // Besides sound entries the list holds errors that show at different moments: at once for a
    // bad header or unknown method, and after much data has been delivered for the truncated noise
    // and the wrong checksums. The sizes 3976 and 3975 sit on either side of the 1024-byte
    // tolerance for 5000 bytes of content.
    const std::vector<RawEntry> entries = {
        {.name = "stored", .content = text},
        {.name = "deflated", .content = text, .method = 8},
        {.name = "empty", .content = ""},
        {.name = "stored noise", .content = noise},
        {.name = "deflated noise", .content = noise, .method = 8},
        {.name = "truncated noise",
         .content = noise,
         .method = 8,
         .payload = packedNoise.substr(0, packedNoise.size() - 3000)},
        {.name = "declared just enough", .content = small, .method = 8, .uncompressedSize = 3976},
        {.name = "declared too small", .content = small, .method = 8, .uncompressedSize = 3975},
        {.name = "declared huge", .content = small, .method = 8, .uncompressedSize = 0xFFFFFFFE},
        {.name = "declared zero", .content = "", .method = 8, .payload = "not deflate"},
        {.name = "no data", .content = small, .method = 8, .payload = ""},
        {.name = "reserved block", .content = small, .method = 8, .payload = "\xFF\xFF\xFF\xFF"},
        // A dynamic block with one bit of its code table flipped (found by fuzzing): the text
        // and its CRC-32 still come out whole from a decoder that tolerates the flawed table.
        // Both paths must judge it alike.
        {.name = "flawed code table",
         .content = std::string("><\nbxabbabbb>a<\nb<>bcaabbb><ab>\nbbb>xcaxbx"),
         .method = 8,
         .payload = std::string("\x1d\xc7\xb1\x0d\x00\x30\x10\x02\xb1\x9e\x99\x10\xbb\x70\xbf\x04"
                                "\xe3\x47\x8a\x3a\xc7\x62\x85\x02\xa9\x85\xc3\xf5\xcf\x25\x02\xb2"
                                "\xeb\xd8\x03",
                                35)},
        {.name = "truncated",
         .content = small,
         .method = 8,
         .payload = valid.substr(0, valid.size() / 2)},
        {.name = "stored crc", .content = text, .crc = test::crcOf(text) ^ 1},
        {.name = "deflated crc", .content = text, .method = 8, .crc = test::crcOf(text) ^ 1},
        {.name = "bzip2", .content = small, .method = 12},
        {.name = "bad local header", .content = small, .badLocalSignature = true},
    };
    RawArchive archive;
    archive.entries = entries;
    const auto inMemory = openOrFail(archive);
    ASSERT_TRUE(inMemory);
    const test::TempDir dir;
    test::writeFile(dir / "a.zip", archive.build());
    auto file = ZipSource::openFile(dir / "a.zip");
    ASSERT_TRUE(file.has_value());
    // Makes sure that this source reads from disk, or the comparison would run twice over memory.
    ASSERT_FALSE(file->inMemory());
    const auto fromFile = ZipReader::open(std::move(*file));
    ASSERT_TRUE(fromFile.has_value());
    // A stored entry is read from a file as the pieces are asked for: tiny pieces would only
    // take long.
    const struct {
        const char* label;
        std::shared_ptr<const ZipReader> reader;
        std::vector<std::size_t> pieces;
    } sources[] = {{"in memory", inMemory, {1, 7, 65536}}, {"file", *fromFile, {4093, 65536}}};
    for (const auto& [label, reader, pieces] : sources) {
        for (const RawEntry& entry : entries) {
            SCOPED_TRACE(entry.name + " (" + label + ")");
            // The whole read from memory is the reference for both sources, so the file reader is
            // compared across sources as well as across ways of reading.
            const auto whole = inMemory->read(entry.name);
            EXPECT_EQ(reader->read(entry.name), whole);
            for (const std::size_t piece : pieces) {
                SCOPED_TRACE(piece);
                EXPECT_EQ(streamAll(*reader, entry.name, piece), whole);
            }
        }
    }
    // Agreement alone would also hold if both ways failed alike, so two entries are checked
    // against their real content.
    EXPECT_EQ(inMemory->read("deflated"), text);
    EXPECT_EQ(inMemory->read("deflated noise"), noise);
    EXPECT_EQ(inMemory->stream("missing").error(),
              (ZipError{ZipError::Kind::entryNotFound, "missing"}));
}

// Large parts are decoded on a second thread ahead of the parser: the bytes, the errors and the
// end must come out exactly as from the whole-entry read, also when the reader stops early and
// drains the rest, or is dropped half-way.
TEST(ZipReader, PrefetchedPartSourceAgreesWithTheWholeRead) {
    std::string text;
    for (int i = 0; text.size() < (std::size_t{9} << 20); ++i)  // above the prefetch threshold
        text += "<row r=\"" + std::to_string(i) + "\"><c><v>" + std::to_string(i * 7919 % 100003) +
                "</v></c></row>";
    // Used only for the truncated entry; build() packs the other two itself. Losing the last 1000
    // bytes leaves a long valid start, so the failure comes late.
    const std::string packed = test::rawDeflate(text, 1);
    const std::vector<RawEntry> entries = {
        {.name = "sound", .content = text, .method = 8},
        {.name = "crc", .content = text, .method = 8, .crc = test::crcOf(text) ^ 1},
        {.name = "truncated",
         .content = text,
         .method = 8,
         .payload = packed.substr(0, packed.size() - 1000)},
    };
    RawArchive archive;
    archive.entries = entries;
    const auto reader = openOrFail(archive);
    ASSERT_TRUE(reader);
    // Each entry goes through three lives of a source: read to the end, read once and then
    // drained, and read once and then destroyed.
    for (const RawEntry& entry : entries) {
        SCOPED_TRACE(entry.name);
        const auto whole = reader->read(entry.name);
        {
            internal::ZipPartSource source(*reader->stream(entry.name));
            // The hint is the declared size, so it is the same for the damaged entries and
            // promises nothing about how much can be read.
            EXPECT_EQ(source.sizeHint(), text.size());
            std::string out;
            std::string buffer(100000, '\0');
            std::optional<std::size_t> count;
            // The loop ends in two ways that must be told apart afterwards: no value means an
            // error, and a value of zero means the end.
            while ((count = source.read(buffer.data(), buffer.size())) && *count > 0)
                out.append(buffer, 0, *count);
            if (whole) {
                EXPECT_EQ(out, *whole);
                // Reading again after the end has to report the end again, not wait for more data
                // or fail.
                EXPECT_EQ(source.read(buffer.data(), buffer.size()), std::size_t{0});
            } else {
                EXPECT_FALSE(count.has_value());
                EXPECT_EQ(source.error(), whole.error());
            }
            // drain() reports whether the whole part was sound, also when nothing is left to
            // drain.
            EXPECT_EQ(source.drain(), whole.has_value());
        }
        {
            internal::ZipPartSource source(*reader->stream(entry.name));
            std::string buffer(1000, '\0');
            // The damage lies near the end or shows only in the checksum, so the first 1000 bytes
            // must arrive complete and correct for the broken entries too.
            ASSERT_TRUE(source.read(buffer.data(), buffer.size()));
            EXPECT_EQ(buffer, text.substr(0, 1000));
            // Reading stopped early, so the error has not been seen yet; drain() must go through
            // the rest to find it and leave it in error().
            EXPECT_EQ(source.drain(), whole.has_value());
            if (!whole) {
                EXPECT_EQ(source.error(), whole.error());
            }
        }
        {
            internal::ZipPartSource dropped(*reader->stream(entry.name));
            std::string buffer(10, '\0');
            EXPECT_TRUE(dropped.read(buffer.data(), buffer.size()));
        }  // must not hang or crash while the decoder is ahead
    }
}

}  // namespace
}  // namespace sw
