#!/usr/bin/env bash
# Takes the README's screenshot of both controls in Qt Designer under a
# virtual display: `designer-screenshot.sh [BUILD_DIR]` (build/release by
# default, built when missing). The project is installed into a temporary
# prefix, and Designer finds the plugin there through QT_PLUGIN_PATH, as it
# would under /usr. Designer opens a form that holds both controls; xdotool
# scrolls the widget box to the controls' group, selects the grid and shows
# its colour properties.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
[ -x "$build/designer/grab_screen" ] || bash scripts/build.sh "${build#build/}"
out=docs/screenshots/designer-both-controls.png
mkdir -p "$(dirname "$out")"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
for part in core host grid linklabel designer; do
  cmake --install "$build/$part" --prefix "$prefix" >/dev/null
done
plugins=$(dirname "$(find "$prefix" -type d -path '*/qt6/plugins/designer')")

# A sanitizer build's plugin needs the sanitizer runtime loaded first.
preload=""
if ldd "$plugins/designer/"*.so | grep -q libasan; then
  preload="$(gcc -print-file-name=libasan.so):$(gcc -print-file-name=libubsan.so)"
fi

# On a 1920 x 1080 display Designer's window takes the top left 1280 x 720
# pixels; the positions below are places in that window.
xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
  XDG_CONFIG_HOME="$1/config" QT_PLUGIN_PATH="$2" LD_PRELOAD="$3" ASAN_OPTIONS=detect_leaks=0 \
    /usr/lib/qt6/bin/designer "$4" 2>/dev/null &
  designer=$!
  sleep 14
  xdotool mousemove 120 400 click --repeat 60 --delay 20 5            # widget box down to "Pavora"
  sleep 0.5
  xdotool mousemove 1022 481 mousedown 1                              # taller property editor
  for y in 500 540 580 620 660 690; do xdotool mousemove 1022 "$y"; sleep 0.1; done
  xdotool mouseup 1
  sleep 0.5
  xdotool mousemove 836 150 click 1                                   # Cellaro1 in the object inspector
  sleep 1
  xdotool mousemove 804 400 click 1 key End key Prior key Prior key Prior   # up to its colours
  sleep 1
  xdotool mousemove 1000 60
  "$5" "$6" 1280x720
  kill "$designer"
' _ "$prefix" "$plugins" "$preload" designer/tests/forms/BothControls.ui "$build/designer/grab_screen" "$out"
echo "$out"
