# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
sw_fuzz_target(xlsx_writer_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/xlsx_writer_fuzz.cpp workbook)
