// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/zip_writer.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <ctime>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"
#include "workbook/zip_file_writer.h"
#include "workbook/zip_reader.h"

namespace sw {
namespace {

// Reads the fields as local time, so the expected DOS stamps hold in whatever zone the test runs.
// std::tm counts years from 1900 and months from 0: March 2024 becomes tm_year 124, tm_mon 2.
std::chrono::system_clock::time_point localTime(int year, int month, int day, int hour, int minute,
                                                int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // A negative value makes mktime work out whether daylight saving applies; 0 would shift summer
    // times by the saving offset.
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

// Joins two bytes, low byte first: AF 6D gives 0x6DAF. The casts to unsigned char stop bytes of
// 0x80 and above from sign-extending into the high half. Both at and at + 1 must lie inside the
// string.
std::uint16_t field16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// Finishes through a const reference, so the caller can go on using the writer. A failure is
// recorded with EXPECT, since ASSERT cannot be used in a function that returns a value, and an
// empty string comes back.
std::string finished(const ZipWriter& writer) {
    auto archive = writer.finish();
    EXPECT_TRUE(archive);
    return archive ? *archive : std::string();
}

TEST(ZipWriter, WritesTheExactRecordLayout) {
    ZipWriter writer(localTime(2024, 3, 5, 13, 45, 31));
    ASSERT_TRUE(writer.addEntry("a.txt", "abc"));
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes; a plain literal would end at the first one. Names sit in
    // literals of their own because a hex escape takes every hex digit after it, and the a of
    // a.txt is one. Offset 38 is 30 header bytes + 5 of name + 3 of data; 51 is 46 + 5.
    const std::string expected =
        // local header, name, data
        "PK\x03\x04\x14\x00\x00\x08\x00\x00\xAF\x6D\x65\x58\xC2\x41\x24\x35"
        "\x03\x00\x00\x00\x03\x00\x00\x00\x05\x00\x00\x00"
        "a.txtabc"
        // central header, name
        "PK\x01\x02\x14\x00\x14\x00\x00\x08\x00\x00\xAF\x6D\x65\x58\xC2\x41\x24\x35"
        "\x03\x00\x00\x00\x03\x00\x00\x00\x05\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x00\x00\x00"
        "a.txt"
        // end record: one entry, 51 bytes of central directory at offset 38
        "PK\x05\x06\x00\x00\x00\x00\x01\x00\x01\x00\x33\x00\x00\x00\x26\x00\x00\x00\x00\x00"s;
    EXPECT_EQ(finished(writer), expected);
}

TEST(ZipWriter, EmptyWriterGivesTheEndRecordAlone) {
    const ZipWriter writer;
    EXPECT_EQ(finished(writer), std::string("PK\x05\x06", 4) + std::string(18, '\0'));
}

// Time packs hour << 11, minute << 5 and second / 2, so 13:45:31 gives 26624 + 1440 + 15 = 0x6DAF
// and the odd second is lost. Date packs (year - 1980) << 9, month << 5 and day: 22528 + 96 + 5 =
// 0x5865. The last row uses the highest year the seven bits hold, 127.
TEST(ZipWriter, DosTimestampFromLocalTime) {
    const struct {
        int year, month, day, hour, minute, second;
        std::uint16_t time, date;
    } cases[] = {
        {2024, 3, 5, 13, 45, 31, 0x6DAF, 0x5865},
        {1980, 1, 1, 0, 0, 0, 0x0000, 0x0021},
        {1979, 12, 31, 23, 59, 59, 0xBF7D, 0x019F},  // before 1980: year field 0
        {2107, 12, 31, 23, 59, 58, 0xBF7D, 0xFF9F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        const ZipWriter writer(localTime(c.year, c.month, c.day, c.hour, c.minute, c.second));
        EXPECT_EQ(writer.dosTime(), c.time);
        EXPECT_EQ(writer.dosDate(), c.date);
    }
}

TEST(ZipWriter, Crc32OfKnownInputs) {
    EXPECT_EQ(zipCrc32(""), 0u);
    EXPECT_EQ(zipCrc32("abc"), 0x352441C2u);
    // The published check value of this CRC-32 variant.
    EXPECT_EQ(zipCrc32("123456789"), 0xCBF43926u);
}

TEST(ZipWriter, StoresUnlessDeflatingMakesItSmaller) {
    // A fixed seed gives the same noise on every run.
    std::mt19937 random(7);
    std::string noise(4000, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    // The 64 and 65 byte rows pin the switch from stored (0) to deflated (8) for input that
    // compresses well; the noise row shows that length alone does not choose deflate.
    const struct {
        const char* label;
        std::string data;
        std::uint16_t method;
    } cases[] = {
        {"empty", "", 0},
        {"64 bytes of repeated text", std::string(64, 'a'), 0},
        {"65 bytes of repeated text", std::string(65, 'a'), 8},
        {"random bytes", noise, 0},
        {"sheet XML", std::string(100000, '<'), 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ZipWriter writer;
        ASSERT_TRUE(writer.addEntry("e", c.data));
        const std::string archive = finished(writer);
        // The method sits at offset 8 of the local header; the reader's view of the entry is
        // checked separately below.
        EXPECT_EQ(field16(archive, 8), c.method);
        const auto reader = ZipReader::open(archive);
        ASSERT_TRUE(reader);
        const auto entry = (*reader)->entry("e");
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->method, c.method);
        EXPECT_EQ(entry->uncompressedSize, static_cast<std::int64_t>(c.data.size()));
        EXPECT_EQ(entry->crc32, zipCrc32(c.data));
        if (c.method == 0) {
            EXPECT_EQ(entry->compressedSize, entry->uncompressedSize);
        } else {
            EXPECT_LT(entry->compressedSize, entry->uncompressedSize);
        }
        EXPECT_EQ((*reader)->read("e"), c.data);
    }
}

TEST(ZipWriter, NamesAreUtf8AndFlaggedInBothHeaders) {
    ZipWriter writer;
    const std::string name = "Übersicht/Straße.xml";
    ASSERT_TRUE(writer.addEntry(name, "x"));
    const std::string archive = finished(writer);
    // The central header follows the 30-byte local header, the name and one stored data byte. The
    // name has 20 characters but 22 UTF-8 bytes, so this is 53.
    const std::size_t central = 30 + name.size() + 1;
    // Bit 11 marks the name as UTF-8. The flags are at offset 6 in the local header but 8 in the
    // central one, which has an extra version field.
    EXPECT_EQ(field16(archive, 6) & 0x0800, 0x0800);
    EXPECT_EQ(field16(archive, central + 8) & 0x0800, 0x0800);
    EXPECT_EQ(archive.substr(30, name.size()), name);
    EXPECT_EQ(archive.substr(central + 46, name.size()), name);
}

TEST(ZipWriter, FinishKeepsTheWriterUnlessMovedFrom) {
    ZipWriter writer;
    ASSERT_TRUE(writer.addEntry("one", std::string(500, 'x')));
    ASSERT_TRUE(writer.addEntry("two", "2"));
    const std::string first = finished(writer);
    EXPECT_EQ(finished(writer), first);
    // The consuming call comes last, as the writer's contents are not relied on after it.
    EXPECT_EQ(std::move(writer).finish(), first);
}

// Fields are never cut: what would need ZIP64 is refused and leaves the writer as it was.
TEST(ZipWriter, RefusesWhatWouldExceedTheFormat) {
    ZipWriter writer;
    // 65534 is the highest count accepted: 65535 (0xFFFF) in the 16-bit count field is the ZIP64
    // marker.
    for (int i = 0; i < 65534; ++i) {
        ASSERT_TRUE(writer.addEntry(std::to_string(i), ""));
    }
    const std::string before = finished(writer);
    EXPECT_EQ(writer.addEntry("one too many", "").error().kind, ZipError::Kind::zip64NotSupported);
    EXPECT_EQ(finished(writer), before);
    const auto reader = ZipReader::open(before);
    ASSERT_TRUE(reader);
    EXPECT_EQ((*reader)->entryNames().size(), 65534u);

    ZipWriter names;
    // The name length is a 16-bit field too, but here 65535 itself is allowed and 65536 is the
    // first refused.
    ASSERT_TRUE(names.addEntry(std::string(65535, 'n'), "ok"));
    EXPECT_EQ(names.addEntry(std::string(65536, 'n'), "").error().kind,
              ZipError::Kind::zip64NotSupported);

    // 4 GiB - 1 bytes of address space, never touched: the size alone is refused.
    constexpr std::size_t huge = 0xFFFFFFFF;
    void* memory =
        mmap(nullptr, huge, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    ZipWriter big;
    EXPECT_EQ(
        big.addEntry("huge", std::string_view(static_cast<const char*>(memory), huge)).error().kind,
        ZipError::Kind::zip64NotSupported);
    munmap(memory, huge);
    // 22 bytes is the end record alone, so the refused entry left nothing behind. The mapping is
    // already gone here, so finishing must not touch the refused data.
    EXPECT_EQ(finished(big).size(), 22u);
}

// Pieces deflated apart, on threads of their own, join into one entry that reads back as their
// data in order with the right CRC: also an empty piece, a piece that does not shrink (random
// bytes need more room than deflate's bound of a whole stream leaves for a flush) and data
// deflated by the writer itself between them.
TEST(ZipFileWriter, PiecesDeflatedOnSeveralThreadsJoinIntoOneEntry) {
    std::mt19937 random(99);
    std::string noise(300000, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    std::string text;
    for (int i = 0; text.size() < 500000; ++i)
        text += "<row r=\"" + std::to_string(i) + "\"><c r=\"A1\"><v>" + std::to_string(i * 7) +
                "</v></c></row>";
    const std::vector<std::string> data = {text.substr(0, 1000), "", noise, "x", text};
    // Sized before the threads start, so each one writes only its own element and the vector never
    // reallocates under them.
    std::vector<DeflatedPiece> pieces(data.size());
    {
        // Leaving this block destroys the jthreads, which joins them; only then are the pieces
        // complete and readable. The index is captured by value because the loop goes on changing
        // it.
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < data.size(); ++i)
            threads.emplace_back([&, i] { PieceDeflater().deflate(data[i], pieces[i]); });
    }
    const test::TempDir dir;
    auto writer = ZipFileWriter::create(dir / "pieces.zip");
    ASSERT_TRUE(writer.has_value());
    ASSERT_TRUE(writer->beginEntry("data").has_value());
    std::string expected;
    for (std::size_t i = 0; i < data.size(); ++i) {
        ASSERT_TRUE(writer->appendPiece(pieces[i]).has_value());
        expected += data[i];
        // Puts data deflated by the writer right after the noise piece and before the next one,
        // with expected built in the same order.
        if (i == 2) {
            ASSERT_TRUE(writer->appendToEntry("between").has_value());
            expected += "between";
        }
    }
    ASSERT_TRUE(writer->endEntry().has_value());
    ASSERT_TRUE(writer->commit().has_value());
    const auto reader = ZipReader::open(test::readFile(dir / "pieces.zip"));
    ASSERT_TRUE(reader.has_value());
    const auto read = (*reader)->read("data");
    ASSERT_TRUE(read.has_value()) << read.error().description();
    // Compared as a bool so that a mismatch does not print some 800 KB of data.
    EXPECT_TRUE(*read == expected);
    // The noise takes about 300000 of the roughly 400500 bytes allowed, so the row text must
    // shrink to about a fifth for this to pass.
    EXPECT_LT((*reader)->entry("data")->compressedSize,
              static_cast<std::int64_t>(expected.size() / 2));
}

}  // namespace
}  // namespace sw
