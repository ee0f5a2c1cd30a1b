#!/usr/bin/env bash
# run-examples.sh PACKAGE_TREE VERSION
# Builds each example as a program outside this project would, against the
# files of the built packages orvel and pavora-controls-dev (find_package
# from their /usr, unpacked into a folder of its own, so that the machine's
# packages stay as they are), and runs it on Qt's offscreen platform,
# checking what it shows.
set -uo pipefail
tree=$1 version=$2
examples=$(cd "$(dirname "$0")/.." && pwd)
arch=$(dpkg --print-architecture)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

root=$work/root
for package in orvel pavora-controls-dev; do
  deb=$tree/${package}_${version}_${arch}.deb
  [ -f "$deb" ] || { echo "FAIL: $deb is missing" >&2; exit 1; }
  dpkg-deb -x "$deb" "$root"
done
libdir=$root/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8
export LD_LIBRARY_PATH=$libdir QT_PLUGIN_PATH=$libdir/qt6/plugins

build() {
  local name=$1
  cmake -S "$examples/$name" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$root/usr" >"$work/$name.log" 2>&1 &&
    cmake --build "$work/$name" >>"$work/$name.log" 2>&1 ||
    { cat "$work/$name.log" >&2; fail "$name does not build"; return 1; }
}

# The grid: the CSV's rows sorted by month name, the corrected payment, the
# evaluator's total, and the same rows in the SQLite table.
if build grid-csv-sqlite; then
  output=$("$work/grid-csv-sqlite/grid-csv-sqlite" "$examples/grid-csv-sqlite/payments.csv" "$work/payments.sqlite" --quit 2>"$work/err")
  expected=$'март\t9 150,00\nфевраль\t9 200,25\nянварь\t9 300,50\nИтого: 27650,75'
  [ "$output" = "$expected" ] || fail "grid-csv-sqlite printed: $output $(cat "$work/err")"
  table=$(sqlite3 -separator '|' "$work/payments.sqlite" 'SELECT "Месяц", "Платёж" FROM "Платежи" ORDER BY rowid')
  [ "$table" = $'март|9 150,00\nфевраль|9 200,25\nянварь|9 300,50' ] || fail "grid-csv-sqlite saved: $table"
fi

# The link label: its caption, and the address a click opens.
if build link-label-dialog; then
  output=$("$work/link-label-dialog/link-label-dialog" --click 2>"$work/err")
  [ "$output" = $'Сайт программы\nhttps://pavora.example.org/' ] || fail "link-label-dialog printed: $output $(cat "$work/err")"
fi

# The form: both controls made by the Designer plugin, with the form's settings.
if build ui-form; then
  output=$("$work/ui-form/ui-form" --quit 2>"$work/err")
  expected=$'Cellaro1: 13 x 4, BackColorSel 12648447\nVistel1: Сайт программы -> https://pavora.example.org/'
  [ "$output" = "$expected" ] || fail "ui-form printed: $output $(cat "$work/err")"
fi

[ $status -eq 0 ] && echo "every example builds against the packages and shows what it should"
exit $status
