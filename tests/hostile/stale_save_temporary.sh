#!/usr/bin/env bash
# stale_save_temporary.sh NARV: a save killed part-way leaves its temporary beside the save;
# the next "save" of the same name removes it, and the save itself is written private (mode
# 600). A save never removes anything else: the removal once took any private file named like
# NAME. and six letters or digits for a temporary, so "save chapter" deleted the player's
# chapter.before and "save" a copy bookmark.backup. A temporary that a save still writing
# holds locked stays too. A transcript case cannot plant a private or a locked file, nor see
# the modes of the folders that the first save makes.
set -u
narv=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

mkdir saves
printf 'bookmarks saves/\n' > narv.conf
printf 'location hall Hall\nobject me me\nplayer\n' > game.narv
(umask 077 && printf '0/0/' > saves/.slot.narv-save-Xy12Zq &&
  : > saves/.chapter.narv-save-Busy12 && printf 'mine\n' > saves/chapter.before &&
  printf 'copy\n' > saves/bookmark.backup && printf 'mine\n' > saves/slot.Xy12Zq)

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The temporary of a save still writing is held locked for the whole run.
printf 'save slot\nsave chapter\nsave\n' |
  flock saves/.chapter.narv-save-Busy12 "$narv" game.narv > output.txt 2> errors.txt
status=$?
[ "$status" -eq 0 ] || fail "status $status"
[ -s errors.txt ] && fail "standard error: $(cat errors.txt)"
[ "$(grep -c 'Game saved.' output.txt)" -eq 3 ] || fail "not saved: $(cat output.txt)"
[ -e saves/.slot.narv-save-Xy12Zq ] && fail "the stale temporary of the save is still there"
[ -e saves/.chapter.narv-save-Busy12 ] || fail "the locked temporary of a save in progress was removed"
for kept in chapter.before bookmark.backup slot.Xy12Zq; do
  [ -e "saves/$kept" ] || fail "the player's file $kept was removed"
done
for save in slot chapter bookmark; do
  mode=$(stat -c %a "saves/$save" 2>/dev/null)
  [ "$mode" = 600 ] || fail "the save $save has mode '$mode', not 600"
done

# Without "bookmarks", the player's save folder and the folders on its way are made private.
rm narv.conf && mkdir home
printf 'save\n' | HOME=$work/home XDG_DATA_HOME= "$narv" game.narv > /dev/null 2> errors.txt
[ -s errors.txt ] && fail "standard error: $(cat errors.txt)"
for folder in .local .local/share .local/share/narv .local/share/narv/saves .local/share/narv/saves/game; do
  mode=$(stat -c %a "home/$folder" 2>/dev/null)
  [ "$mode" = 700 ] || fail "the folder $folder has mode '$mode', not 700"
done
[ -f home/.local/share/narv/saves/game/bookmark ] || fail "no save in the player's save folder"

[ "$failures" -eq 0 ] && echo "pass: only abandoned temporaries removed; the save folder is private"
exit $((failures > 0))
