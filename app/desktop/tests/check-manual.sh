#!/usr/bin/env bash
# check-manual.sh MANUAL_PAGE
# The manual page renders without a single warning of groff (-ww: all of
# them), and as man shows it with its own warnings on.
set -uo pipefail
page=$1
status=0
warnings=$(groff -k -ww -man -Tutf8 -z "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
  echo "FAIL: groff warns:" >&2
  echo "$warnings" >&2
  status=1
fi
if command -v man >/dev/null; then
  warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "FAIL: man -l warns:" >&2
    echo "$warnings" >&2
    status=1
  fi
fi
[ $status -eq 0 ] && echo "$page renders without warnings"
exit $status
