#!/usr/bin/env bash
# Takes docs/electron-page.png: the program itself under a virtual display,
# driven with the mouse and keyboard like a user (electron page, Fermi level
# 1.0 eV, "計算"), then the window grabbed.
#   docs/screenshot/take-electron-page.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=$(realpath "${1:-build}")
cmake -S docs/screenshot -B "$build_dir/screenshot" -G Ninja > /dev/null
cmake --build "$build_dir/screenshot" > /dev/null

# The window opens centred on a 1280 x 1024 screen with no window manager, so
# its client area starts at ((1280 - 1087) / 2, (1024 - 725) / 2). The points
# below are client coordinates read off the page as it is laid out.
export CARRIERSTATS_PROGRAM="$build_dir/app/carrierstats"
export CARRIERSTATS_GRABBER="$build_dir/screenshot/grab_window"
export CARRIERSTATS_PICTURE="$PWD/docs/electron-page.png"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  "$CARRIERSTATS_PROGRAM" 2> /dev/null &
  program=$!
  window=$(xdotool search --sync --name "電子密度分布と正孔密度分布" | head -n 1)
  sleep 1
  xdotool windowactivate --sync "$window" 2> /dev/null || xdotool windowfocus --sync "$window"
  xdotool mousemove --window "$window" 340 20 click 1      # tab "電子密度分布"
  sleep 0.3
  xdotool mousemove --window "$window" 238 492 click 1     # EditFermiLevelECD
  xdotool key --window "$window" ctrl+a
  xdotool type --window "$window" "1.0"
  xdotool mousemove --window "$window" 183 653 click 1     # "計算"
  xdotool mousemove --window "$window" 1000 710            # mouse off the charts
  sleep 1
  "$CARRIERSTATS_GRABBER" "$window" "$CARRIERSTATS_PICTURE"
  kill "$program"
'
echo "$CARRIERSTATS_PICTURE"
