// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// Archives are checked against independent implementations: what ZipWriter writes must pass
// Info-ZIP and Python's zipfile, and what those tools and 7-Zip write must read back exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "workbook/zip_reader.h"
#include "workbook/zip_writer.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

// Single-quotes a path for the shell.
std::string quoted(const fs::path& path) {
    // Inside single quotes the shell treats no character as special except the quote itself. That
    // one is written by closing the quotes, adding an escaped quote and opening them again: it's
    // becomes 'it'\''s'.
    std::string out = "'";
    for (const char c : path.string()) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

struct ToolRun {
    // Stays -1 when the command could not be started or was ended by a signal, so a comparison
    // with 0 covers those cases too.
    int status = -1;
    std::string output;  // stdout and stderr
};

ToolRun run(const std::string& command) {
    ToolRun result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return result;
    std::array<char, 4096> buffer{};
    // Reads to the end before pclose, since a child that still has output to write would otherwise
    // block or be cut off. Appending by length keeps zero bytes in the output.
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        result.output.append(buffer.data(), n);
    }
    // pclose waits for the child and returns a wait status, not an exit code. The code may be
    // extracted only after WIFEXITED has confirmed a normal exit.
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Returns the first tool that is not found, or an empty string when all are there. `command -v` is
// answered by the shell and takes plain names as well as a full path such as kPython.
std::string missingTool(std::initializer_list<const char*> tools) {
    for (const char* tool : tools) {
        if (run(std::string("command -v ") + tool).status != 0)
            return tool;
    }
    return {};
}

bool onCi() {
    // The pointer is null when the variable is not set, and building a std::string from null is
    // undefined, so the test for null must come first. Values other than exactly "true" count as a
    // local run.
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string(ci) == "true";
}

// In CI a missing tool is a failure; locally the test is skipped.
#define REQUIRE_TOOLS(...)                                                              \
    do {                                                                                \
        if (const std::string missing = missingTool({__VA_ARGS__}); !missing.empty()) { \
            if (onCi())                                                                 \
                FAIL() << "test tool missing: " << missing;                             \
            GTEST_SKIP() << "test tool missing: " << missing;                           \
        }                                                                               \
    } while (0)

const char* const kPython = "/usr/bin/python3";

struct File {
    std::string name;
    std::string content;
};

// Chosen to take different routes through an archive: a repetitive sheet that compresses well,
// noise that does not, an empty file, and a name and text outside ASCII.
std::vector<File> sampleFiles() {
    std::string sheet;
    for (int row = 1; row <= 3000; ++row) {
        sheet += "<row r=\"" + std::to_string(row) + "\"><c r=\"A" + std::to_string(row) +
                 "\" t=\"s\"><v>" + std::to_string(row % 97) + "</v></c></row>";
    }
    // The standard fixes the sequence of mt19937 for a given seed, so the noise has the same bytes
    // in each run and on each platform.
    std::mt19937 random(42);
    std::string noise(6000, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    return {{"[Content_Types].xml", "<Types><Default Extension=\"xml\"/></Types>"},
            {"xl/worksheets/sheet1.xml", sheet},
            {"media/noise.bin", noise},
            {"empty.txt", ""},
            {"Übersicht/Straße.txt", "Grüße aus der Straße, mehr als vierundsechzig Bytes lang."}};
}

void writeTree(const fs::path& root, const std::vector<File>& files) {
    for (const File& file : files) {
        // Names such as xl/worksheets/sheet1.xml contain folders, which must exist before the file
        // can be written. Folders that are already there are accepted.
        fs::create_directories((root / file.name).parent_path());
        test::writeFile(root / file.name, file.content);
    }
}

TEST(ZipInterop, WrittenArchivesPassInfoZipAndPython) {
    // Has to stand in the test body itself: FAIL and GTEST_SKIP return from the function they are
    // in, so from a helper they would not end the test.
    REQUIRE_TOOLS("unzip", "zipinfo", kPython);
    const test::TempDir dir;
    const std::vector<File> files = sampleFiles();
    ZipWriter writer;
    for (const File& file : files) {
        ASSERT_TRUE(writer.addEntry(file.name, file.content));
    }
    // finish() is called on an rvalue and uses the writer up, so nothing may be added to it
    // afterwards.
    auto archive = std::move(writer).finish();
    ASSERT_TRUE(archive);
    const fs::path zip = dir / "out.zip";
    test::writeFile(zip, *archive);

    const ToolRun tested = run("unzip -t " + quoted(zip));
    EXPECT_EQ(tested.status, 0) << tested.output;
    EXPECT_NE(tested.output.find("No errors detected"), std::string::npos) << tested.output;
    EXPECT_EQ(tested.output.find("warning"), std::string::npos) << tested.output;

    const ToolRun listed = run("zipinfo " + quoted(zip));
    EXPECT_EQ(listed.status, 0) << listed.output;
    EXPECT_NE(listed.output.find(std::to_string(files.size()) + " files"), std::string::npos)
        << listed.output;
    EXPECT_NE(listed.output.find("xl/worksheets/sheet1.xml"), std::string::npos) << listed.output;

    // The UTF-8 locale lets unzip create names outside ASCII, and -o keeps it from asking before
    // it overwrites a file.
    const ToolRun unzipped =
        run("LC_ALL=C.UTF-8 unzip -q -o " + quoted(zip) + " -d " + quoted(dir / "unzip"));
    EXPECT_EQ(unzipped.status, 0) << unzipped.output;

    // Python checks every CRC, the UTF-8 flag and the method, and extracts everything.
    const ToolRun python = run(std::string(kPython) + " -c '" +
                               "import sys, zipfile\n"
                               "z = zipfile.ZipFile(sys.argv[1])\n"
                               "assert z.testzip() is None\n"
                               "for i in z.infolist():\n"
                               "    assert i.flag_bits & 0x800, i.filename\n"
                               "    print(i.compress_type, i.filename)\n"
                               "z.extractall(sys.argv[2])\n' " +
                               quoted(zip) + " " + quoted(dir / "python"));
    EXPECT_EQ(python.status, 0) << python.output;
    // The script prints the method before the name. 8 is deflate, expected for the repetitive
    // sheet; 0 is stored, expected for the noise, which compression would not make smaller.
    EXPECT_NE(python.output.find("8 xl/worksheets/sheet1.xml"), std::string::npos) << python.output;
    EXPECT_NE(python.output.find("0 media/noise.bin"), std::string::npos) << python.output;

    for (const File& file : files) {
        SCOPED_TRACE(file.name);
        // Info-ZIP's unzip takes names from an MS-DOS host for code page 437 despite the UTF-8
        // flag, so it only checks the ASCII names; Python checks them all.
        if (std::ranges::all_of(file.name, [](char c) { return (c & 0x80) == 0; })) {
            EXPECT_EQ(test::readFile(dir / "unzip" / file.name), file.content);
        }
        EXPECT_EQ(test::readFile(dir / "python" / file.name), file.content);
    }
}

TEST(ZipInterop, ReadsArchivesOfOtherTools) {
    REQUIRE_TOOLS("zip", "7z", kPython);
    const std::vector<File> files = sampleFiles();
    // In stream mode the Pipe object offers writing but no seeking, so zipfile cannot go back to
    // fill in sizes and puts them in data descriptors after the data. The comment makes the
    // archive end in additional bytes, so a reader has to search for the end record. [2:] strips
    // the "./" that os.walk(".") puts before the names.
    const std::string python =
        std::string(kPython) + " -c '" +
        "import os, sys, zipfile, io\n"
        "mode, out = sys.argv[1], sys.argv[2]\n"
        "class Pipe(io.RawIOBase):\n"
        "    def __init__(s, f): s.f = f\n"
        "    def writable(s): return True\n"
        "    def write(s, b): return s.f.write(b)\n"
        "f = open(out, \"wb\")\n"
        "target = Pipe(f) if mode == \"stream\" else f\n"
        "method = zipfile.ZIP_STORED if mode == \"stored\" "
        "else zipfile.ZIP_DEFLATED\n"
        "with zipfile.ZipFile(target, \"w\", method) as z:\n"
        "    for root, dirs, names in os.walk(\".\"):\n"
        "        for n in names:\n"
        "            p = os.path.join(root, n)[2:]\n"
        "            if mode == \"stream\":\n"
        "                with z.open(p, \"w\") as e: e.write(open(p, \"rb\").read())\n"
        "            else: z.write(p)\n"
        "    z.comment = b\"written for a test\"\n' ";
    // Each command runs inside the folder of sample files and writes ../out.zip.
    const struct {
        const char* label;
        std::string command;
    } cases[] = {
        {"Info-ZIP deflated", "zip -q -X -r ../out.zip ."},
        {"Info-ZIP stored", "zip -q -X -0 -r ../out.zip ."},
        {"Info-ZIP with a comment", "echo a comment | zip -q -X -z -r ../out.zip ."},
        {"Info-ZIP to a pipe (data descriptors)", "zip -q -X -r - . | cat > ../out.zip"},
        {"Python deflated", python + "deflated ../out.zip"},
        {"Python stored", python + "stored ../out.zip"},
        {"Python to a pipe (data descriptors)", python + "stream ../out.zip"},
        {"7-Zip deflated", "7z a -bd -tzip -mx=9 ../out.zip . >/dev/null"},
        {"7-Zip stored", "7z a -bd -tzip -mx=0 ../out.zip . >/dev/null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh folder per case matters, because zip and 7z add to an archive that already
        // exists; files from the previous tool would remain in it.
        const test::TempDir dir;
        writeTree(dir / "src", files);
        const ToolRun made = run("cd " + quoted(dir / "src") + " && " + c.command);
        ASSERT_EQ(made.status, 0) << made.output;

        const auto reader = ZipReader::open(test::readFile(dir / "out.zip"));
        ASSERT_TRUE(reader) << reader.error().description();
        // Looks entries up by name, so neither their order nor the folder entries that some tools
        // add make a difference.
        for (const File& file : files) {
            SCOPED_TRACE(file.name);
            const auto content = (*reader)->read(file.name);
            ASSERT_TRUE(content) << content.error().description();
            EXPECT_EQ(*content, file.content);
        }
    }
}

// 7-Zip's Deflate64 is a real archive with a method we do not decode: it is named, not misread.
TEST(ZipInterop, RefusesDeflate64ByMethodNumber) {
    REQUIRE_TOOLS("7z");
    const test::TempDir dir;
    const std::vector<File> files = sampleFiles();
    writeTree(dir / "src", files);
    const ToolRun made = run("cd " + quoted(dir / "src") +
                             " && 7z a -bd -tzip -mm=Deflate64 ../out.zip . >/dev/null");
    ASSERT_EQ(made.status, 0) << made.output;
    const auto reader = ZipReader::open(test::readFile(dir / "out.zip"));
    ASSERT_TRUE(reader);
    // Opening succeeds, because the directory can be read whatever the compression is; the refusal
    // comes when the entry is read. The error carries 9, the method number of Deflate64. The
    // repetitive sheet is used since it is worth compressing, whereas an entry that is merely
    // stored would not show that method.
    EXPECT_EQ((*reader)->read("xl/worksheets/sheet1.xml").error(),
              (ZipError{ZipError::Kind::unsupportedCompression, "", 9}));
}

}  // namespace
}  // namespace sw
