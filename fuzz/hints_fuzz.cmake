# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
sw_fuzz_target(hints_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/hints_fuzz.cpp core)
