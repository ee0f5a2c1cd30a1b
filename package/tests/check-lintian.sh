#!/usr/bin/env bash
# check-lintian.sh PACKAGE_TREE README
# lintian finds no error in any of the packages, and every warning it gives is
# one the README names (with the reason it stays).
set -uo pipefail
tree=$1 readme=$2
command -v lintian >/dev/null || { echo "lintian is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
arch=$(dpkg --print-architecture)
debs=("$tree"/orvel_*_"$arch".deb "$tree"/pavora-controls-dev_*_"$arch".deb "$tree"/pavora-controls-doc_*_all.deb)
for deb in "${debs[@]}"; do
  [ -f "$deb" ] || { echo "FAIL: no package $deb" >&2; exit 1; }
done

report=$(lintian --no-cfg --tag-display-limit 0 "${debs[@]}" 2>&1)
code=$?
echo "$report"
status=0
if [ $code -ne 0 ] || grep -q '^E: ' <<< "$report"; then
  echo "FAIL: lintian reports errors (exit status $code)" >&2
  status=1
fi
for tag in $(sed -n 's/^W: [^:]*: \([a-z0-9-]*\).*/\1/p' <<< "$report" | sort -u); do
  grep -qF "\`$tag\`" "$readme" || { echo "FAIL: the README does not name lintian's warning $tag" >&2; status=1; }
done
exit $status
