#!/usr/bin/env bash
# Runs a test program on Qt's X platform, in an X server of its own (Xvfb),
# for what the offscreen platform lacks (the primary selection).
# Usage: under-x.sh <program> [arguments...]. Exits 77 (skipped) without Xvfb.
set -euo pipefail
source "$(dirname "$0")/e2e.sh"
require_tools Xvfb

start_xvfb 1280x900
QT_QPA_PLATFORM=xcb "$@"
