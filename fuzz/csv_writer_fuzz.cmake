# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
sw_fuzz_target(csv_writer_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/csv_writer_fuzz.cpp core)
