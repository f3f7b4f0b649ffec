// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update_core/process_wait.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <thread>

extern char** environ;

namespace sw::update {

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kPollStep{50};

std::string systemText(int code) {
    return std::error_code(code, std::system_category()).message();
}

}  // namespace

std::expected<int, std::string> runQuietly(const std::filesystem::path& program,
                                           const std::vector<std::string>& arguments,
                                           std::chrono::milliseconds timeout) {
    std::vector<char*> argv;
    std::string name = program.string();
    argv.push_back(name.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int fd : {0, 1, 2})
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY,
                                         0);
    pid_t pid = 0;
    const int started =
        ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return std::unexpected(
            fmt::format("{} cannot be started: {}", program.string(), systemText(started)));

    const auto deadline = Clock::now() + timeout;
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        if (done < 0 && errno != EINTR)
            return std::unexpected(
                fmt::format("{} was lost: {}", program.string(), systemText(errno)));
        if (Clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            (void)::waitpid(pid, &status, 0);
            return std::unexpected(fmt::format("{} did not end within {} s", program.string(),
                                               timeout.count() / 1000));
        }
        std::this_thread::sleep_for(kPollStep);
    }
    if (!WIFEXITED(status))
        return std::unexpected(fmt::format("{} ended by signal {}", program.string(),
                                           WIFSIGNALED(status) ? WTERMSIG(status) : 0));
    return WEXITSTATUS(status);
}

bool waitForProcessEnd(pid_t pid, std::chrono::milliseconds timeout) {
    if (pid <= 0)
        return false;  // would name a process group, not one process
    const auto deadline = Clock::now() + timeout;
    const long pidfd = ::syscall(SYS_pidfd_open, pid, 0);
    if (pidfd >= 0) {
        pollfd watch{static_cast<int>(pidfd), POLLIN, 0};
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            const int ready = ::poll(&watch, 1, static_cast<int>(std::max<long>(left.count(), 0)));
            if (ready < 0 && errno == EINTR)
                continue;
            ::close(static_cast<int>(pidfd));
            return ready > 0;
        }
    }
    if (errno == ESRCH)
        return true;
    // Kernels before 5.3: ask whether the process still exists.
    for (;;) {
        if (::kill(pid, 0) != 0 && errno == ESRCH)
            return true;
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(kPollStep);
    }
}

}  // namespace sw::update
