sw_fuzz_target(zip_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/zip_fuzz.cpp workbook)
