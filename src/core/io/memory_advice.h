// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Hints about large buffers for the layers above the engine core.

#include <cstddef>

namespace sw {

// Advises transparent huge pages for the whole pages inside [data, data + size): worth it only
// for buffers of several megabytes that have not been written yet. Does nothing where the
// system does not support it.
void adviseHugePages(void* data, std::size_t size) noexcept;

}  // namespace sw
