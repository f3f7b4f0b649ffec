// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The manual pages (English and German) say what --help says, word for word, and the bash
// completion knows every command and option --help lists.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "support/temp_dir.h"

namespace sw::test {
namespace {

using ::testing::HasSubstr;

// One entry of a --help listing: the names ("-o", "--output", "show") and the description.
struct HelpEntry {
    std::vector<std::string> names;
    std::string description;
};

// What parseHelp draws from one --help output. Text without a non-blank line leaves the footer
// empty and yields no entries.
struct Help {
    std::string summary;  // the first line
    std::string footer;   // the last paragraph
    std::vector<HelpEntry> entries;
};

// Strips spaces only, so tabs and carriage returns stay. For empty or all-space text both searches
// give npos, and the check on `first` returns an empty string before `last` is used.
std::string trimmed(std::string text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// Reads CLI11's layout: "  NAMES [TYPE] [REQUIRED]   description", the description on the
// next line when the names are long.
Help parseHelp(const std::string& text) {
    std::vector<std::string> lines;
    // Blank lines are kept as empty strings, but a newline at the very end adds no extra line.
    // Without a further newline `end` is npos and substr cuts the huge count down to what is left.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    Help help;
    help.summary = lines.empty() ? "" : lines.front();
    // Searches backwards past blank lines and stops at the first line with text, so the footer is
    // a single line of the output.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (!trimmed(*it).empty()) {
            help.footer = trimmed(*it);
            break;
        }
    // Exactly two leading spaces mark an entry. Group 1 stops at the first gap of two or more
    // white-space characters: "  -o,--output FILE   Target file" gives "-o,--output FILE" and
    // "Target file". With no such gap the whole rest is group 1 and group 2 stays empty.
    static const std::regex entry(R"(^  (\S.*?)(?:\s{2,}(\S.*))?$)");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::smatch match;
        if (!std::regex_match(lines[i], match, entry) || lines[i].starts_with("   "))
            continue;
        HelpEntry item;
        std::string description = match[2];
        // A description on the next line is recognised by an indent of at least six spaces. The
        // ++i consumes that line, so the loop does not look at it again.
        if (description.empty() && i + 1 < lines.size() && lines[i + 1].starts_with("      "))
            description = trimmed(lines[++i]);
        item.description = description;
        // Upper-case words such as FILE match no alternative and drop out. A bare word counts only
        // at the start or after ", ", where group 2 leaves the comma out: "show, view" gives
        // "show" and "view".
        static const std::regex name(R"((--?[a-z][a-z-]*|^[a-z]+|, ([a-z]+)))");
        // Needs to be a named string: sregex_iterator keeps iterators into it for the whole loop,
        // which a temporary would not outlive.
        const std::string names = match[1];
        for (auto n = std::sregex_iterator(names.begin(), names.end(), name);
             n != std::sregex_iterator(); ++n)
            item.names.push_back((*n)[2].matched ? (*n)[2].str() : (*n)[1].str());
        help.entries.push_back(std::move(item));
    }
    return help;
}

// The text of a roff page as a reader sees it, each run of white space one space: requests
// are dropped, escapes resolved.
std::string pageText(const std::string& page, bool withRequests) {
    std::string text;
    for (std::size_t start = 0; start < page.size();) {
        const std::size_t end = page.find('\n', start);
        std::string line = page.substr(start, end - start);
        start = end == std::string::npos ? page.size() : end + 1;
        // A request line is dropped whole, with any text after the request name. Text lines that
        // begin with the \& escape before a dot do not start with "." and are kept.
        if (line.starts_with(".") && !withRequests)
            continue;
        text += line + ' ';
    }
    // The order matters: \e comes last because it produces a backslash. Done first, "\e-" would
    // become "\-" and then lose its backslash to the first replacement.
    text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
    text = std::regex_replace(text, std::regex(R"(\\&)"), "");
    text = std::regex_replace(text, std::regex(R"(\\e)"), "\\");
    return std::regex_replace(text, std::regex(R"(\s+)"), " ");
}

// Applies the same white-space rule as the last step of pageText, so a help text matches the page
// wherever either of them breaks its lines.
std::string collapsed(const std::string& text) {
    return std::regex_replace(text, std::regex(R"(\s+)"), " ");
}

// CLI11's own texts for its built-in --help and --version; the pages word these themselves.
bool builtIn(const HelpEntry& entry) {
    // Compares the whole list in order, so an entry with a further alias does not count as built
    // in.
    return entry.names == std::vector<std::string>{"-h", "--help"} ||
           entry.names == std::vector<std::string>{"--version"};
}

// Argument lists for runCli, walked by both tests. A command missing here has its own options
// checked by neither. No list may be empty, because front() labels the failure messages.
const std::vector<std::vector<std::string>> kHelpCalls = {{"--help"},
                                                          {"show", "--help"},
                                                          {"sheets", "--help"},
                                                          {"suggest", "--help"},
                                                          {"anonymise", "--help"},
                                                          {"update", "--help"}};

TEST(CliManual, PagesSayWhatHelpSaysInBothLanguages) {
    const TempDir dir;
    struct Language {
        const char* name;
        const char* locale;
        const char* page;
    };
    for (const Language& language :
         {Language{"English", "LC_ALL=C.UTF-8", "packaging/man/schleierwerk-cli.1.in"},
          Language{"German", "LC_ALL=de_DE.UTF-8", "packaging/man/de/schleierwerk-cli.1.in"}}) {
        SCOPED_TRACE(language.name);
        const std::string page = readFile(std::string(SW_SOURCE_DIR) + "/" + language.page);
        const std::string prose = pageText(page, false);
        const std::string all = pageText(page, true);
        CliOptions options;
        // runCli removes its default LC_ALL before it adds this one, so each page is compared with
        // help printed under its own locale.
        options.environment = {language.locale};
        for (const auto& call : kHelpCalls) {
            SCOPED_TRACE(call.front());
            const CliResult result = runCli(call, dir.path(), {}, options);
            ASSERT_EQ(result.exitCode, 0) << result.err;
            const Help help = parseHelp(result.out);
            // Without entries the loops below would check nothing and the test would pass.
            ASSERT_FALSE(help.entries.empty());
            EXPECT_THAT(prose, HasSubstr(collapsed(help.summary)));
            EXPECT_THAT(prose, HasSubstr(collapsed(help.footer)));
            for (const HelpEntry& entry : help.entries) {
                // Names are looked up in the text that includes request lines, descriptions only
                // in the prose. Built-in entries still need their names on the page.
                for (const std::string& name : entry.names)
                    EXPECT_THAT(all, HasSubstr(name));
                if (!builtIn(entry)) {
                    EXPECT_THAT(prose, HasSubstr(collapsed(entry.description)))
                        << "from --help of " << call.front();
                }
            }
        }
    }
}

TEST(CliManual, CompletionKnowsEveryCommandAndOption) {
    const TempDir dir;
    const std::string script =
        readFile(std::string(SW_SOURCE_DIR) + "/packaging/completion/schleierwerk-cli.bash");
    for (const auto& call : kHelpCalls) {
        SCOPED_TRACE(call.front());
        const CliResult result = runCli(call, dir.path());
        ASSERT_EQ(result.exitCode, 0) << result.err;
        // The range keeps the temporary Help alive for the whole loop. Each name must stand
        // between delimiters in the script, so "--sheets" does not satisfy a search for "--sheet".
        // Names hold only lower-case letters and hyphens, so they need no escaping in the pattern.
        for (const HelpEntry& entry : parseHelp(result.out).entries)
            for (const std::string& name : entry.names)
                EXPECT_TRUE(std::regex_search(script, std::regex("[ '|(]" + name + "[ '|)\n]")))
                    << name;
    }
}

}  // namespace
}  // namespace sw::test
