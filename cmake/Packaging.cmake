# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# Desktop integration, documentation and packages. The install layout and the components are set
# in InstallLayout.cmake.
#
# The program's own resources are compiled into the executables and the engine libraries are
# linked statically, so an installed tree carries no path of the build machine. CPack turns the
# installed tree into two .deb packages (`schleierwerk`, `schleierwerk-cli`; installed under
# /usr, dependencies computed from the binaries) and one portable .tar.gz holding both.
set(SW_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(SW_PACKAGING_OUT ${PROJECT_BINARY_DIR}/packaging)

# Desktop entry, icon and AppStream metainfo, all named after the application id.
if(SW_BUILD_APP)
    configure_file(${SW_PACKAGING_DIR}/linux/schleierwerk.desktop.in
                   ${SW_PACKAGING_OUT}/${SW_APP_ID}.desktop @ONLY)
    configure_file(${SW_PACKAGING_DIR}/linux/schleierwerk.metainfo.xml.in
                   ${SW_PACKAGING_OUT}/${SW_APP_ID}.metainfo.xml @ONLY)
    install(FILES ${SW_PACKAGING_OUT}/${SW_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT ${SW_COMPONENT_APP})
    install(FILES ${SW_PACKAGING_OUT}/${SW_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT ${SW_COMPONENT_APP})
    install(FILES ${PROJECT_SOURCE_DIR}/resources/logo/schleierwerk.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${SW_APP_ID}.svg COMPONENT ${SW_COMPONENT_APP})
endif()

# Manual pages, English and German, compressed as Debian installs them.
string(TIMESTAMP SW_MAN_DATE "%Y-%m-%d" UTC)
find_program(SW_GZIP gzip REQUIRED)
set(SW_MAN_PAGES schleierwerk-cli)
if(SW_BUILD_APP)
    list(APPEND SW_MAN_PAGES schleierwerk)
endif()
set(SW_MAN_OUTPUTS)
foreach(language IN ITEMS en de)
    if(language STREQUAL "en")
        set(source_dir ${SW_PACKAGING_DIR}/man)
        set(man_dir ${CMAKE_INSTALL_MANDIR}/man1)
    else()
        set(source_dir ${SW_PACKAGING_DIR}/man/${language})
        set(man_dir ${CMAKE_INSTALL_MANDIR}/${language}/man1)
    endif()
    foreach(page IN LISTS SW_MAN_PAGES)
        set(page_out ${SW_PACKAGING_OUT}/man/${language}/${page}.1)
        configure_file(${source_dir}/${page}.1.in ${page_out} @ONLY)
        add_custom_command(OUTPUT ${page_out}.gz
                           COMMAND ${SW_GZIP} -9 -n -c ${page_out} > ${page_out}.gz
                           DEPENDS ${page_out}
                           COMMENT "Compressing the manual page ${language}/${page}.1")
        list(APPEND SW_MAN_OUTPUTS ${page_out}.gz)
        if(page STREQUAL "schleierwerk-cli")
            set(component ${SW_COMPONENT_CLI})
        else()
            set(component ${SW_COMPONENT_APP})
        endif()
        install(FILES ${page_out}.gz DESTINATION ${man_dir} COMPONENT ${component})
    endforeach()
endforeach()
add_custom_target(man_pages ALL DEPENDS ${SW_MAN_OUTPUTS})

# What kind of installation this tree is, for the self-update: `deb` when the package manager
# owns it (it updates it too), `tar.gz` for the portable tree, which replaces itself. CPack sets
# SW_INSTALL_KIND per generator (CPackProjectConfig.cmake.in); a plain `cmake --install` writes
# no marker.
if(SW_BUILD_APP)
    install(CODE "set(sw_install_kind_marker \"${SW_INSTALL_PKGDATADIR}/install-kind\")"
            COMPONENT ${SW_COMPONENT_APP})
    install(CODE [[
        if(SW_INSTALL_KIND)
            file(WRITE "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${sw_install_kind_marker}"
                 "${SW_INSTALL_KIND}\n")
        endif()
    ]] COMPONENT ${SW_COMPONENT_APP})
endif()

# Packages: `cpack -G DEB` (one package per component) and `cpack -G TGZ` (one tree holding
# both) in the build folder.
set(CPACK_PACKAGE_NAME schleierwerk)
set(CPACK_PACKAGE_VENDOR "${SW_MAKER_NAME}")
set(CPACK_PACKAGE_CONTACT "${SW_MAKER_NAME} <${SW_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL "${SW_PRODUCT_PAGE}")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_PROJECT_CONFIG_FILE ${SW_PACKAGING_OUT}/CPackProjectConfig.cmake)
configure_file(${PROJECT_SOURCE_DIR}/cmake/CPackProjectConfig.cmake.in
               ${CPACK_PROJECT_CONFIG_FILE} @ONLY)

# The archive holds the tree under one folder of the same name: schleierwerk-<version>-<arch>.
set(CPACK_PACKAGE_FILE_NAME
    "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-${CMAKE_SYSTEM_PROCESSOR}")

set(CPACK_DEB_COMPONENT_INSTALL ON)
if(SW_BUILD_APP)
    set(CPACK_COMPONENTS_ALL ${SW_COMPONENT_APP} ${SW_COMPONENT_CLI})
else()
    set(CPACK_COMPONENTS_ALL ${SW_COMPONENT_CLI})
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${SW_BUILD_NUMBER})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_APP_PACKAGE_NAME schleierwerk)
set(CPACK_COMPONENT_APP_DESCRIPTION
    "anonymise tables: replace personal data with random text\n"
    "Opens CSV, TSV and text files and XLSX/XLSM workbooks and exports a copy in\n"
    "which every non-empty cell of the chosen columns is replaced by a random text\n"
    "of the same length.\n"
    ".\n"
    "This package holds the desktop application. The command-line tool is in the\n"
    "package schleierwerk-cli.")
string(JOIN "" CPACK_COMPONENT_APP_DESCRIPTION ${CPACK_COMPONENT_APP_DESCRIPTION})
# The theme that owns the icon folders; the desktop, icon and man indexes are refreshed by the
# triggers of the packages that own them, so the packages need no scripts of their own.
set(CPACK_DEBIAN_APP_PACKAGE_RECOMMENDS "hicolor-icon-theme")
set(CPACK_DEBIAN_APP_PACKAGE_SUGGESTS "schleierwerk-cli")

set(CPACK_DEBIAN_CLI_PACKAGE_NAME schleierwerk-cli)
set(CPACK_COMPONENT_CLI_DESCRIPTION
    "anonymise tables on the command line\n"
    "Reads CSV, TSV and text files and XLSX/XLSM workbooks and writes a copy in\n"
    "which every non-empty cell of the chosen columns is replaced by a random text\n"
    "of the same length, without a display: for scripts and servers.\n"
    ".\n"
    "This package holds the command-line tool schleierwerk-cli; it needs no\n"
    "graphical libraries. The desktop application is in the package schleierwerk.")
string(JOIN "" CPACK_COMPONENT_CLI_DESCRIPTION ${CPACK_COMPONENT_CLI_DESCRIPTION})
include(CPack)
