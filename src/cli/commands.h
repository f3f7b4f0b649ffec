// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The commands of the tool. Each returns the process exit status; messages go to
// standard error, results to standard output.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace sw::cli {

enum ExitStatus : int {
    exitSuccess = 0,
    exitFailure = 1,  // the job failed; the localised reason is on standard error
    exitUsage = 2,    // the arguments are wrong
};

struct ShowArguments {
    std::filesystem::path file;
    std::string sheet = "0";
    bool json = false;
    std::optional<std::string> limit;
};

struct SheetsArguments {
    std::filesystem::path file;
    bool json = false;
};

struct SuggestArguments {
    std::filesystem::path file;
    std::string sheet = "0";
    bool noHeader = false;
    bool json = false;
};

struct AnonymiseArguments {
    std::filesystem::path file;
    std::filesystem::path output;
    std::string columns;
    std::string sheet = "0";
    bool noHeader = false;
    std::optional<std::string> format;
    std::string delimiter = ";";
    bool noConsistent = false;
    bool keepSpecial = false;
    std::optional<std::string> threads;  // default: one per core
};

[[nodiscard]] int runShow(const ShowArguments& arguments);
[[nodiscard]] int runSheets(const SheetsArguments& arguments);
[[nodiscard]] int runSuggest(const SuggestArguments& arguments);
[[nodiscard]] int runAnonymise(const AnonymiseArguments& arguments);

}  // namespace sw::cli
