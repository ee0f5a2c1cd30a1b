#!/usr/bin/env bash
# Sets up the machine, builds the calculator and starts it. Arguments are
# passed to orvel. Without any, it opens the calculator's window when a
# display is available; without a display it exports an example annuity
# schedule to the desktop folder in batch mode and shows the file.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh release
if [ $# -gt 0 ]; then
  exec build/release/app/orvel "$@"
fi
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/app/orvel
fi
echo "Нет дисплея (DISPLAY и WAYLAND_DISPLAY не заданы): вместо окна пример пакетного режима, orvel export."
out=$(build/release/app/orvel export annuity --amount 100000 --term 24 --rate 12 --income 30000)
echo "$out"
file=${out#Записан файл }
iconv -f WINDOWS-1251 -t UTF-8 "$file" | tr -d '\r' | head -n 40
