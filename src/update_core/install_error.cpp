// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update_core/install_error.h"

#include <array>
#include <utility>

#include "core/text/localization.h"

namespace sw::update {

namespace {
// Builds the text shown for an installation that did not complete. InstallError::description
// visits the variant with one lambda per case, which Overloaded merges into a single callable by
// inheriting their call operators. The HTTP case adds a phrase from httpReasonPhrase; the others
// use a localised text, a carried message or both. A new case in the variant needs a lambda here,
// or the visit does not compile.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
}  // namespace

std::string httpReasonPhrase(int status) {
    // The size must match the number of rows. Too small does not compile, while too large would
    // fill up with {0, nullptr}, and status 0 would then build a string from a null pointer.
    static constexpr std::array<std::pair<int, const char*>, 40> kPhrases{{
        {100, "Continue"},
        {101, "Switching Protocols"},
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {203, "Non-Authoritative Information"},
        {204, "No Content"},
        {205, "Reset Content"},
        {206, "Partial Content"},
        {300, "Multiple Choices"},
        {301, "Moved Permanently"},
        {302, "Found"},
        {303, "See Other"},
        {304, "Not Modified"},
        {307, "Temporary Redirect"},
        {308, "Permanent Redirect"},
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {402, "Payment Required"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {405, "Method Not Allowed"},
        {406, "Not Acceptable"},
        {407, "Proxy Authentication Required"},
        {408, "Request Timeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "Length Required"},
        {412, "Precondition Failed"},
        {413, "Content Too Large"},
        {414, "URI Too Long"},
        {415, "Unsupported Media Type"},
        {416, "Range Not Satisfiable"},
        {429, "Too Many Requests"},
        {500, "Internal Server Error"},
        {501, "Not Implemented"},
        {502, "Bad Gateway"},
        {503, "Service Unavailable"},
        {504, "Gateway Timeout"},
        {505, "HTTP Version Not Supported"},
    }};
    for (const auto& [code, phrase] : kPhrases) {
        if (code == status)
            return phrase;
    }
    // A status outside the table, such as 418, is no error; the caller checks for the empty
    // string.
    return {};
}

std::string InstallError::description() const {
    // std::visit requires the same return type from every handler, so each has to give a
    // std::string by value.
    return std::visit(Overloaded{
                          [](const Http& e) {
                              std::string text = "HTTP " + std::to_string(e.status);
                              const std::string phrase = httpReasonPhrase(e.status);
                              // The dash is added only along with a phrase: 404 gives "HTTP 404 –
                              // Not Found", but 418 just "HTTP 418" without a dangling dash.
                              if (!phrase.empty())
                                  text += " \u2013 " + phrase;
                              return text;
                          },
                          [](const InvalidUpdate& e) {
                              // The sentence is localised, whereas the diagnostic is inserted as
                              // it came, in English.
                              return L("langErrUpdateInvalid") + "\n(" + e.diagnostic + ")";
                          },
                          [](const Tool& e) { return e.message; },
                          [](const NoDownloadURL&) { return L("langErrNoDownloadURL"); },
                          [](const NoAppFound&) { return L("langErrNoAppInDownload"); },
                          [](const UnsupportedLocation&) { return L("langErrUpdateLocation"); },
                          [](const CancelledByUser&) { return L("langErrUpdateCancelled"); },
                          [](const Disabled&) { return L("langErrUpdateDisabled"); },
                          [](const System& e) { return e.message; },
                          [](const Cancelled&) { return L("langErrUpdateCancelled"); },
                      },
                      value);
}

}  // namespace sw::update
