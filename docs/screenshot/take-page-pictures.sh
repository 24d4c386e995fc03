#!/usr/bin/env bash
# Takes the README's pictures of the program itself under a virtual display,
# driven with the mouse and keyboard like a user, then the window grabbed:
#   docs/electron-page.png  electron page, Fermi level 1.0 eV, "計算";
#   docs/doping-page.png    impurity page, Si with N_D = 1E16 cm-3 at 300 K, "計算".
#   docs/screenshot/take-page-pictures.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=$(realpath "${1:-build}")
cmake -S docs/screenshot -B "$build_dir/screenshot" -G Ninja > /dev/null
cmake --build "$build_dir/screenshot" > /dev/null

# The window opens centred on a 1280 x 1024 screen with no window manager, so
# its client area starts at ((1280 - 1087) / 2, (1024 - 725) / 2). The points
# below are client coordinates read off the pages as they are laid out.
export CARRIERSTATS_PROGRAM="$build_dir/app/carrierstats"
export CARRIERSTATS_GRABBER="$build_dir/screenshot/grab_window"
export CARRIERSTATS_DOCS="$PWD/docs"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  # take PICTURE ACTIONS: starts the program, runs the xdotool actions (one
  # "x y [text]" per line: a click there, then the text typed over the box),
  # moves the mouse off the charts and grabs the window.
  take() {
    "$CARRIERSTATS_PROGRAM" 2> /dev/null &
    local program=$!
    local window
    window=$(xdotool search --sync --name "電子密度分布と正孔密度分布" | head -n 1)
    sleep 1
    xdotool windowactivate --sync "$window" 2> /dev/null || xdotool windowfocus --sync "$window"
    while read -r x y text; do
      xdotool mousemove --window "$window" "$x" "$y" click 1
      sleep 0.3
      if [ -n "$text" ]; then
        xdotool key --window "$window" ctrl+a
        xdotool type --window "$window" "$text"
      fi
    done <<< "$2"
    xdotool mousemove --window "$window" 1000 710
    sleep 1
    "$CARRIERSTATS_GRABBER" "$window" "$CARRIERSTATS_DOCS/$1"
    kill "$program"
  }
  # tab "電子密度分布", EditFermiLevelECD, "計算"
  take electron-page.png "340 20
238 492 1.0
183 653"
  # tab "不純物半導体", EditDonorDensity, "計算"
  take doping-page.png "530 20
190 70 1E16
175 278"
'
echo "$CARRIERSTATS_DOCS/electron-page.png" "$CARRIERSTATS_DOCS/doping-page.png"
