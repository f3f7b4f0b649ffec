# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# Run by CPack after it has installed a package's files into its staging folder and before it
# packs them (CPACK_PRE_BUILD_SCRIPTS); the settings come from CPackProjectConfig.cmake.
#
# Every package: our executables lose the compiler's notes (.comment), as Debian's own tools
# strip them.
#
# The portable tree (TGZ) becomes self-contained, so that it runs on any current Linux and not
# only on the system it was built on:
#   lib/      every library the executables and plugins need, except the base system's
#             (packaging/portable/base-libraries.txt);
#   plugins/  Qt's platform plugins (X11, Wayland, offscreen), the SVG icon engine, the image
#             formats, input methods and the TLS back ends;
#   bin/qt.conf points Qt at them; the executables find lib/ by their RPATH $ORIGIN/../lib (an
#             RPATH, not a RUNPATH: it also serves the libraries' and plugins' own dependencies,
#             and LD_LIBRARY_PATH cannot swap another Qt in underneath);
#   share/doc/schleierwerk/licenses/ and third-party/ the licence texts of the tree and the
#             copyright files of the Debian packages the bundled libraries came from.

cmake_policy(VERSION 3.25)
set(root "${CPACK_TEMPORARY_DIRECTORY}")

function(sw_is_elf path out_var)
    set(${out_var} FALSE PARENT_SCOPE)
    if(NOT IS_SYMLINK "${path}" AND NOT IS_DIRECTORY "${path}")
        file(READ "${path}" magic LIMIT 4 HEX)
        if(magic STREQUAL "7f454c46")
            set(${out_var} TRUE PARENT_SCOPE)
        endif()
    endif()
endfunction()

function(sw_run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status ERROR_VARIABLE error)
    if(NOT status EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command} failed: ${error}")
    endif()
endfunction()

# Our executables: bin/ and libexec/schleierwerk/, below each component's folder for the .deb.
file(GLOB_RECURSE candidates LIST_DIRECTORIES false
     "${root}/bin/*" "${root}/libexec/schleierwerk/*"
     "${root}/*/usr/bin/*" "${root}/*/usr/libexec/schleierwerk/*")
set(executables)
foreach(path IN LISTS candidates)
    sw_is_elf("${path}" elf)
    if(elf)
        list(APPEND executables "${path}")
        sw_run(${SW_OBJCOPY} --remove-section=.comment --remove-section=.note "${path}")
    endif()
endforeach()

if(NOT CPACK_GENERATOR STREQUAL "TGZ")
    return()
endif()

# What only the Debian tools read.
file(REMOVE_RECURSE "${root}/share/lintian")

# Qt's plugins, when the application is in the tree.
set(plugins)
if(EXISTS "${root}/bin/schleierwerk")
    foreach(plugin IN LISTS SW_QT_PLUGINS)
        set(source "${SW_QT_PLUGIN_DIR}/${plugin}")
        if(NOT EXISTS "${source}")
            message(FATAL_ERROR "The Qt plugin ${plugin} is missing in ${SW_QT_PLUGIN_DIR}; "
                                "install the package that holds it (see scripts/packages-build.txt)")
        endif()
        get_filename_component(folder "${plugin}" DIRECTORY)
        file(MAKE_DIRECTORY "${root}/plugins/${folder}")
        file(COPY_FILE "${source}" "${root}/plugins/${plugin}")
        list(APPEND plugins "${root}/plugins/${plugin}")
    endforeach()
    file(WRITE "${root}/bin/qt.conf"
         "[Paths]\nPrefix = ..\nLibraries = lib\nPlugins = plugins\n")
endif()

# Their libraries, without the base system's.
file(STRINGS "${SW_BASE_LIBRARIES}" base REGEX "^[^#]")
file(GET_RUNTIME_DEPENDENCIES
     EXECUTABLES ${executables}
     MODULES ${plugins}
     RESOLVED_DEPENDENCIES_VAR resolved
     UNRESOLVED_DEPENDENCIES_VAR unresolved
     PRE_EXCLUDE_REGEXES ${base})
if(unresolved)
    message(FATAL_ERROR "Libraries not found on this system: ${unresolved}")
endif()
file(MAKE_DIRECTORY "${root}/lib")
set(bundled)
foreach(library IN LISTS resolved)
    get_filename_component(name "${library}" NAME)
    file(REAL_PATH "${library}" real)
    file(COPY_FILE "${real}" "${root}/lib/${name}")
    list(APPEND bundled "${root}/lib/${name}")
endforeach()

# A library with a search path of its own would not use the executable's: none may have one.
foreach(path IN LISTS bundled plugins)
    execute_process(COMMAND ${SW_PATCHELF} --print-rpath "${path}" OUTPUT_VARIABLE own
                    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT own STREQUAL "")
        message(FATAL_ERROR "${path} has its own library search path '${own}'")
    endif()
endforeach()
foreach(path IN LISTS executables)
    get_filename_component(folder "${path}" DIRECTORY)
    file(RELATIVE_PATH to_lib "${folder}" "${root}/lib")
    sw_run(${SW_PATCHELF} --force-rpath --set-rpath "$ORIGIN/${to_lib}" "${path}")
endforeach()

# The licence texts the tree refers to, and for every bundled library the copyright file of the
# Debian package it came from, with a list of which file came from which package and version.
file(GLOB licence_texts "${SW_SOURCE_DIR}/LICENSES/*.txt")
file(COPY ${licence_texts} DESTINATION "${root}/share/doc/schleierwerk/licenses")
set(third_party "${root}/share/doc/schleierwerk/third-party")
set(listing "The libraries in lib/ and the plugins in plugins/ are taken unchanged from these\n")
string(APPEND listing "Debian packages; each package's copyright file is in the folder of its name.\n\n")
foreach(path IN LISTS bundled plugins)
    file(RELATIVE_PATH name "${root}" "${path}")
    get_filename_component(file_name "${path}" NAME)
    if(path IN_LIST plugins)
        file(RELATIVE_PATH plugin "${root}/plugins" "${path}")
        set(query "${SW_QT_PLUGIN_DIR}/${plugin}")
    else()
        set(query "*/${file_name}")
    endif()
    execute_process(COMMAND dpkg-query --search "${query}" OUTPUT_VARIABLE owners
                    RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0 OR NOT owners MATCHES "^([^:, ]+)")
        message(FATAL_ERROR "No Debian package holds ${file_name}")
    endif()
    set(package "${CMAKE_MATCH_1}")
    execute_process(COMMAND dpkg-query --show --showformat=\${Version} "${package}"
                    OUTPUT_VARIABLE package_version OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(APPEND listing "${name}  ${package} ${package_version}\n")
    file(REAL_PATH "/usr/share/doc/${package}/copyright" notice)
    if(NOT EXISTS "${notice}")
        message(FATAL_ERROR "The package ${package} has no copyright file")
    endif()
    file(MAKE_DIRECTORY "${third_party}/${package}")
    file(COPY_FILE "${notice}" "${third_party}/${package}/copyright")
endforeach()
file(WRITE "${third_party}/README" "${listing}")
