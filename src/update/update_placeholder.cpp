// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The self-update lives here; this unit keeps the library target non-empty until it arrives.
namespace sw::update {
int updateLayerVersion() {
    return 1;
}
}  // namespace sw::update
