#!/usr/bin/env bash
# Takes the README's screenshots of the windows under a virtual display:
# `screenshots.sh [BUILD_DIR]` (build/release by default, built when missing).
# Each picture comes from the real program: it clicks the named buttons, may
# open a control's popup (a context menu, a calendar), then saves the window
# opened last with the popup over it, and ends without saving the settings.
# The locale is C.UTF-8, as on a fresh machine: the windows speak Russian
# all the same.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
[ -x "$build/app/orvel" ] || bash scripts/build.sh release
out=docs/screenshots
mkdir -p "$out"
# A sanitizer build reports the display libraries' own leaks at exit.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export LANG=C.UTF-8 LC_ALL=C.UTF-8
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
# The schedule windows with a monthly fee of 0,5 % in both frames (100 000
# over 12 months at 12 %), so that their full cost of credit differs from the
# rate: a settings file of 19 lines, Windows-1251 with CR LF (ASCII here).
printf '%s\r\n' 100000 12 12 0,5 0 '' 30000 100000 12 12 0,5 0 '' 30000 ' 40 ' 10000 0 0 0 \
  > "$settings/fee.bdat"
settings_file=$settings/01.bdat

shot() {  # shot FILE [BUTTON... | --hover NAME@X,Y ... | --prepay MONTH:AMOUNT[:KIND][:monthly] ... | --palette light|dark | +CONTROL: open its popup]
  local file=$1; shift
  local clicks=()
  while [ $# -gt 0 ]; do
    case $1 in
      --hover|--prepay|--palette) clicks+=("$1" "$2"); shift 2 ;;
      +*) clicks+=(--popup "${1#+}"); shift ;;
      *) clicks+=(--click "$1"); shift ;;
    esac
  done
  xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" \
    "$build/app/orvel" --settings "$settings_file" "${clicks[@]}" --screenshot "$out/$file"
  echo "$out/$file"
}

shot form1-start.png
shot form1-differentiated.png deffRASCHET
settings_file=$settings/fee.bdat
shot schedule-annuity.png annRASCHET
shot schedule-differentiated.png deffRASCHET deffGRAFPLAT
# The same windows under Fusion's dark palette.
shot schedule-annuity-dark.png --palette dark annRASCHET
shot schedule-differentiated-dark.png --palette dark deffRASCHET deffGRAFPLAT
settings_file=$settings/01.bdat
shot form1-differentiated-dark.png --palette dark deffRASCHET
# The annuity schedule as a chart, the mouse over month 7; the comparison.
shot schedule-chart.png annRASCHET ChartButton --hover ScheduleChart@330,200
shot compare.png CompareButton
shot form1-calendar.png +annDTPicker2
shot form1-context-menu.png +annGODpros
# The annuity schedule with 20000 paid early in month 3 and 2000 more a month
# from month 6, lowering the payment, and the line of what they save.
shot schedule-prepayments.png annRASCHET --prepay 3:20000 --prepay 6:2000:payment:monthly
