#!/usr/bin/env bash
# check-install.sh PACKAGE_TREE VERSION SOURCE_DIR
# Installs orvel and pavora-controls-dev as a user would (apt-get install
# ./orvel_*.deb ./pavora-controls-dev_*.deb), runs the installed program,
# builds a program outside the source tree against the installed grid
# control (find_package(Cellaro) from /usr), and removes both packages
# again, checking that the package list is then as before.
#
# All of it happens in a mount namespace of its own, where /usr, /etc and
# /var (the files dpkg installs, its database, the man and ldconfig caches)
# and /tmp are overlays whose changes live in memory: apt and dpkg work on
# the system's own paths, as an install into the system would, but nothing
# they change outlives the namespace, which ends with the test however it
# ends (a failed step, an interruption, or CTest's SIGKILL past its
# timeout). The machine's own package list and manual database are checked
# after the namespace has ended: they must be as they were.
#
# Runs only as root with dpkg, apt-get and mount namespaces (skipped, exit
# 77, otherwise). Either package installed on the machine itself fails the
# test: it is not what this test built, and a leftover of an earlier form of
# this test, which installed into the system itself, would go unseen.
# Everything the packages depend on is installed by scripts/setup.sh: apt-get
# must not download anything. Every wait stays well under CTest's timeout of
# 600 s.
set -uo pipefail

# How long the install in the namespace may take in all, and how long apt
# waits for a lock there (only this test's own apt runs in it).
readonly InsideSeconds=420 LockSeconds=30
packages=(orvel pavora-controls-dev)

skip() { echo "skipped: $*"; exit 77; }
present() {
  local state
  state=$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)
  [ -n "$state" ] && [ "$state" != not-installed ]
}
# What dpkg and apt know of the installed packages: everything the test
# could leave changed.
known() {
  dpkg-query -W -f='${db:Status-Status} ${binary:Package} ${Version}\n' | grep -v '^not-installed ' | sort
  apt-mark showauto | sed 's/^/auto /'
}
# The manual database's view of the program, and its files' contents.
manuals() {
  whatis orvel 2>&1
  find /var/cache/man -type f -print0 2>/dev/null | sort -z | xargs -0r md5sum
}

if [ "${1:-}" != --inside ]; then
  tree=$(cd "$1" && pwd) version=$2 source=$3
  [ "$(id -u)" -eq 0 ] || skip "installing packages needs root"
  command -v apt-get >/dev/null && command -v dpkg-query >/dev/null || skip "no dpkg and apt-get here"
  command -v unshare >/dev/null || skip "no unshare here"
  unshare --mount --propagation private true 2>/dev/null || skip "no mount namespaces here"
  for package in "${packages[@]}"; do
    if present "$package"; then
      echo "FAIL: $package $(dpkg-query -W -f='${Version}' "$package") is installed on this machine itself;" \
        "if an earlier run of this test left it, remove it: apt-get purge ${packages[*]}" >&2
      exit 1
    fi
  done
  before=$(known) manuals_before=$(manuals)
  # The overlays' changes live in a tmpfs mounted, in the namespace only, on
  # an empty folder outside the folders overlaid: not on /tmp itself, where
  # the packages and the source may lie (a clone in /tmp would vanish under
  # it). Only the empty folder is left should the test be killed.
  scratch=$(mktemp -d /run/pavora-install-test.XXXXXX 2>/dev/null || mktemp -d /dev/shm/pavora-install-test.XXXXXX) ||
    skip "no folder for the overlays outside /tmp, /usr, /etc and /var"
  timeout -k 10 "$InsideSeconds" unshare --mount --propagation private \
    bash "$0" --inside "$tree" "$version" "$source" "$scratch"
  code=$?
  rmdir "$scratch" 2>/dev/null
  [ $code -ne 124 ] || echo "FAIL: the install took longer than $InsideSeconds s" >&2
  if ! diff <(echo "$before") <(known) >&2; then
    echo "FAIL: the machine's packages differ from before the test (< before, > after)" >&2
    code=1
  fi
  if ! diff <(echo "$manuals_before") <(manuals) >&2; then
    echo "FAIL: the machine's manual database differs from before the test (< before, > after)" >&2
    code=1
  fi
  exit $code
fi

# Inside the namespace.
shift
tree=$1 version=$2 source=$3 scratch=$4
arch=$(dpkg --print-architecture)
# Without the overlays nothing may be installed: the install would reach
# the machine itself.
mount -t tmpfs -o mode=0700 pavora-install-test "$scratch" || skip "no tmpfs in a mount namespace here"
for folder in usr etc var tmp; do
  mkdir -p "$scratch/$folder/upper" "$scratch/$folder/work" &&
    chmod --reference="/$folder" "$scratch/$folder/upper" &&
    mount -t overlay "pavora-install-$folder" \
      -o "lowerdir=/$folder,upperdir=$scratch/$folder/upper,workdir=$scratch/$folder/work" "/$folder" ||
    skip "no overlay of /$folder in a mount namespace here"
done

debs=()
for package in "${packages[@]}"; do
  debs+=("$tree/${package}_${version}_${arch}.deb")
  [ -f "${debs[-1]}" ] || { echo "FAIL: no package ${debs[-1]}" >&2; exit 1; }
