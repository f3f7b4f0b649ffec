# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# Link-time hardening for every executable and shared object we build, whatever flags a packager
# passes in: position-independent executables, and the relocation tables made read-only after
# start-up with all symbols bound at load time (full RELRO, -z now), so that a memory error
# cannot redirect a call through them. --as-needed records only the libraries a binary really
# calls, so the packages depend on nothing they do not use.
include(CheckPIESupported)
check_pie_supported(LANGUAGES C CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_link_options(LINKER:-z,relro LINKER:-z,now LINKER:--as-needed)
