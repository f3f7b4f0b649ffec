# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# Project warning flags, applied per target so that third-party code is never affected.
function(sw_target_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                                             -Wnon-virtual-dtor
                                             -Wold-style-cast -Wcast-align -Wunused
                                             -Woverloaded-virtual
                                             -Wimplicit-fallthrough)
    if(SW_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
