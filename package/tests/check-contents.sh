#!/usr/bin/env bash
# check-contents.sh PACKAGE_TREE VERSION SOURCE_DIR
# Each package holds exactly the files of its list (<package>.contents beside
# this script: mode, path and a link's target), so that a file left out, one
# too many, a wrong mode or a path of the build machine fails. Also checks
# the control fields the build gives (version, architecture, the dependencies
# dpkg-shlibdeps found, the development package's tie to the program's
# libraries), the versions the shlibs file states, that no binary searches
# for libraries outside the folder it is installed in, and that no file names
# the folder it was built in.
set -euo pipefail
export LC_ALL=C
tree=$1 version=$2 source=$3
here=$(cd "$(dirname "$0")" && pwd)
arch=$(dpkg --print-architecture)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# field DEB NAME: one control field of a package.
field() { dpkg-deb -f "$1" "$2"; }

# The API documentation's HTML pages are Doxygen's, named by it: the list
# holds them as one line, every page a plain file of mode 0644, and a few
# pages that must be there are looked for by name.
html=/usr/share/doc/pavora-controls-doc/html
collapse_html() { awk -v html="$html/" 'index($2, html) == 1 && $1 == "-rw-r--r--" && NF == 2 { $2 = html "*" } { print }' | uniq; }

for package in orvel pavora-controls-dev pavora-controls-doc; do
  package_arch=$arch
  [ "$package" = pavora-controls-doc ] && package_arch=all
  deb=$tree/${package}_${version}_${package_arch}.deb
  if [ ! -f "$deb" ]; then
    fail "$deb is missing"
    continue
  fi
  # Files and links; folders follow from them. Everything belongs to root.
  dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {
      if ($2 != "root/root") print "owner " $2 " of " $6 > "/dev/stderr"
      sub(/^\./, "", $6)
      line = $1 " " $6
      for (i = 7; i <= NF; i++) line = line " " $i
      print line
    }' | sort -k2,2 | collapse_html > "$work/$package.contents" 2> "$work/$package.owners"
  [ -s "$work/$package.owners" ] && fail "$package: $(cat "$work/$package.owners")"
  diff -u "$here/$package.contents" "$work/$package.contents" >&2 ||
    fail "$package: the files differ from $here/$package.contents (- expected, + packaged)"

  [ "$(field "$deb" Version)" = "$version" ] || fail "$package: version $(field "$deb" Version), not $version"
  [ "$(field "$deb" Architecture)" = "$package_arch" ] || fail "$package: architecture $(field "$deb" Architecture)"
  dpkg-deb -x "$deb" "$work/root"
done

for page in index.html classCellaro.html classVistel.html namespaceControlHost.html; do
  [ -f "$work/root$html/$page" ] || fail "pavora-controls-doc lacks the page $page"
done

depends_orvel=$(field "$tree/orvel_${version}_${arch}.deb" Depends 2>/dev/null || true)
depends_dev=$(field "$tree/pavora-controls-dev_${version}_${arch}.deb" Depends 2>/dev/null || true)
# From dpkg-shlibdeps: the C and C++ runtimes, Qt's libraries, SQLite.
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libsqlite3-0; do
  [[ ", $depends_orvel," == *", $library ("* ]] || fail "orvel does not depend on $library: $depends_orvel"
done
# The program's package does not depend on itself for its own libraries.
[[ ", $depends_orvel," != *", orvel "* ]] || fail "orvel depends on itself: $depends_orvel"
# The development files fit only the libraries of the same build; Qt
# Designer's library comes from the plugin, Qt's CMake packages from the
# CMake packages' own dependency.
for dependency in "orvel (= $version)" "libqt6designer6 (" "qt6-base-dev"; do
  [[ ", $depends_dev," == *", $dependency"* ]] || fail "pavora-controls-dev lacks the dependency $dependency: $depends_dev"
done

# The shlibs file states the version a program built against the libraries
# needs: this release or a later one of the same SONAME, whose ABI abi_check
# holds to the recorded one.
if dpkg-deb -e "$tree/orvel_${version}_${arch}.deb" "$work/control" 2>/dev/null; then
  for library in libPavoraCore libControlHost libCellaro libVistel; do
    grep -qxF "$library ${version%%.*} orvel (>= $version)" "$work/control/shlibs" 2>/dev/null ||
      fail "orvel's shlibs lacks \"$library ${version%%.*} orvel (>= $version)\": $(cat "$work/control/shlibs" 2>/dev/null)"
  done
fi

# Library search paths: none, or only relative to the binary's own folder.
while IFS= read -r -d '' file; do
  [[ $(file -b "$file") == ELF* ]] || continue
  for entry in $(readelf -d "$file" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]/\2/p' | tr ':' ' '); do
    case $entry in
      '$ORIGIN' | '$ORIGIN/'*) ;;
      *) fail "${file#"$work/root"} searches for libraries in $entry" ;;
    esac
  done
done < <(find "$work/root" -type f -print0)

# No file names the folders the packages were built from.
for folder in "$source" "$(cd "$tree" && pwd -P)"; do
  if grep -rlF "$folder" "$work/root" >&2; then
    fail "these files name the build folder $folder"
  fi
done

[ $status -eq 0 ] && echo "every package holds exactly its listed files"
exit $status
