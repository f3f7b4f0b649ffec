# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# Where `cmake --install` puts things, and which package each file belongs to. Included before the
# targets are defined, so that every folder's install rules can use these names.
#
# The installed tree runs from wherever it lies: executables in bin/, helper programs that the
# application starts in libexec/schleierwerk/ (found relative to the running executable), data in
# share/. The .deb packages install it under /usr; the portable .tar.gz holds it under one folder.
include(GNUInstallDirs)

# Helper programs: not on PATH, started by absolute path from the program that needs them.
set(SW_INSTALL_LIBEXECDIR "${CMAKE_INSTALL_LIBEXECDIR}/schleierwerk")
# Data of our own that is read at run time (the install-kind marker, for one).
set(SW_INSTALL_PKGDATADIR "${CMAKE_INSTALL_DATADIR}/schleierwerk")

# Install components, one per Debian package:
#   app  the desktop application and everything only it uses (desktop entry, icons, metainfo,
#        the self-update pieces and the install-kind marker); package `schleierwerk`;
#   cli  the command-line tool without Qt; package `schleierwerk-cli`.
# An install rule without a COMPONENT belongs to the application. The portable .tar.gz holds
# both components.
set(SW_COMPONENT_APP app)
set(SW_COMPONENT_CLI cli)
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME ${SW_COMPONENT_APP})
