#!/usr/bin/env bash
# check-option-lists.sh ORVEL MANUAL_PAGE COMPLETION
# The commands, loan kinds and options of `orvel --help` (written from the
# tables the program reads its command line with), of the manual page's
# ОБЗОР and of the bash completion are the same lists. Each list is written
# as lines "COMMAND WORD" (COMMAND "window" for the words without a command,
# WORD an option, "kind:NAME" for a loan kind, or "command" for the command
# itself) and compared with the program's.
set -uo pipefail
orvel=$1 manual=$2 completion=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# words KEY TEXT: the lines of one synopsis entry.
words() {
  local key=$1 text=$2
  echo "$key command"
  grep -oE -- '(^|[][ |])--?[a-z][a-z0-9-]*' <<< "$text" | sed 's/^[][ |]//; s/^/'"$key"' /'
  grep -oE '[a-z]+(\|[a-z]+)+' <<< "$text" | tr '|' '\n' | sed 's/^/'"$key"' kind:/'
}

# synopsis: reads "orvel ..." entries, one a line, and writes their words.
synopsis() {
  while read -r orvel first rest; do
    [ "$orvel" = orvel ] || continue
    if [[ $first =~ ^[a-z]+$ ]]; then
      words "$first" "$rest"
    else
      words window "$first $rest"
    fi
  done | sort -u
}

# The program: the entries under "Использование:" up to the first empty
# line, a wrapped entry's lines joined.
"$orvel" --help > "$work/help.txt" || { echo "FAIL: orvel --help failed" >&2; exit 1; }
awk '/^Использование:/ { on = 1; next }
     on && /^$/ { exit }
     on && /^  orvel/ { if (entry != "") print entry; entry = $0; next }
     on && /^ +[[-]/ { entry = entry " " $0; next }
     END { if (entry != "") print entry }' "$work/help.txt" | synopsis > "$work/program"
[ -s "$work/program" ] || { echo "FAIL: no usage in orvel --help" >&2; cat "$work/help.txt" >&2; exit 1; }

# The manual page: each .SY ... .YS block of ОБЗОР on one line, roff's
# escaped hyphens as plain ones, the quotes of .SY "orvel export" dropped.
awk '/^\.SY/ { entry = $0; sub(/^\.SY */, "", entry); on = 1; next }
     on && /^\.YS/ { print entry; on = 0; next }
     on { line = $0; sub(/^\.[A-Z]+ */, "", line); entry = entry " " line }' "$manual" |
  sed 's/\\-/-/g; s/"//g; s/ *| */|/g' | synopsis > "$work/manual"

# The completion: what it offers for each command.
bash -c '
  source /usr/share/bash-completion/bash_completion && source "$1" || exit 1
  offer() {
    COMP_WORDS=("$@") COMP_CWORD=$(($# - 1)) COMP_LINE="$*" COMP_POINT=${#COMP_LINE} COMPREPLY=()
    _orvel orvel "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}"
  }
  offer orvel - | sed "s/^/window /"
  for command in $(offer orvel ""); do
    echo "$command command"
    for kind in $(offer orvel "$command" ""); do echo "$command kind:$kind"; done
    kind=$(offer orvel "$command" "" | head -n 1)
    offer orvel "$command" ${kind:+"$kind"} - | sed "s/^/$command /"
  done
' _ "$completion" | sed '/ $/d' > "$work/completion.raw" || { echo "FAIL: the completion does not load" >&2; exit 1; }
{ echo "window command"; cat "$work/completion.raw"; } | sort -u > "$work/completion"

status=0
for source in manual completion; do
  if ! diff -u --label "orvel --help" --label "$source" "$work/program" "$work/$source" >&2; then
    echo "FAIL: the $source lists other commands, kinds or options than orvel --help (- program, + $source)" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "orvel --help, the manual page and the completion list the same $(wc -l < "$work/program") commands, kinds and options"
exit $status
