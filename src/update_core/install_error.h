// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The ways an installation run ends without installing, and their localised texts.

#include <string>
#include <variant>

namespace sw::update {

struct InstallError {
    struct Http {
        int status;  // the server's HTTP status
    };
    struct InvalidUpdate {
        std::string diagnostic;  // English, shown in parentheses under the sentence
    };
    struct Tool {
        std::string message;  // shown unchanged
    };
    struct NoDownloadURL {};
    struct NoAppFound {};
    struct UnsupportedLocation {};
    struct CancelledByUser {};  // the administrator prompt was dismissed
    // Installing is switched off in this build (no public key): the window offers the manual
    // download instead.
    struct Disabled {};
    // A failure of the system passed on with its own text (a transfer or file error).
    struct System {
        std::string message;
    };
    // The run was stopped (Cancel, or the window closed): not a failure, the offer returns.
    struct Cancelled {};

    using Case = std::variant<Http, InvalidUpdate, Tool, NoDownloadURL, NoAppFound,
                              UnsupportedLocation, CancelledByUser, Disabled, System, Cancelled>;
    Case value;

    template <typename T>
    [[nodiscard]] bool is() const {
        return std::holds_alternative<T>(value);
    }

    // The localised text: "HTTP 403 – Forbidden"; the invalid-update sentence with the
    // diagnostic in parentheses on a new line; the tool's and the system's messages unchanged;
    // the others the texts of their keys.
    [[nodiscard]] std::string description() const;
};

// The standard reason phrase of an HTTP status ("Forbidden" for 403); empty for unknown ones.
[[nodiscard]] std::string httpReasonPhrase(int status);

}  // namespace sw::update