done
before=$(known)
work=$(mktemp -d)
apt=(apt-get -y -q -o DPkg::Lock::Timeout=$LockSeconds)
finished=0
# A step that fails still removes the packages here, so that the comparison
# below tells a removal that leaves something from a failed step.
cleanup() {
  local code=$?
  [ $finished -eq 1 ] || [ $code -ne 0 ] || code=1
  trap - EXIT INT TERM HUP
  local installed=()
  for package in "${packages[@]}"; do present "$package" && installed+=("$package"); done
  if [ ${#installed[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive "${apt[@]}" purge "${installed[@]}" >"$work/purge.log" 2>&1 ||
      { cat "$work/purge.log" >&2; code=1; }
  fi
  if ! diff <(echo "$before") <(known) >&2; then
    echo "FAIL: the packages differ from before the install (< before, > after)" >&2
    code=1
  fi
  exit $code
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

step() { echo "== $*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

step "apt-get install ${debs[*]}"
# Nothing but the two packages may come in: whatever else they need is
# installed by scripts/setup.sh, and CI reaches no archive but Debian's.
others=$("${apt[@]}" --simulate install "${debs[@]}" | sed -n 's/^Inst \([^ ]*\).*/\1/p' | grep -vxE 'orvel|pavora-controls-dev')
[ -z "$others" ] || fail "installing the packages would also install: $others (add them to scripts/setup.sh)"
DEBIAN_FRONTEND=noninteractive "${apt[@]}" install "${debs[@]}" || fail "apt-get install failed"
for package in "${packages[@]}"; do
  [ "$(dpkg-query -W -f='${db:Status-Status} ${Version}' "$package")" = "installed $version" ] ||
    fail "$package $version is not installed"
done

step "every binary finds its libraries"
while read -r file; do
  [ -f "$file" ] && [[ $(file -b "$file") == ELF* ]] || continue
  if ldd "$file" | grep 'not found'; then fail "$file misses libraries"; fi
done < <(dpkg -L "${packages[@]}")
# The system's library folder, also as /lib where /lib is a link to /usr/lib.
libraries=$(ldd /usr/bin/orvel)
from_system='libCellaro\.so\.6 => (/usr)?/lib/[^ ]*/libCellaro\.so\.6 '
[[ $libraries =~ $from_system ]] ||
  fail "orvel does not load libCellaro from /usr: $libraries"

# The program as a user without any settings runs it, with nothing of the
# build's environment.
home=$work/home
mkdir -p "$home/Desktop"
user=(env -i "HOME=$home" PATH=/usr/bin:/bin LANG=C.UTF-8)

step "orvel --version"
[ "$("${user[@]}" orvel --version)" = "orvel $version" ] || fail "orvel --version says «$("${user[@]}" orvel --version)»"

step "/usr/bin/orvel export"
"${user[@]}" /usr/bin/orvel export annuity --amount 100000 --term 12 --rate 12 --date 05.03.2026 ||
  fail "orvel export failed"
export_file=$home/Desktop/pav6-annplat.txt
[ "$(wc -l < "$export_file")" -eq 34 ] || fail "the export of 12 months has $(wc -l < "$export_file") lines, not 34"
[[ $(iconv -f WINDOWS-1251 -t UTF-8 "$export_file") == *$'\r\n12\t'* ]] || fail "the export lacks month 12"

step "the manual page, the bash completion and the desktop entry"
if command -v man >/dev/null; then
  [ "$(man -w orvel)" = /usr/share/man/man1/orvel.1.gz ] || fail "man finds $(man -w orvel)"
fi
loaded=$(bash -c 'source /usr/share/bash-completion/bash_completion && __load_completion orvel && complete -p orvel')
[ "$loaded" = "complete -F _orvel orvel" ] || fail "bash does not load the completion of orvel from /usr: $loaded"
grep -qx 'Name=Pavora v6' /usr/share/applications/orvel.desktop || fail "no Pavora in the application menu"

step "a program outside the tree: find_package(Cellaro) from /usr"
outside=$work/outside
env -u CMAKE_PREFIX_PATH cmake -S "$source/grid/control/tests/outside" -B "$outside" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release >/dev/null || fail "the outside program does not configure"
grep -qx 'Cellaro_DIR:PATH=/usr/lib/[^/]*/cmake/Cellaro' "$outside/CMakeCache.txt" ||
  fail "CMake took Cellaro from $(grep '^Cellaro_DIR' "$outside/CMakeCache.txt")"
cmake --build "$outside" >/dev/null || fail "the outside program does not build"
(cd "$outside" && QT_QPA_PLATFORM=offscreen ./cellaro_outside) || fail "the outside program failed"

step "apt-get purge ${packages[*]}"
files=$(dpkg -L "${packages[@]}" | while read -r file; do [ -f "$file" ] && echo "$file"; done)
DEBIAN_FRONTEND=noninteractive "${apt[@]}" purge "${packages[@]}" || fail "apt-get purge failed"
for package in "${packages[@]}"; do
  present "$package" && fail "$package is still installed"
done
while read -r file; do
  [ ! -e "$file" ] || fail "$file is left after the removal"
done <<< "$files"
finished=1
echo "installed, used and removed both packages, in a namespace that leaves the machine as it was"
