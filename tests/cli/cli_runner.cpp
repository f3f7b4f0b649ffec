// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "cli_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string_view>

#include "support/temp_dir.h"

// POSIX leaves it to the program to declare this null-terminated array of NAME=VALUE strings.
extern char** environ;

namespace sw::test {

CliResult runCli(const std::vector<std::string>& arguments,
                 const std::filesystem::path& workingDirectory,
                 const std::function<void(pid_t)>& whileRunning, const CliOptions& options) {
    // The captures go to a folder of their own, so tests can list the working folder exactly.
    const TempDir capture;
    const std::string outPath = (capture / "stdout").string();
    const std::string errPath = (capture / "stderr").string();
    const std::string directory = workingDirectory.string();

    std::vector<std::string> argv{SW_CLI_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // The pointers refer to the buffers inside `argv`, so that vector must not change from here
    // until the process is started. posix_spawn finds the end by the null pointer.
    std::vector<char*> argvPointers;
    for (std::string& argument : argv)
        argvPointers.push_back(argument.data());
    argvPointers.push_back(nullptr);

    // English texts whatever the caller's locale: the tests compare messages.
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view entry(*variable);
        // The "=" belongs to each prefix, so "LANG=" does not cover LANGUAGE, which needs its own
        // test.
        if (!entry.starts_with("LANGUAGE=") && !entry.starts_with("LC_ALL=") &&
            !entry.starts_with("LC_MESSAGES=") && !entry.starts_with("LANG="))
            environment.emplace_back(entry);
    }
    environment.emplace_back("LC_ALL=C.UTF-8");
    // `name` includes the "=": "LC_ALL=de_DE.UTF-8" gives "LC_ALL=", which removes the default set
    // above. An entry must contain "=", since otherwise npos + 1 wraps to 0 and the empty prefix
    // matches every variable. Of two entries with one name the later wins.
    for (const std::string& entry : options.environment) {
        const std::string name = entry.substr(0, entry.find('=') + 1);
        std::erase_if(environment, [&](const std::string& e) { return e.starts_with(name); });
        environment.push_back(entry);
    }
    std::vector<char*> environmentPointers;
    for (std::string& variable : environment)
        environmentPointers.push_back(variable.data());
    environmentPointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string input = options.standardInput.string();
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    // A given target is opened without O_CREAT, so it must already exist. O_NOCTTY keeps a
    // terminal from becoming the child's controlling terminal.
    if (options.standardOutput.empty())
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, options.standardOutput.c_str(),
                                         O_WRONLY | O_NOCTTY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // File actions run in the order they were added, so relative paths above are resolved in the
    // test's own folder, while a relative argv[0] would be looked up in the new one.
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    pid_t pid = 0;
    // posix_spawn returns the error number instead of setting errno, and it does not search PATH.
    const int spawned = posix_spawn(&pid, argvPointers[0], &actions, nullptr, argvPointers.data(),
                                    environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + argv[0]);
    // Called before waitpid, so the process id stays valid even if the child has already ended.
    if (whileRunning)
        whileRunning(pid);

    int status = 0;
    // A signal may interrupt the wait with EINTR, in which case it is simply repeated.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            throw std::runtime_error("cannot wait for " + argv[0]);
    }
    CliResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Read only after the child has ended, when the captures are complete, and before `capture`
    // goes out of scope.
    result.out = options.standardOutput.empty() ? readFile(outPath) : std::string();
    result.err = readFile(errPath);
    return result;
}

}  // namespace sw::test
