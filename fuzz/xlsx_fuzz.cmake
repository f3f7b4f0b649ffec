sw_fuzz_target(xlsx_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/xlsx_fuzz.cpp workbook)
