// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update_core/helper_command.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <clocale>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "update_core/install_location.h"
#include "update_core/process_wait.h"

namespace sw::update {

namespace {

// Parses the helper's command line, carries out one command and turns its outcome into an exit
// status. runUpdateHelper picks the command by the first argument; install and relaunch then read
// their own "--name value" pairs through options, do their work and report a failure through
// complain. The commands share no state, and each process runs one of them. A successful relaunch
// never returns, since the new program takes the place of the helper.
constexpr std::string_view kProgram = "schleierwerk-update-helper";

// Hands the status back so that a caller can print and return in one statement. The precision in
// "%.*s" is needed because a string_view need not end in a zero byte.
int complain(int status, std::string_view message) {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(kProgram.size()), kProgram.data(),
                 static_cast<int>(message.size()), message.data());
    return status;
}

// "--name value" pairs, each name once and from `allowed`; absent on anything else.
std::optional<std::map<std::string, std::string>> options(
    int argc, char** argv, int from, std::initializer_list<std::string_view> allowed) {
    std::map<std::string, std::string> values;
    // Each round takes a name and the value after it. The value is not examined, so even one that
    // starts with "--" is accepted as a value. A name at the very end has no partner and is caught
    // by i + 1 >= argc.
    for (int i = from; i < argc; i += 2) {
        const std::string_view name = argv[i];
        bool known = false;
        for (const std::string_view option : allowed)
            known = known || name == option;
        if (!known || i + 1 >= argc || values.contains(std::string(name)))
            return std::nullopt;
        values.emplace(name, argv[i + 1]);
    }
    // The names are known and distinct by now, so equal counts mean that none is missing. The
    // callers' at() calls depend on this: install with just --version and --payload gives 2
    // against 3 and is refused.
    if (values.size() != allowed.size())
        return std::nullopt;
    return values;
}

int install(int argc, char** argv, const HelperOptions& helper) {
    const auto values = options(argc, argv, 2, {"--version", "--payload", "--signature"});
    if (!values)
        return complain(helperexit::usage,
                        "usage: install --version V --payload FILE --signature FILE");
    const std::filesystem::path self = runningExecutable();
    if (self.empty())
        return complain(helperexit::failed, "the helper cannot find its own location");
    // Nothing but the payload's files is written with the rights of a process that may run as
    // root: no group or other write permission on them.
    ::umask(022);
    // The tree is derived from the helper's own path, not from an argument:
    // /opt/x/libexec/schleierwerk/<program> gives /opt/x.
    const InstallRequest request{installTreeOf(self, 2), values->at("--payload"),
                                 values->at("--signature"), values->at("--version")};
    const auto installed = installPayload(request, helper.trust, helper.services);
    if (installed)
        return helperexit::success;
    // A kind without a case of its own also leaves the switch and ends with the general status
    // below.
    switch (installed.error().kind) {
        case InstallFailure::Kind::disabled:
            return complain(helperexit::disabled, installed.error().message);
        case InstallFailure::Kind::location:
            return complain(helperexit::unsupportedLocation, installed.error().message);
        case InstallFailure::Kind::invalidUpdate:
            return complain(helperexit::invalidUpdate, installed.error().message);
        case InstallFailure::Kind::noApp:
            return complain(helperexit::noApp, installed.error().message);
        case InstallFailure::Kind::failed:
            break;
    }
    return complain(helperexit::failed, installed.error().message);
}

int relaunch(int argc, char** argv, const HelperOptions& helper) {
    const auto values = options(argc, argv, 2, {"--pid", "--executable"});
    pid_t pid = 0;
    if (values) {
        const std::string& text = values->at("--pid");
        // The whole text must be a positive number. "12x" stops before the end, an empty or too
        // large number sets the error, and "-5" is parsed but fails pid <= 0. Zero then stands for
        // "not usable".
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pid);
        if (error != std::errc() || end != text.data() + text.size() || pid <= 0)
            pid = 0;
    }
    if (!values || pid == 0)
        return complain(helperexit::usage, "usage: relaunch --pid PID --executable PROGRAM");
    // Out of the application's session, so that its end (or its terminal's) does not end us.
    (void)::setsid();
    if (!waitForProcessEnd(pid, helper.relaunchWait))
        return complain(helperexit::failed, "the application did not end; not starting it again");
    const std::string program = values->at("--executable");
    // execv wants pointers to non-const characters but does not change them. The program's path
    // doubles as its argv[0], and the null pointer ends the list.
    char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    ::execv(program.c_str(), arguments);
    // Reached only when execv failed, since on success it does not return.
    return complain(helperexit::failed, "the new version cannot be started");
}

}  // namespace

int runUpdateHelper(int argc, char** argv, const HelperOptions& options) {
    // libarchive converts entry names to the character set of the current locale. In the plain C
    // locale, which a program starts with, names outside ASCII may not be convertible, so this has
    // to come before any command runs.
    std::setlocale(LC_ALL, "C.UTF-8");
    const std::string_view verb = argc > 1 ? argv[1] : "";
    if (verb == "install")
        return install(argc, argv, options);
    if (verb == "relaunch")
        return relaunch(argc, argv, options);
    if (verb == "--version" && argc == 2) {
        std::printf("%s %s\n", kProgram.data(), options.trust.runningVersion.c_str());
        return helperexit::success;
    }
    return complain(helperexit::usage,
                    "usage: install --version V --payload FILE --signature FILE | relaunch --pid "
                    "PID --executable PROGRAM | --version");
}

}  // namespace sw::update
