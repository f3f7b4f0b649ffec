// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// One installation run as the update window drives it: download, verification, installation.
// The window's state machine knows runs only through this interface, so that tests can hand in
// a fake.

#include <expected>
#include <functional>
#include <optional>
#include <variant>

#include "update_core/install_error.h"
#include "update_core/product_data.h"

namespace sw::update {

// What a run reports while it goes on.
struct InstallPhase {
    struct Downloading {
        std::optional<double> fraction;  // 0 to 1; absent while the total size is unknown
        friend bool operator==(const Downloading&, const Downloading&) = default;
    };
    struct Installing {
        friend bool operator==(const Installing&, const Installing&) = default;
    };
    std::variant<Downloading, Installing> value;
    friend bool operator==(const InstallPhase&, const InstallPhase&) = default;
};

class InstallRun {
  public:
    using Progress = std::function<void(const InstallPhase&)>;
    // Success means the new version is in place (the relaunch is the caller's step).
    using Done = std::function<void(std::expected<void, InstallError>)>;

    virtual ~InstallRun() = default;

    // Starts the run. `progress` receives Downloading without a fraction first, then the
    // download's fractions, then Installing once; `done` is called exactly once, through the
    // event loop, unless the run is destroyed first.
    virtual void start(const ProductData& product, Progress progress, Done done) = 0;

    // Stops a run that is still downloading: `done` then receives InstallError::Cancelled.
    // Returns false, and changes nothing, once the installation proper has begun (it is not
    // interrupted halfway).
    virtual bool cancel() = 0;
};

}  // namespace sw::update
