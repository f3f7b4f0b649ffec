# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# Installation layout, desktop integration and packages.
#
# `cmake --install` lays out a tree that runs from wherever it is unpacked: the executables in
# bin/, helper programs in libexec/schleierwerk/, data in share/. The program's own resources
# are compiled into the executables and the engine libraries are linked statically, so the tree
# carries no RPATH and no path of the build machine. CPack turns the same tree into a .deb
# (installed under /usr, dependencies computed from the binaries) and a .tar.gz.
include(GNUInstallDirs)

# Helper programs started by the application (none yet) go here, found relative to bin/.
set(SW_INSTALL_LIBEXECDIR "${CMAKE_INSTALL_LIBEXECDIR}/schleierwerk")

set(SW_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(SW_PACKAGING_OUT ${PROJECT_BINARY_DIR}/packaging)

# Desktop entry, icon and AppStream metainfo, all named after the application id.
if(SW_BUILD_APP)
    configure_file(${SW_PACKAGING_DIR}/linux/schleierwerk.desktop.in
                   ${SW_PACKAGING_OUT}/${SW_APP_ID}.desktop @ONLY)
    configure_file(${SW_PACKAGING_DIR}/linux/schleierwerk.metainfo.xml.in
                   ${SW_PACKAGING_OUT}/${SW_APP_ID}.metainfo.xml @ONLY)
    install(FILES ${SW_PACKAGING_OUT}/${SW_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${SW_PACKAGING_OUT}/${SW_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/logo/schleierwerk.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${SW_APP_ID}.svg)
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
        install(FILES ${page_out}.gz DESTINATION ${man_dir})
    endforeach()
endforeach()
add_custom_target(man_pages ALL DEPENDS ${SW_MAN_OUTPUTS})

# Packages: `cpack -G DEB` and `cpack -G TGZ` in the build folder.
set(CPACK_PACKAGE_NAME schleierwerk)
set(CPACK_PACKAGE_VENDOR "${SW_MAKER_NAME}")
set(CPACK_PACKAGE_CONTACT "${SW_MAKER_NAME} <${SW_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "anonymise tables: replace personal data with random text")
set(CPACK_PACKAGE_DESCRIPTION
    "Opens CSV/TSV/TXT files and XLSX/XLSM workbooks and exports a copy in which every\n"
    "non-empty cell of the chosen columns is replaced by a random text of the same length.\n"
    "Contains the desktop application and the command-line tool schleierwerk-cli.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_HOMEPAGE_URL "${SW_PRODUCT_PAGE}")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_SOURCE_GENERATOR "")
# The archive holds the relocatable tree under one folder named after the package.
set(CPACK_PACKAGE_FILE_NAME
    "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${SW_BUILD_NUMBER})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The theme that owns the icon folders; the desktop, icon and man indexes are refreshed by the
# triggers of the packages that own them, so the package needs no scripts of its own.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme")
include(CPack)
