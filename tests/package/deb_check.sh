#!/usr/bin/env bash
# deb_check.sh VERSION WORK: builds the Debian package with scripts/deb (lintian must find no
# error), unpacks it with dpkg-deb -x into a scratch root, and checks it as an installed
# system would see it: the programs, their compressed man pages naming the installed guides
# and games, every bundled game, the guides, README and copyright, and /etc/narv.conf, a
# conffile whose path is the games folder, so that narv plays a bundled game by its name.
# VERSION is the version the build declares; the package must carry it.
#
# Exits 77 (skipped) only where no Debian package can be built at all: a system without
# dpkg. On a Debian system a missing tool is installed by scripts/deb, or the test fails.
set -u
version=$1
work=$2
root_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

if ! command -v dpkg >/dev/null 2>&1 && [[ ! -e /etc/debian_version ]]; then
  echo "skipped: not a Debian system, so no Debian package can be built here"
  exit 77
fi

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$work"
mkdir -p "$work"
if ! package=$("$root_dir/scripts/deb" "$work/deb"); then
  echo "FAIL: scripts/deb did not build a package without lintian errors" >&2
  exit 1
fi
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
[[ $package == "$work/deb/narv_${version}_${arch}.deb" ]] ||
  fail "the package is $package, not narv_${version}_${arch}.deb"

root=$work/root
dpkg-deb -x "$package" "$root" || { echo "FAIL: dpkg-deb -x failed" >&2; exit 1; }

expected=(usr/bin/narv usr/bin/narv-check usr/bin/narv-test usr/bin/narv-index usr/bin/narv-lsp
          etc/narv.conf usr/share/doc/narv/README.md usr/share/doc/narv/copyright
          usr/share/doc/narv/playing.md usr/share/doc/narv/language.md
          usr/share/vim/vimfiles/syntax/narv.vim usr/share/vim/vimfiles/ftdetect/narv.vim
          usr/share/nvim/site/syntax/narv.vim usr/share/nvim/site/ftdetect/narv.vim)
for page in narv narv-check narv-test narv-index narv-lsp; do
  expected+=("usr/share/man/man1/$page.1.gz")
done
for game in "$root_dir"/games/*.narv; do
  expected+=("usr/share/narv/games/$(basename "$game")")
done
for path in "${expected[@]}"; do
  [[ -f $root/$path ]] || fail "/$path is not in the package"
done
cmp -s "$root_dir/README.md" "$root/usr/share/doc/narv/README.md" ||
  fail "the packaged README.md differs from the checkout's"
# The copyright file carries the licence text, line by line as LICENSE has it.
while IFS= read -r line; do
  [[ -z $line ]] && continue
  grep -qF " $line" "$root/usr/share/doc/narv/copyright" ||
    fail "copyright lacks the LICENSE line: $line"
done < <(sed -n '/^Permission/,$p' "$root_dir/LICENSE")

# The man pages decompress and name the packaged games and guides, which exist.
for named in /usr/share/narv/games/ /usr/share/doc/narv/playing.md \
             /usr/share/doc/narv/language.md; do
  gzip -dc "$root/usr/share/man/man1/narv.1.gz" | grep -qF "$named" ||
    fail "narv(1) does not name $named"
  [[ -e $root$named ]] || fail "narv(1) names $named, which the package lacks"
done

dpkg-deb -I "$package" conffiles | grep -qx /etc/narv.conf ||
  fail "/etc/narv.conf is not a conffile"
games=$(sed -n 's/^path[[:space:]]\{1,\}\([^[:space:]]*\).*/\1/p' "$root/etc/narv.conf")
[[ $games == /usr/share/narv/games/ ]] ||
  fail "the path of /etc/narv.conf is \"$games\", not the games folder"

# The packaged narv, from a folder of its own, plays the bundled game by its name alone when
# the path of /etc/narv.conf is given, here under the scratch root.
play=$work/play
mkdir -p "$play"
sed "s|^path[[:space:]]\{1,\}|&$root|" "$root/etc/narv.conf" > "$play/narv.conf"
output=$(cd "$play" && printf 'look\n' | "$root/usr/bin/narv" cloak.narv 2>&1)
status=$?
if ((status != 0)) || [[ $output != *"THE VELVET CLOAK"* || $output != *"END OF FILE" ]]; then
  fail "the packaged narv did not play cloak.narv by its name (status $status): ${output:0:300}"
fi
"$root/usr/bin/narv-check" "$root/usr/share/narv/games/cloak.narv" >/dev/null 2>&1 ||
  fail "the packaged narv-check does not pass the packaged cloak.narv"
[[ $("$root/usr/bin/narv-test" --version) == "narv-test $version" ]] ||
  fail "the packaged narv-test does not say version $version"
[[ $("$root/usr/bin/narv-lsp" --version) == "narv-lsp $version" ]] ||
  fail "the packaged narv-lsp does not say version $version"

if ((failures > 0)); then
  exit 1
fi
rm -rf "$work"
echo "pass: $(basename "$package") holds ${#expected[@]} files as expected and plays from /etc/narv.conf"
