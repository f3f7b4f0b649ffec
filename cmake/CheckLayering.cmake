# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# Fails when a source file reaches past its layer: an include of a higher layer, or of another
# layer's internal/ folder. Run by the `check_layering` target, part of every build:
#   cmake -DSOURCE_DIR=<project> -DSTAMP=<file> -P CheckLayering.cmake
#
# The layers, each allowed the folders after the colon (its own included). Tests, fuzz targets
# and benchmarks may include every public header, and the internal/ folder of the layer they
# test (tests/<layer>/).
set(layers
    "core: core product"
    "workbook: core workbook"
    "jobs: core workbook jobs"
    "document: core workbook jobs document product"
    "ui: core workbook jobs document ui product"
    "update_core: core update_core product"
    "update_helper: core update_core update_helper product"
    "update: core workbook jobs document ui update_core update product"
    "update_headless: core update_core update update_headless product"
    "update_window: core workbook jobs document ui update_core update update_window product"
    "app: core workbook jobs document ui update_core update update_window app product"
    "cli: core workbook jobs update_core cli product")

set(violations "")
foreach(entry IN LISTS layers)
    string(REGEX REPLACE "[: ]+" ";" fields "${entry}")
    list(GET fields 0 layer)
    list(SUBLIST fields 1 -1 allowed)
    file(GLOB_RECURSE files "${SOURCE_DIR}/src/${layer}/*.h" "${SOURCE_DIR}/src/${layer}/*.cpp")
    foreach(file IN LISTS files)
        file(STRINGS "${file}" includes REGEX "^#include \"[a-z_]+/")
        foreach(line IN LISTS includes)
            string(REGEX MATCH "\"([a-z_]+)/([^\"]*)\"" _ "${line}")
            set(target "${CMAKE_MATCH_1}")
            set(rest "${CMAKE_MATCH_2}")
            list(FIND allowed "${target}" found)
            if(found EQUAL -1)
                list(APPEND violations "${file}: ${layer} may not include ${target}/${rest}")
            elseif(NOT target STREQUAL layer AND rest MATCHES "^internal/")
                list(APPEND violations "${file}: ${target}/internal/ is private to ${target}")
            endif()
        endforeach()
    endforeach()
endforeach()

file(GLOB_RECURSE outside "${SOURCE_DIR}/tests/*.h" "${SOURCE_DIR}/tests/*.cpp"
     "${SOURCE_DIR}/fuzz/*.cpp" "${SOURCE_DIR}/bench/*.cpp")
foreach(file IN LISTS outside)
    file(RELATIVE_PATH relative "${SOURCE_DIR}" "${file}")
    string(REGEX MATCH "^tests/([a-z_]+)/" _ "${relative}")
    set(own "${CMAKE_MATCH_1}")
    file(STRINGS "${file}" includes REGEX "^#include \"[a-z_]+/internal/")
    foreach(line IN LISTS includes)
        string(REGEX MATCH "\"([a-z_]+)/internal/" _ "${line}")
        if(NOT CMAKE_MATCH_1 STREQUAL own)
            list(APPEND violations "${file}: ${CMAKE_MATCH_1}/internal/ is private to ${CMAKE_MATCH_1}")
        endif()
    endforeach()
endforeach()

if(violations)
    list(JOIN violations "\n  " text)
    message(FATAL_ERROR "Layering broken:\n  ${text}")
endif()
file(TOUCH "${STAMP}")
