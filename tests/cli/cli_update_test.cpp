// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// `schleierwerk-cli update` from a copy of the tool in an installation tree: it runs the tree's
// updater by its path, or says that the package manager updates the installation.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/update_command.h"
#include "support/temp_dir.h"

// Copies the command-line tool into a temporary installation tree, runs it as a child process and
// compares its exit status and captured output with the expected ones. The tool looks for the
// updater relative to its own location, so a test builds a Tree first and hands its cli path to
// run(). One test leaves the updater out, the other puts a small shell script in its place.
extern char** environ;

namespace sw::cli {
namespace {

struct Outcome {
    // Stays apart from real exit codes, which are 0 to 255: run() gives -1 when a signal ended the
    // child.
    int status = -1;
    std::string out;
    std::string err;
};

Outcome run(const std::filesystem::path& program, std::vector<std::string> arguments,
            const test::TempDir& capture) {
    arguments.insert(arguments.begin(), program.string());
    // Holds pointers into the strings of arguments, so it is filled after the insertion above, and
    // arguments must not change before the spawn.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Truncating matters because tests reuse one capture directory: a shorter output would
    // otherwise keep the tail of the previous run.
    posix_spawn_file_actions_addopen(&actions, 1, (capture / "out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, (capture / "err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The output files are complete only once the child has ended, so they are read after this
    // wait.
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, test::readFile(capture / "out"),
            test::readFile(capture / "err")};
}

// A tree with a copy of the tool in bin/.
struct Tree {
    test::TempDir dir;
    // The space in the directory name would break a tool that split the updater's path into shell
    // words.
    std::filesystem::path cli = dir / "a tree/bin/schleierwerk-cli";
    std::filesystem::path updater = dir / "a tree/libexec/schleierwerk/schleierwerk-update";
    Tree() {
        std::filesystem::create_directories(cli.parent_path());
        std::filesystem::copy_file(SW_CLI_BINARY, cli);
    }
};

TEST(CliUpdate, SaysThePackageManagerUpdatesAnInstallationWithoutUpdater) {
    const Tree tree;
    const test::TempDir capture;
    const Outcome json = run(tree.cli, {"update", "--check", "--json"}, capture);
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(json.out,
              "{\"code\":6,\"message\":\"This installation is updated by the system's package "
              "manager\"}\n");
    const Outcome words = run(tree.cli, {"update", "--install"}, capture);
    EXPECT_EQ(words.status, 1);
    EXPECT_EQ(words.err, "This installation is updated by the system's package manager.\n");
    // Wrong usage, with neither or both of the two actions, gives 2, unlike the 1 for a missing
    // updater.
    EXPECT_EQ(run(tree.cli, {"update"}, capture).status, 2);
    EXPECT_EQ(run(tree.cli, {"update", "--check", "--install"}, capture).status, 2);
}

TEST(CliUpdate, RunsTheTreesUpdaterWithItsArgumentsAndPassesItsOutcomeOn) {
    const Tree tree;
    std::filesystem::create_directories(tree.updater.parent_path());
    // The brackets show where each argument begins and ends, and that "update" itself is not
    // passed on.
    test::writeFile(tree.updater,
                    "#!/bin/sh\nprintf '[%s]' \"$@\"; echo; echo 'to stderr' >&2; exit 7\n");
    std::filesystem::permissions(tree.updater, std::filesystem::perms(0755));
    const test::TempDir capture;
    const Outcome install = run(tree.cli, {"update", "--install", "--json"}, capture);
    EXPECT_EQ(install.status, 7);
    EXPECT_EQ(install.out, "[--install][--json]\n");
    EXPECT_EQ(install.err, "to stderr\n");
    EXPECT_EQ(run(tree.cli, {"update", "--check"}, capture).out, "[--check]\n");
    EXPECT_EQ(updaterFor("/opt/sw/bin/schleierwerk-cli"),
              "/opt/sw/libexec/schleierwerk/schleierwerk-update");
}

}  // namespace
}  // namespace sw::cli
