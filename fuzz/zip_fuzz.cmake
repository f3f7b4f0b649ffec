# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
sw_fuzz_target(zip_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/zip_fuzz.cpp workbook)
