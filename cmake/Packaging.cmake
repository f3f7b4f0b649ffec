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

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(SW_MSGFMT msgfmt REQUIRED)
find_program(SW_GZIP gzip REQUIRED)
set(SW_TEXTS_TOOL ${SW_PACKAGING_DIR}/tools/packaging_texts.py)
set(SW_STRINGS_DIR ${PROJECT_SOURCE_DIR}/resources/strings)
set(SW_NEWS ${PROJECT_SOURCE_DIR}/NEWS)
set(SW_PACKAGING_OUTPUTS)

# The file types the desktop offers to open with the application: CSV, TSV, XLSX, XLSM (the
# names shared-mime-info gives their extensions). Not text/plain: that would make the
# application the default program for every text file; .txt tables open through the Open
# dialog and by drag and drop.
set(SW_MIME_TYPES
    "text/csv,text/tab-separated-values,application/vnd.openxmlformats-officedocument.spreadsheetml.sheet,application/vnd.ms-excel.sheet.macroEnabled.12")

# Desktop entry, icons and AppStream metainfo, all named after the application id. Their texts
# come from the string tables, German merged in by msgfmt; the releases from NEWS.
if(SW_BUILD_APP)
    find_program(SW_RSVG_CONVERT rsvg-convert REQUIRED)
    set(settings
        --define "SW_APP_ID=${SW_APP_ID}" --define "SW_MAKER_NAME=${SW_MAKER_NAME}"
        --define "SW_PRODUCT_PAGE=${SW_PRODUCT_PAGE}" --define "SW_DONATION_PAGE=${SW_DONATION_PAGE}"
        --define "SW_BUGTRACKER_URL=${SW_BUGTRACKER_URL}" --define "SW_HELP_URL=${SW_HELP_URL}"
        --define "SW_SOURCE_URL=${SW_SOURCE_URL}" --define "SW_MIME_TYPES=${SW_MIME_TYPES}")
    foreach(kind IN ITEMS desktop metainfo.xml)
        set(output ${SW_PACKAGING_OUT}/${SW_APP_ID}.${kind})
        add_custom_command(
            OUTPUT ${output}
            COMMAND Python3::Interpreter ${SW_TEXTS_TOOL} desktop
                    ${SW_PACKAGING_DIR}/linux/schleierwerk.${kind}.in ${output}
                    --english ${SW_STRINGS_DIR}/en.po --german ${SW_STRINGS_DIR}/de.po
                    --news ${SW_NEWS} --msgfmt ${SW_MSGFMT} ${settings}
            DEPENDS ${SW_PACKAGING_DIR}/linux/schleierwerk.${kind}.in ${SW_STRINGS_DIR}/en.po
                    ${SW_STRINGS_DIR}/de.po ${SW_NEWS} ${SW_TEXTS_TOOL}
            COMMENT "Making ${SW_APP_ID}.${kind} from the string tables"
            VERBATIM)
        list(APPEND SW_PACKAGING_OUTPUTS ${output})
    endforeach()
    install(FILES ${SW_PACKAGING_OUT}/${SW_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT ${SW_COMPONENT_APP})
    install(FILES ${SW_PACKAGING_OUT}/${SW_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT ${SW_COMPONENT_APP})

    # The logo for the icon theme: the SVG, PNG renderings at the hicolor sizes for what cannot
    # draw SVG, and a one-colour variant for panels.
    set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    set(logo ${PROJECT_SOURCE_DIR}/resources/logo/schleierwerk.svg)
    install(FILES ${logo} DESTINATION ${icons}/scalable/apps RENAME ${SW_APP_ID}.svg
            COMPONENT ${SW_COMPONENT_APP})
    install(FILES ${PROJECT_SOURCE_DIR}/resources/logo/schleierwerk-symbolic.svg
            DESTINATION ${icons}/symbolic/apps RENAME ${SW_APP_ID}-symbolic.svg
            COMPONENT ${SW_COMPONENT_APP})
    foreach(size IN ITEMS 16 22 24 32 48 64 128 256 512)
        set(png ${SW_PACKAGING_OUT}/icons/${size}/${SW_APP_ID}.png)
        add_custom_command(OUTPUT ${png}
                           COMMAND ${CMAKE_COMMAND} -E make_directory ${SW_PACKAGING_OUT}/icons/${size}
                           COMMAND ${SW_RSVG_CONVERT} --width ${size} --height ${size}
                                   --keep-aspect-ratio --output ${png} ${logo}
                           DEPENDS ${logo}
                           COMMENT "Rendering the ${size} px icon"
                           VERBATIM)
        list(APPEND SW_PACKAGING_OUTPUTS ${png})
        install(FILES ${png} DESTINATION ${icons}/${size}x${size}/apps
                COMPONENT ${SW_COMPONENT_APP})
    endforeach()
endif()

# Each package's copyright file (machine-readable, the program's terms from the build settings,
# the other files' terms from the project's DEP-5 file) and changelog (from NEWS).
set(SW_COPYRIGHT ${SW_PACKAGING_OUT}/copyright)
add_custom_command(
    OUTPUT ${SW_COPYRIGHT}
    COMMAND Python3::Interpreter ${SW_TEXTS_TOOL} copyright ${SW_PACKAGING_DIR}/copyright.in
            ${SW_COPYRIGHT} --dep5 ${PROJECT_SOURCE_DIR}/.reuse/dep5
            --define "SW_MAKER_NAME=${SW_MAKER_NAME}" --define "SW_SUPPORT_EMAIL=${SW_SUPPORT_EMAIL}"
            --define "SW_COPYRIGHT_FIRST_YEAR=${SW_COPYRIGHT_FIRST_YEAR}"
            --define "SW_SOURCE_URL=${SW_SOURCE_URL}"
    DEPENDS ${SW_PACKAGING_DIR}/copyright.in ${PROJECT_SOURCE_DIR}/.reuse/dep5 ${SW_TEXTS_TOOL}
    COMMENT "Making the copyright file"
    VERBATIM)
set(SW_CHANGELOG ${SW_PACKAGING_OUT}/changelog.Debian)
add_custom_command(
    OUTPUT ${SW_CHANGELOG}.gz
    COMMAND Python3::Interpreter ${SW_TEXTS_TOOL} changelog ${SW_NEWS} ${SW_CHANGELOG}
            --package schleierwerk --revision ${SW_BUILD_NUMBER}
            --maintainer "${SW_MAKER_NAME} <${SW_SUPPORT_EMAIL}>"
    COMMAND ${SW_GZIP} -9 -n -f ${SW_CHANGELOG}
    DEPENDS ${SW_NEWS} ${SW_TEXTS_TOOL}
    COMMENT "Making the changelog from NEWS"
    VERBATIM)
list(APPEND SW_PACKAGING_OUTPUTS ${SW_COPYRIGHT} ${SW_CHANGELOG}.gz)
set(doc_packages schleierwerk-cli:${SW_COMPONENT_CLI})
if(SW_BUILD_APP)
    list(APPEND doc_packages schleierwerk:${SW_COMPONENT_APP})
endif()
foreach(entry IN LISTS doc_packages)
    string(REPLACE ":" ";" entry ${entry})
    list(GET entry 0 package)
    list(GET entry 1 component)
    install(FILES ${SW_COPYRIGHT} ${SW_CHANGELOG}.gz
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
    # What lintian reports that does not apply to a package made outside the archive (the
    # portable tree leaves these out).
    install(FILES ${SW_PACKAGING_DIR}/lintian/${package}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT ${component})
endforeach()

# The translators' templates, made from the English tables: po/schleierwerk.pot (the
# application and the engine) and po/schleierwerk-cli.pot (the command-line tool).
foreach(table IN ITEMS en:schleierwerk cli-en:schleierwerk-cli)
    string(REPLACE ":" ";" table ${table})
    list(GET table 0 source)
    list(GET table 1 domain)
    set(pot ${PROJECT_BINARY_DIR}/po/${domain}.pot)
    add_custom_command(
        OUTPUT ${pot}
        COMMAND Python3::Interpreter ${SW_TEXTS_TOOL} template ${SW_STRINGS_DIR}/${source}.po ${pot}
                --version ${PROJECT_VERSION} --bugs "${SW_BUGTRACKER_URL}"
        DEPENDS ${SW_STRINGS_DIR}/${source}.po ${SW_TEXTS_TOOL}
        COMMENT "Making the translators' template ${domain}.pot"
        VERBATIM)
    list(APPEND SW_PACKAGING_OUTPUTS ${pot})
endforeach()

# Manual pages, English and German, compressed as Debian installs them.
string(TIMESTAMP SW_MAN_DATE "%Y-%m-%d" UTC)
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
add_custom_target(packaging_files ALL DEPENDS ${SW_MAN_OUTPUTS} ${SW_PACKAGING_OUTPUTS})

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
# The portable tree's plugins: the platforms (X11 with its GL integrations, Wayland with its
# shell, decoration and EGL integrations, offscreen for headless use), the SVG icon engine and
# image formats, compose and IBus input, and the TLS back ends of the update download.
set(SW_QT_PLUGINS
    platforms/libqxcb.so platforms/libqwayland-egl.so platforms/libqwayland-generic.so
    platforms/libqoffscreen.so
    xcbglintegrations/libqxcb-glx-integration.so xcbglintegrations/libqxcb-egl-integration.so
    wayland-shell-integration/libxdg-shell.so wayland-decoration-client/libbradient.so
    wayland-graphics-integration-client/libqt-plugin-wayland-egl.so
    iconengines/libqsvgicon.so
    imageformats/libqsvg.so imageformats/libqgif.so imageformats/libqico.so
    imageformats/libqjpeg.so
    platforminputcontexts/libcomposeplatforminputcontextplugin.so
    platforminputcontexts/libibusplatforminputcontextplugin.so
    tls/libqopensslbackend.so tls/libqcertonlybackend.so)
set(SW_QT_PLUGIN_DIR "")
if(SW_BUILD_APP)
    set(SW_QT_PLUGIN_DIR "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}")
endif()
find_program(SW_PATCHELF patchelf REQUIRED)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PortableTree.cmake)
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
# Qt's Wayland platform plugin, for a native window on Wayland desktops (without it Qt falls back
# to X11 through XWayland); the theme that owns the icon folders. The desktop, icon and man
# indexes are refreshed by the triggers of the packages that own them, so the packages need no
# scripts of their own.
set(CPACK_DEBIAN_APP_PACKAGE_RECOMMENDS "qt6-wayland, hicolor-icon-theme")
set(CPACK_DEBIAN_APP_PACKAGE_SUGGESTS "schleierwerk-cli")

set(CPACK_DEBIAN_CLI_PACKAGE_NAME schleierwerk-cli)
set(CPACK_COMPONENT_CLI_DESCRIPTION
    "anonymise tables on the command line\n"
    "Reads CSV, TSV and text files and XLSX/XLSM workbooks and writes a copy in\n"
    "which every non-empty cell of the chosen columns is replaced by a random text\n"
    "of the same length, without a display: for scripts and servers.\n"
    ".\n"
    "This package holds the command-line tool schleierwerk-cli, which needs no\n"
    "graphical libraries. The desktop application is in the package schleierwerk.")
string(JOIN "" CPACK_COMPONENT_CLI_DESCRIPTION ${CPACK_COMPONENT_CLI_DESCRIPTION})
include(CPack)
