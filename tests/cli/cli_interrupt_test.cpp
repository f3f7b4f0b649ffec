// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// Signals during `anonymise`: while it reads (also while it waits on a pipe), while it writes,
// and SIGKILL. Whenever the signal comes, the tool ends with the status a shell expects and
// leaves nothing beside the output.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "cli_runner.h"
#include "support/temp_dir.h"

namespace sw::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::HasSubstr;

// What the process has open, as the links in /proc/PID/fd name it.
std::vector<std::string> openFiles(pid_t pid) {
    std::vector<std::string> targets;
    std::error_code error;
    for (const auto& entry :
         fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        const fs::path target = fs::read_symlink(entry.path(), error);
        if (!error)
            targets.push_back(target.string());
    }
    return targets;
}

// True once the process has ended (it stays a zombie for runCli to collect).
bool endsWithin(pid_t pid, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid == pid)
            return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

// Waits until the process has blocked SIGINT, SIGTERM and SIGHUP for its signal thread (the
// main thread's mask, in /proc/PID/status): from then on a signal reaches the tool's own
// handling, however slowly the machine starts it.
bool waitUntilSignalsAreTaken(pid_t pid) {
    const std::uint64_t wanted =
        (1ULL << (SIGINT - 1)) | (1ULL << (SIGTERM - 1)) | (1ULL << (SIGHUP - 1));
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("SigBlk:") &&
                (std::stoull(line.substr(7), nullptr, 16) & wanted) == wanted)
                return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

class CliInterruptTest : public ::testing::Test {
  protected:
    CliInterruptTest() {
        // Long enough to be caught while writing, even on a fast machine.
        std::ofstream big(dir / "big.csv", std::ios::binary);
        big << "Name;Mail;Ort\r\n";
        for (int i = 0; i < 300'000; ++i)
            big << "Person " << i << ";person" << i << "@example.org;Ort " << i << "\r\n";
    }

    [[nodiscard]] std::set<std::string> folderContent() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            names.insert(entry.path().filename().string());
        return names;
    }

    // Waits until the process has a file open in the test folder other than the input: the
    // output being written, named or not.
    [[nodiscard]] bool waitUntilWriting(pid_t pid) const {
        const std::string folder = dir.path().string() + "/";
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < deadline) {
            for (const std::string& file : openFiles(pid))
                if (file.starts_with(folder) && !file.ends_with("big.csv"))
                    return true;
            std::this_thread::sleep_for(200us);
        }
        return false;
    }

    TempDir dir;
};

// An interrupt after writing began stops the job, which removes what it wrote: over a few
// points of the write, for both output formats and both signals; a second signal ends the tool
// at once. One that arrives too late finds the export complete: exit 0 and the output whole,
// still nothing beside it.
TEST_F(CliInterruptTest, WhileWritingStopsTheJobAndLeavesNothingBehind) {
    const std::set<std::string> before = folderContent();
    for (const char* out : {"out.xlsx", "out.csv"}) {
        for (const int signal : {SIGINT, SIGTERM}) {
            for (const auto& [delay, twice] : {std::pair{0ms, false}, std::pair{5ms, false},
                                               std::pair{30ms, false}, std::pair{5ms, true}}) {
                SCOPED_TRACE(testing::Message()
                             << out << " signal " << signal << " after " << delay.count()
                             << " ms of writing" << (twice ? ", twice" : ""));
                bool sent = false;
                const CliResult result = runCli(
                    {"anonymise", "big.csv", "-o", out, "--columns", "A,B"}, dir.path(),
                    [&](pid_t pid) {
                        if (!waitUntilWriting(pid))
                            return;
                        std::this_thread::sleep_for(delay);
                        sent = ::kill(pid, signal) == 0 && (!twice || ::kill(pid, signal) == 0);
                    });
                ASSERT_TRUE(sent) << "the export never started writing";
                if (result.exitCode == 0) {  // finished before the signal came
                    EXPECT_EQ(folderContent().size(), before.size() + 1);
                    fs::remove(dir / out);
                } else {
                    EXPECT_EQ(result.exitCode, 128 + signal) << result.err;
                    EXPECT_THAT(result.err, HasSubstr("cancelled"));
                    EXPECT_EQ(result.out, "");
                }
                EXPECT_EQ(folderContent(), before);  // neither OUT nor a temporary file
            }
        }
    }
}

// Killed outright while writing, the tool cannot clean up: the file it was writing has no name
// until it is complete, so there is nothing to clean up.
TEST_F(CliInterruptTest, KilledWhileWritingLeavesNothingBehind) {
    const std::set<std::string> before = folderContent();
    for (const char* out : {"out.xlsx", "out.csv"}) {
        SCOPED_TRACE(out);
        bool sent = false;
        const CliResult result =
            runCli({"anonymise", "big.csv", "-o", out, "--columns", "A,B"}, dir.path(),
                   [&](pid_t pid) { sent = waitUntilWriting(pid) && ::kill(pid, SIGKILL) == 0; });
        ASSERT_TRUE(sent);
        if (result.exitCode == 0)
            fs::remove(dir / out);  // finished before the signal came
        else
            EXPECT_EQ(result.exitCode, -1);  // ended by the signal
        EXPECT_EQ(folderContent(), before);
    }
}

// While the input is still being read, nothing is written yet: a first signal ends the tool at
// once, also when the read waits for a pipe that has no writer yet, or for more data from one
// that went quiet. Each case gives the writer end a last chance after five seconds, so a tool
// that does not end cannot hang the test.
TEST_F(CliInterruptTest, WhileReadingEndsAtOnce) {
    // A write into a pipe whose reader is gone must fail, not end the test.
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGPIPE, &ignore, &previous), 0);
    ASSERT_EQ(::mkfifo((dir / "pipe.csv").c_str(), 0600), 0);
    const std::set<std::string> before = folderContent();
    struct Case {
        const char* name;
        const char* written;  // written into the pipe before the signal; null: never opened
    };
    for (const Case& c : {Case{"waiting for a writer", nullptr},
                          Case{"waiting for more", "Name;Mail\r\nAnna;anna@example.org\r\n"}}) {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            SCOPED_TRACE(testing::Message() << c.name << ", signal " << signal);
            int writer = -1;
            bool endedAtOnce = false;
            const CliResult result =
                runCli({"anonymise", "pipe.csv", "-o", "out.csv", "--columns", "A"}, dir.path(),
                       [&](pid_t pid) {
                           if (c.written != nullptr) {
                               writer = ::open((dir / "pipe.csv").c_str(), O_WRONLY | O_CLOEXEC);
                               ASSERT_GE(writer, 0);
                               const std::string_view bytes(c.written);
                               ASSERT_EQ(::write(writer, bytes.data(), bytes.size()),
                                         static_cast<ssize_t>(bytes.size()));
                           }
                           ASSERT_TRUE(waitUntilSignalsAreTaken(pid));
                           // Give it time to block in the open or the read.
                           std::this_thread::sleep_for(50ms);
                           ASSERT_EQ(::kill(pid, signal), 0);
                           endedAtOnce = endsWithin(pid, 5s);
                           if (writer < 0)
                               writer = ::open((dir / "pipe.csv").c_str(), O_WRONLY | O_NONBLOCK);
                           ::close(writer);
                       });
            EXPECT_TRUE(endedAtOnce);
            EXPECT_EQ(result.exitCode, 128 + signal) << result.err;
            EXPECT_THAT(result.err, HasSubstr("cancelled"));
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(folderContent(), before);
        }
    }
    ::sigaction(SIGPIPE, &previous, nullptr);
}

}  // namespace
}  // namespace sw::test
