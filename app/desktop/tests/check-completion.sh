#!/usr/bin/env bash
# check-completion.sh COMPLETION
# The bash completion of orvel, loaded as bash-completion loads it, in a
# shell that is not interactive: what each command line completes to.
set -uo pipefail
completion=$1
source /usr/share/bash-completion/bash_completion || { echo "FAIL: bash-completion is not installed" >&2; exit 1; }
source "$completion"

status=0
registered=$(complete -p orvel)
[[ $registered =~ ^complete\ -F\ ([^ ]+)\ orvel$ ]] || { echo "FAIL: complete -p orvel gives «$registered»" >&2; exit 1; }
# The cases below run the function bash runs for orvel.
complete_function=${BASH_REMATCH[1]}

# Files to complete after --out, --pdf, --settings and --screenshot.
cd "$(mktemp -d)" || exit 1
trap 'rm -rf "$PWD"' EXIT
touch schedule.txt schedule.pdf 01.bdat
mkdir folder

# complete LINE: the words bash offers with the cursor at the end of LINE,
# sorted. The words are split as readline splits them ("=" stands alone).
complete_line() {
  local line=$1 split=${1//=/ = }
  COMP_LINE=$line COMP_POINT=${#line}
  read -ra COMP_WORDS <<< "$split"
  [[ $split == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  "$complete_function" orvel "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

files="01.bdat folder schedule.pdf schedule.txt"
while IFS='|' read -r line expected; do
  [ -n "$line" ] || continue
  actual=$(complete_line "$line")
  if [ "$actual" != "$expected" ]; then
    echo "FAIL: «$line» completes to «$actual», not «$expected»" >&2
    status=1
  fi
done <<EOF_CASES
orvel |export help print summary
orvel s|summary
orvel ex|export
orvel -|--click --help --hover --palette --popup --prepay --screenshot --settings --version -h
orvel --settings 01.bdat -|--click --hover --palette --popup --prepay --screenshot --settings
orvel --palette |dark light
orvel --palette d|dark
orvel --settings |$files
orvel --settings=sch|schedule.pdf schedule.txt
orvel --screenshot |$files
orvel --click |
orvel --hover |
orvel --popup |
orvel export |annuity differentiated
orvel print d|differentiated
orvel export annuity --o|--one-off --out
orvel print annuity --p|--payment --pdf --prepay
orvel print differentiated --out|
orvel summary annuity --j|--json
orvel summary differentiated --o|--one-off
orvel summary |annuity differentiated
orvel export differentiated --la|--later-years
orvel export annuity --out |$files
orvel export annuity --out=|$files
orvel print annuity --pdf schedule.|schedule.pdf schedule.txt
orvel export annuity --settings 01.bdat --amount |
orvel export annuity --date |
orvel export annuity --prepay |
orvel print annuity --ratio 3|30 31 32 33 34 35 36 37 38 39
orvel print annuity --ratio 7|70
orvel help |
EOF_CASES
[ $status -eq 0 ] && echo "the completion offers what each command line takes"
exit $status
