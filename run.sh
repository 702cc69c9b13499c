#!/usr/bin/env bash
# Installs what is missing, builds, and starts Klassenpilot with the given
# arguments. Without arguments it opens the last class folder, which on a new
# machine is the bundled example class.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
kp_install_packages
KP_BUILD_TARGETS=klassenpilot kp_build build >&2
exec build/klassenpilot "$@"
