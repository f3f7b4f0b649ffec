#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# Installs what is missing, builds and starts the desktop application.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: set DISPLAY (X11) or WAYLAND_DISPLAY, or run it under Xvfb:" >&2
    echo "  xvfb-run -a scripts/run-app.sh" >&2
    exit 1
fi
exec "${BUILD_DIR:-build}/src/app/schleierwerk" "$@"
