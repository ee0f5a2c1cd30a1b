#!/usr/bin/env bash
# check-command-line.sh ORVEL VERSION
# The program's manners on the command line, run as a user runs it: the
# version, the help on standard output with status 0, and a bad command's
# one-line error with the hint to the help on standard error, status 2.
set -uo pipefail
export LC_ALL=C.UTF-8
orvel=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# run ARGS...: the status, standard output and error of one run, without a
# display, with a home of its own (settings, desktop folder) and the runtime
# folder a login session has (Qt warns about its absence when printing).
mkdir -m 700 "$work/runtime"
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME HOME="$work" XDG_RUNTIME_DIR="$work/runtime" \
    "$orvel" "$@" > "$work/out" 2> "$work/err"
  code=$?
  out=$(cat "$work/out") err=$(cat "$work/err")
}

run --version
[ "$code:$out:$err" = "0:orvel $version:" ] || fail "--version: status $code, «$out», «$err»"

run --help
help=$out
[ "$code" -eq 0 ] && [ -z "$err" ] || fail "--help: status $code, error «$err»"
for usage in "orvel [--settings" "orvel export annuity|differentiated" "orvel print annuity|differentiated" \
  "orvel summary annuity|differentiated" \
  "orvel help" "orvel --help" "orvel --version"; do
  grep -qF -- "  $usage" "$work/out" || fail "--help lacks the usage «$usage»"
done
# No line of the help is wider than a terminal.
wide=$(while IFS= read -r line; do [ ${#line} -le 79 ] || echo "$line"; done < "$work/out")
[ -z "$wide" ] || fail "--help has lines over 79 characters: $wide"
for words in "help" "-h" "--settings x.bdat --help"; do
  # shellcheck disable=SC2086
  run $words
  [ "$code" -eq 0 ] && [ "$out" = "$help" ] && [ -z "$err" ] || fail "«orvel $words» does not print the help (status $code)"
done

# --prepay, which the window and the batch commands share, says what its
# kind and monthly do (the help lists an option once).
flat=$(tr -s ' \n' ' ' < "$work/out")
[[ $flat == *"--prepay МЕСЯЦ:СУММА[:ВИД][:monthly]"*"ВИД term сокращает срок (по умолчанию), payment уменьшает платеж; monthly повторяет его каждый месяц"* ]] ||
  fail "--help does not explain the kind and monthly of --prepay"

# Bad command lines: the error, then the hint; nothing on standard output.
hint="Подробнее: orvel --help"
while IFS='|' read -r words error; do
  [ -n "$words" ] || continue
  # shellcheck disable=SC2086
  run $words
  expected=$(printf '%s\n%s' "$error" "$hint")
  [ "$code" -eq 2 ] && [ -z "$out" ] && [ "$err" = "$expected" ] ||
    fail "«orvel $words»: status $code, error «$err», not «$expected»"
done <<'CASES'
frobnicate|orvel: неизвестная команда «frobnicate»
Export annuity|orvel: неизвестная команда «Export»
--bogus|orvel: неизвестный параметр «--bogus»
--settings|orvel: --settings: не указано значение
export|orvel export: не указан вид кредита: annuity или differentiated
export credit|orvel export: неизвестный вид кредита «credit»: annuity или differentiated
export annuity --bogus 1|orvel export: неизвестный параметр «--bogus»
print differentiated --pdf|orvel print: --pdf: не указано значение
print annuity --out x.pdf|orvel print: неизвестный параметр «--out»
export annuity --ratio 71|orvel export: --ratio: допустимо целое число от 30 до 70, а не «71»
summary annuity --json=1|orvel summary: --json: параметр без значения, а не «--json=1»
summary differentiated --out x.txt|orvel summary: неизвестный параметр «--out»
help me|orvel: неизвестный параметр «me»
--help x|orvel: неизвестный параметр «x»
-h --bogus|orvel: неизвестный параметр «--bogus»
--version x|orvel: неизвестный параметр «x»
x --version|orvel: неизвестный параметр «x»
CASES

# A huge word is echoed as its start, cut with "…": the error stays a line
# a terminal shows, whichever message names it.
huge=$(head -c 100000 /dev/zero | tr '\0' a)
for words in "$huge" "--$huge" "export annuity --amount 1$huge" "export annuity --out /tmp/$huge" \
  "export annuity --prepay 1:$huge" "summary $huge" "help $huge"; do
  # shellcheck disable=SC2086
  run $words
  first=$(head -n 1 "$work/err")
  [ "$code" -eq 2 ] && [ "$(wc -l < "$work/err")" -eq 2 ] && [ ${#first} -le 300 ] && [[ $first == *"aaaa…"* ]] ||
    fail "a huge word in «${words:0:30}…»: status $code, an error line of ${#first} characters: ${first:0:100}"
done

# A run that works, or fails for another reason than its words, has no hint.
run export annuity --amount 100000 --term 12 --rate 12 --date 05.03.2026 --out "$work/out.txt"
[ "$code" -eq 0 ] && [[ $err != *"$hint"* ]] || fail "a good export: status $code, «$err»"
run
[ "$code" -eq 1 ] && [[ $err != *"$hint"* ]] || fail "the window without a display: status $code, «$err»"

[ $status -eq 0 ] && echo "version, help and errors of the command line as expected"
exit $status
