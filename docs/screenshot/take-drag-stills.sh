#!/usr/bin/env bash
# Takes docs/fermi-level-drag-{1,2,3}.png: the program's window under a
# virtual display while the electron page's Fermi-level line is dragged with
# the mouse to 0.3, 0.6 and 0.9 eV.
#   docs/screenshot/take-drag-stills.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=$(realpath "${1:-build}")
cmake --build "$build_dir" --target drag_stills > /dev/null
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$build_dir/tests/ui/drag_stills" docs 0.3 0.6 0.9
