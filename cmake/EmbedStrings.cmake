# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# Turns the two string-table files into a C++ source holding their bytes, so the
# tables travel inside the binary and need no resource folder at run time.
function(embed_file path symbol out_var)
    file(READ ${path} hex HEX)
    string(LENGTH "${hex}" hex_length)
    math(EXPR size "${hex_length} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
    set(${out_var} "extern const char ${symbol}[];\nconst char ${symbol}[] = {${bytes} '\\0'};\nextern const std::size_t ${symbol}Size;\nconst std::size_t ${symbol}Size = ${size};\n" PARENT_SCOPE)
endfunction()

embed_file(${GERMAN} germanStringTable german)
embed_file(${ENGLISH} englishStringTable english)
if(NOT DEFINED NAMESPACE)
    set(NAMESPACE sw::internal)
endif()
file(WRITE ${OUTPUT} "// Generated from resources/strings; do not edit.\n#include <cstddef>\nnamespace ${NAMESPACE} {\n${german}${english}}\n")
