// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The update helper program as the application runs it: from its place in an installation tree,
// with an argument list.
#include "update_core/helper_command.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "product/product_settings.h"
#include "support/temp_dir.h"
#include "support/update/fake_install.h"
#include "support/update/minisign_signer.h"

// Declared outside the namespace so that it names the C library's variable. Children are given it
// as their environment, which is how a value set with setenv reaches the helper.
extern char** environ;

namespace sw::update {
namespace {

struct Outcome {
    // Stays -1 for a process that did not exit by itself, such as one ended by a signal.
    int status = -1;
    std::string errors;
};

// Starts a program and returns without waiting. The first entry must be a path, as posix_spawn
// does not search PATH. The argument pointers lead into the caller's strings, which live until the
// call is over.
pid_t spawn(const std::vector<std::string>& command, int errorFd = -1) {
    std::vector<char*> argv;
    for (const std::string& argument : command)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // The argument list has to end with a null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // Makes the given descriptor the child's standard error. The duplicate does not inherit
    // close-on-exec, so it stays open in the new program while the pipe's own ends close.
    if (errorFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, errorFd, 2);
    pid_t pid = -1;
    // posix_spawn returns the error number itself instead of setting errno, hence the comparison
    // with 0.
    EXPECT_EQ(::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Waits for the child and collects its exit status. With a descriptor it first reads the error
// output to the end, and closes the descriptor, which belongs to this function from then on.
Outcome wait(pid_t pid, int readFd = -1) {
    Outcome outcome;
    if (readFd >= 0) {
        char buffer[4096];
        ssize_t n = 0;
        // Read before waitpid: a child that fills the pipe blocks until somebody reads, and would
        // not end if this side were already waiting for it.
        while ((n = ::read(readFd, buffer, sizeof buffer)) > 0)
            outcome.errors.append(buffer, static_cast<std::size_t>(n));
        ::close(readFd);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

Outcome run(const std::vector<std::string>& command) {
    int pipe[2];
    // Close-on-exec keeps the pipe's original descriptors out of the new program.
    EXPECT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
    // The parent's write end is closed right after the start. While it is open, the read in wait()
    // would not see the end of the output, even after the child has gone.
    const pid_t pid = spawn(command, pipe[1]);
    ::close(pipe[1]);
    return wait(pid, pipe[0]);
}

// A fake installation with the test helper in its place.
struct HelperTree {
    // Has to come first: the two paths below are built from it, and members are initialised in the
    // order they are declared.
    test::TempDir dir;
    std::filesystem::path tree = dir / "apps/schleierwerk";
    std::filesystem::path helper = tree / "libexec/schleierwerk/schleierwerk-update-helper";

    HelperTree() {
        test::writeTree(tree, test::treeEntries("x", std::string(product::kVersionText)));
        // The helper is run from inside the tree, so that it can find the installation from its
        // own place. Without the overwrite option the copy would fail on a file that is already
        // there.
        std::filesystem::copy_file(SW_UPDATE_TEST_HELPER, helper,
                                   std::filesystem::copy_options::overwrite_existing);
    }
};

TEST(UpdateHelper, InstallsIntoTheTreeItBelongsTo) {
    const HelperTree installation;
    const std::string version = test::newerVersion();
    // The archive's top folder carries the version in its name, and its content and the signed
    // comment below name the same version.
    const std::string archive =
        test::makeTarGz(test::treeEntries("schleierwerk-" + version, version));
    test::writeFile(installation.dir / "p.tar.gz", archive);
    test::writeFile(installation.dir / "p.tar.gz.minisig",
                    test::MinisignSigner::testKey().sign(archive, test::payloadComment(version)));
    const Outcome outcome = run({installation.helper.string(), "install", "--version", version,
                                 "--payload", (installation.dir / "p.tar.gz").string(),
                                 "--signature", (installation.dir / "p.tar.gz.minisig").string()});
    EXPECT_EQ(outcome.status, helperexit::success) << outcome.errors;
    // Read at the old path: the tree must hold the new version in the place where it was
    // installed.
    EXPECT_EQ(test::readFile(installation.tree / "share/doc/version.txt"), version + "\n");
}

TEST(UpdateHelper, AnswersWrongUseAndRefusalsWithTheirStatus) {
    const HelperTree installation;
    const std::string helper = installation.helper.string();
    const std::string payload = (test::updateFixtures() / "payload-9.9.tar.gz").string();
    struct Case {
        std::vector<std::string> command;
        int status;
    };
    // The usage rows have a missing option, a repeated one, and process numbers that name no
    // single process. To kill(), 0 means the caller's own group and -1 every process it may
    // signal; 12x is a number with something left over, and must not be read as 12.
    const Case cases[] = {
        {{helper}, helperexit::usage},
        {{helper, "install", "--version", "9.9"}, helperexit::usage},
        {{helper, "install", "--version", "9.9", "--payload", payload, "--payload", payload},
         helperexit::usage},
        {{helper, "relaunch", "--pid", "0", "--executable", "/bin/true"}, helperexit::usage},
        {{helper, "relaunch", "--pid", "-1", "--executable", "/bin/true"}, helperexit::usage},
        {{helper, "relaunch", "--pid", "12x", "--executable", "/bin/true"}, helperexit::usage},
        // The fixture is signed by the test key, for version 9.9 of the x86-64 build: as an
        // offer of another version it is refused.
        {{helper, "install", "--version", "9.8", "--payload", payload, "--signature",
          payload + ".minisig"},
         helperexit::invalidUpdate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.size());
        EXPECT_EQ(run(c.command).status, c.status);
    }
    const Outcome version = run({helper, "--version"});
    EXPECT_EQ(version.status, 0);
}

// The relaunch waits for the process to end, then starts the program at exactly the path given,
// whatever characters it holds, without arguments and without a shell reading the path.
TEST(UpdateHelper, RelaunchesAProgramAtAHostilePathAfterTheProcessEnds) {
    const HelperTree installation;
    // Each name holds something a shell would split, expand or run; the command substitution would
    // leave a file named pwned behind.
    for (const std::string folder :
         {"with space", "it's \"quoted\"", "$(touch pwned)", "new\nline", "semi;colon && x"}) {
        SCOPED_TRACE(folder);
        const std::filesystem::path bin = installation.dir / folder / "bin";
        std::filesystem::create_directories(bin);
        const std::filesystem::path program = bin / "schleierwerk";
        std::filesystem::copy_file(installation.tree / "bin/schleierwerk", program);
        std::filesystem::permissions(program, std::filesystem::perms(0755));
        const std::filesystem::path log = installation.dir / "relaunched.txt";
        // Removes the log of the round before, or the check for an early start would find it.
        std::filesystem::remove(log);
        ::setenv("SW_TEST_RELAUNCH_LOG", log.c_str(), 1);

        // A process that lasts far longer than the test plays the running application.
        const pid_t app = spawn({"/bin/sleep", "30"});
        const auto start = std::chrono::steady_clock::now();
        // Started with spawn, not run, because the test has to go on and end the application while
        // the helper is waiting.
        const pid_t relauncher = spawn({installation.helper.string(), "relaunch", "--pid",
                                        std::to_string(app), "--executable", program.string()});
        // Gives a helper that does not wait the time to show itself.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_FALSE(std::filesystem::exists(log)) << "started before the application ended";
        ::kill(app, SIGTERM);
        (void)wait(app);
        // Comes after the application has been waited for: an ended child keeps its process number
        // until its parent collects it, so the helper could still find it before that.
        const Outcome outcome = wait(relauncher);
        ::unsetenv("SW_TEST_RELAUNCH_LOG");
        EXPECT_EQ(outcome.status, 0);
        // Counted from before the helper started, with the 300 ms pause included; the limit shows
        // that the helper notices the end soon.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
        // The script writes its version line, its own path and its arguments, one per line.
        EXPECT_EQ(test::readFile(log), "Veil Works " + std::string(product::kVersionText) +
                                           " (1)\n" + program.string() + "\n");
        EXPECT_FALSE(std::filesystem::exists(installation.dir / "pwned"));
        // The children inherit the test's working directory, so a file made by a shell would most
        // likely appear here.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "pwned"));
    }
}

TEST(UpdateHelper, DoesNotRelaunchWhileTheProcessOutlivesTheWait) {
    const HelperTree installation;
    const std::filesystem::path log = installation.dir / "relaunched.txt";
    ::setenv("SW_TEST_RELAUNCH_LOG", log.c_str(), 1);
    // Sleeps for 30 seconds, so the helper has to give up sooner than that for this test to pass.
    const pid_t app = spawn({"/bin/sleep", "30"});
    // Blocks until the helper gives up; the application is ended only afterwards.
    const Outcome outcome =
        run({installation.helper.string(), "relaunch", "--pid", std::to_string(app), "--executable",
             (installation.tree / "bin/schleierwerk").string()});
    ::unsetenv("SW_TEST_RELAUNCH_LOG");
    ::kill(app, SIGTERM);
    (void)wait(app);
    EXPECT_EQ(outcome.status, helperexit::failed);
    // The text is checked too, so that a failure for another reason does not count as the expected
    // one.
    EXPECT_NE(outcome.errors.find("did not end"), std::string::npos) << outcome.errors;
    EXPECT_FALSE(std::filesystem::exists(log));
}

}  // namespace
}  // namespace sw::update
