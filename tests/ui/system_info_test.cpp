// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/system_info.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/temp_dir.h"
#include "ui/about_text.h"

namespace sw::ui {
namespace {

using Files = std::map<std::string, std::string>;

// Writes each entry below the temporary folder, creating parent folders as needed, and returns
// that folder as the root to read from in place of "/". Only a path is returned, so the caller
// must keep the TempDir alive until the reading is done.
QString makeTree(const test::TempDir& dir, const Files& files) {
    for (const auto& [path, content] : files) {
        const std::filesystem::path full = dir / path;
        std::filesystem::create_directories(full.parent_path());
        test::writeFile(full, content);
    }
    return QString::fromStdString(dir.path().string());
}

// Holds both NAME and PRETTY_NAME; the expected system name is the longer PRETTY_NAME.
const std::string kDebianRelease =
    "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n";
// Two processor blocks with the same model name, as on a multi-core machine; the expected result
// names the model once.
const std::string kX86CpuInfo =
    "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i7-8565U CPU "
    "@ 1.80GHz\n\nprocessor\t: 1\nmodel name\t: Intel(R) Core(TM) i7-8565U CPU @ 1.80GHz\n";
// The kB here are units of 1024 bytes: 16314156 * 1024 bytes divided by 1024 three times is about
// 15.56, shown as "15.6 GB".
const std::string kMemInfo = "MemTotal:       16314156 kB\nMemFree:         1000 kB\n";

// One fake file tree with the values read from it and the text made from them. The expected
// SystemInfo is filled by position (system, kernel, model, processor, memory), so reordering its
// fields would shift the values, in part without a compile error.
struct Case {
    const char* name;
    Files files;
    SystemInfo expected;
    const char* copied;  // systemInfoText with the product line "P"
};

TEST(SystemInfo, ReadsFakeTrees) {
    // The cases also fix how gaps are shown: without a system name the line starts with "Linux",
    // without a model it says "Unknown model", and a missing processor or memory size drops its
    // line. Vendor and product are joined unless the product already begins with the vendor. The
    // device-tree model is built with an explicit length of 31, its 30 characters plus the closing
    // zero byte, which must not appear in the result. In the last case two blanks inside the
    // quoted name become one.
    const Case cases[] = {
        {"x86 with DMI",
         {{"etc/os-release", kDebianRelease},
          {"proc/sys/kernel/osrelease", "6.1.0-18-amd64\n"},
          {"sys/class/dmi/id/sys_vendor", "LENOVO\n"},
          {"sys/class/dmi/id/product_name", "20QF00B2GE\n"},
          {"sys/class/dmi/id/product_serial", "PF1SECRET\n"},
          {"proc/cpuinfo", kX86CpuInfo},
          {"proc/meminfo", kMemInfo}},
         {"Debian GNU/Linux 12 (bookworm)", "6.1.0-18-amd64", "LENOVO 20QF00B2GE",
          "Intel(R) Core(TM) i7-8565U CPU @ 1.80GHz", qint64{16314156} * 1024},
         "P\nDebian GNU/Linux 12 (bookworm) (Linux 6.1.0-18-amd64)\nLENOVO 20QF00B2GE\n"
         "Intel(R) Core(TM) i7-8565U CPU @ 1.80GHz\n15.6 GB"},
        {"ARM board: device-tree model, no CPU model, os-release only under /usr/lib",
         {{"usr/lib/os-release", "NAME='Raspbian'\nVERSION_ID=\"11\"\n"},
          {"proc/sys/kernel/osrelease", "6.1.21-v8+\n"},
          {"proc/device-tree/model", std::string("Raspberry Pi 4 Model B Rev 1.4\0", 31)},
          {"proc/cpuinfo", "processor\t: 0\nBogoMIPS\t: 108.00\nCPU implementer\t: 0x41\n"},
          {"proc/meminfo", "MemTotal: 3930860 kB\n"}},
         {"Raspbian", "6.1.21-v8+", "Raspberry Pi 4 Model B Rev 1.4", std::nullopt,
          qint64{3930860} * 1024},
         "P\nRaspbian (Linux 6.1.21-v8+)\nRaspberry Pi 4 Model B Rev 1.4\n3.7 GB"},
        {"OEM placeholders are dropped, a vendor repeated in the product is not doubled",
         {{"sys/class/dmi/id/sys_vendor", "To Be Filled By O.E.M.\n"},
          {"sys/class/dmi/id/product_name", "System Product Name\n"},
          {"proc/sys/kernel/osrelease", "6.5.0\n"}},
         {std::nullopt, "6.5.0", std::nullopt, std::nullopt, std::nullopt},
         "P\nLinux 6.5.0\nUnknown model"},
        {"placeholder product falls back to the vendor; repeated vendor",
         {{"sys/class/dmi/id/sys_vendor", "Dell Inc.\n"},
          {"sys/class/dmi/id/product_name", "Default string\n"}},
         {std::nullopt, std::nullopt, "Dell Inc.", std::nullopt, std::nullopt},
         "P\nLinux\nDell Inc."},
        {"missing os-release and an empty tree", {}, {}, "P\nLinux\nUnknown model"},
        {"escaped quotes in os-release, product that names its vendor",
         {{"etc/os-release", "# comment\nPRETTY_NAME=\"My \\\"Linux\\\"  1\"\n"},
          {"sys/class/dmi/id/sys_vendor", "HP\n"},
          {"sys/class/dmi/id/product_name", "HP EliteBook 840 G5\n"}},
         {"My \"Linux\" 1", std::nullopt, "HP EliteBook 840 G5", std::nullopt, std::nullopt},
         "P\nMy \"Linux\" 1\nHP EliteBook 840 G5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so files of an earlier case cannot fill gaps that a later
        // one tests.
        const test::TempDir dir;
        const SystemInfo info = readSystemInfo(makeTree(dir, c.files));
        EXPECT_EQ(info.osName, c.expected.osName);
        EXPECT_EQ(info.kernelRelease, c.expected.kernelRelease);
        EXPECT_EQ(info.model, c.expected.model);
        EXPECT_EQ(info.processor, c.expected.processor);
        EXPECT_EQ(info.memoryBytes, c.expected.memoryBytes);
        // The text is made from the values just read, not from the expected ones, so the whole
        // path from files to copied text is covered.
        EXPECT_EQ(systemInfoText("P", info).toStdString(), c.copied);
    }
}

TEST(SystemInfo, NeverCopiesHostOrUserNames) {
    // Even when the tree holds them, the copied text must not.
    const test::TempDir dir;
    // The tree holds only names and serial numbers, with no system, model or memory files, so
    // whatever the text says about the machine comes from the fallbacks.
    const SystemInfo info =
        readSystemInfo(makeTree(dir, {{"etc/hostname", "secret-host\n"},
                                      {"proc/sys/kernel/hostname", "secret-host\n"},
                                      {"sys/class/dmi/id/product_serial", "SERIAL42\n"},
                                      {"sys/class/dmi/id/board_serial", "SERIAL43\n"}}));
    const QString text = systemInfoText("P", info);
    // Searching for parts of the values catches them wherever they stand in the text, and the text
    // is printed on failure.
    EXPECT_FALSE(text.contains("secret")) << text.toStdString();
    EXPECT_FALSE(text.contains("SERIAL")) << text.toStdString();
}

TEST(CopyrightLine, ShowsASpanOnlyAfterTheFirstYear) {
    const struct {
        QDate today;
        const char* expected;
    } cases[] = {
        {QDate(2025, 6, 1), "© 2026 Maker"},
        {QDate(2026, 12, 31), "© 2026 Maker"},
        {QDate(2027, 1, 1), "© 2026–2027 Maker"},
        {QDate(2031, 3, 3), "© 2026–2031 Maker"},
    };
    // The current day is passed in, so the result does not depend on the clock. A day before the
    // first year, as in 2025, still gives 2026 alone; the first day of 2027 already gives the
    // span.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(copyrightLine(2026, u"Maker", c.today).toStdString(), c.expected);
    }
}

TEST(VersionWithBuild, AddsTheBuildDateWhenKnown) {
    const QString withoutDate = versionWithBuild(std::nullopt);
    // Only the beginning and the closing bracket are checked, so the test holds for whatever
    // version and build the program carries.
    EXPECT_TRUE(withoutDate.startsWith("Version ")) << withoutDate.toStdString();
    EXPECT_TRUE(withoutDate.endsWith(")")) << withoutDate.toStdString();
    // Built in local time, so the expected hour is the same in every time zone. Day 7 and month 12
    // show that the day comes first, and 9:05 shows that hours and minutes are padded to two
    // digits.
    const QDateTime when(QDate(2026, 12, 7), QTime(9, 5), Qt::LocalTime);
    // Reusing the text without a date proves that the date is purely appended and the rest stays
    // the same.
    EXPECT_EQ(versionWithBuild(when), withoutDate + " · 07.12.2026 09:05");
}

}  // namespace
}  // namespace sw::ui
