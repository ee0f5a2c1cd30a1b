#!/usr/bin/env bash
# check-metainfo.sh METAINFO SOURCE_DIR
# The AppStream metadata passes appstreamcli's validation without the
# network; its desktop entry exists and has the same categories; each of its
# screenshots is one of the README's pictures (docs/screenshots/).
set -uo pipefail
metainfo=$1 source=$2
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate --no-net refuses $metainfo"

desktop_id=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
entry=$source/app/desktop/$desktop_id
if [ -z "$desktop_id" ] || [ ! -f "$entry" ]; then
  fail "the launchable desktop entry «$desktop_id» is not in app/desktop"
else
  categories=$(sed -n 's:.*<category>\(.*\)</category>.*:\1;:p' "$metainfo" | tr -d '\n')
  [ "Categories=$categories" = "$(grep '^Categories=' "$entry")" ] ||
    fail "categories $categories differ from the desktop entry's $(grep '^Categories=' "$entry")"
fi

shots=$(sed -n 's:.*<image>.*/\([^/]*\)</image>.*:\1:p' "$metainfo")
[ -n "$shots" ] || fail "no screenshots"
for shot in $shots; do
  [ -f "$source/docs/screenshots/$shot" ] || fail "screenshot $shot is not in docs/screenshots"
  grep -qF "(docs/screenshots/$shot)" "$source/README.md" || fail "the README does not show $shot"
done
[ $status -eq 0 ] && echo "$(basename "$metainfo") is valid, with $(wc -w <<< "$shots") of the README's screenshots"
exit $status
