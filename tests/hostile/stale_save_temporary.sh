#!/usr/bin/env bash
# stale_save_temporary.sh NARV: a save killed part-way leaves its temporary beside the save,
# and nothing removed it. The next "save" of the same name now removes it, and the save
# itself is written private (mode 600). A transcript case cannot plant a private file.
set -u
narv=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

mkdir saves
printf 'bookmarks saves/\n' > narv.conf
printf 'location hall Hall\nobject me me\nplayer\n' > game.narv
(umask 077 && printf '0/0/' > saves/slot.Xy12Zq && : > saves/bookmark.Ab34Cd)

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

printf 'save slot\n' | "$narv" game.narv > output.txt 2> errors.txt
status=$?
[ "$status" -eq 0 ] || fail "status $status"
[ -s errors.txt ] && fail "standard error: $(cat errors.txt)"
grep -q 'Game saved.' output.txt || fail "not saved: $(cat output.txt)"
[ -e saves/slot.Xy12Zq ] && fail "the stale temporary of the save is still there"
[ -e saves/bookmark.Ab34Cd ] || fail "the temporary of another save was removed"
mode=$(stat -c %a saves/slot 2>/dev/null)
[ "$mode" = 600 ] || fail "the save has mode '$mode', not 600"

[ "$failures" -eq 0 ] && echo "pass: stale temporary removed"
exit $((failures > 0))
