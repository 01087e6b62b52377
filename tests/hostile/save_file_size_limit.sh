#!/usr/bin/env bash
# save_file_size_limit.sh NARV: a save under a file-size limit (ulimit -f) that the save line
# exceeds used to end narv by SIGXFSZ (status 153), and the game in play was lost. The write
# now fails as on a full disk: the save reports "Error writing save file", the earlier save
# stays as it was, and play goes on. A transcript case cannot set the limit.
set -u
narv=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

printf 'bookmarks ./\n' > narv.conf
printf 'location hall Hall\nobject me me\nplayer\ngrammar wait >wait\n{+wait\nwrite "Time passes.^"\n}\n' > game.narv
printf 'earlier\n' > bookmark
printf '\n>Error writing save file "./bookmark".\n\n>Time passes.\n\n>END OF FILE\n' > expected.txt

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A limit of 0 blocks: not one byte of a new file may be written. The output goes through a
# pipe, which the limit does not concern.
printf 'save\nwait\n' > input.txt
(ulimit -f 0 && exec "$narv" game.narv) < input.txt 2> errors.txt | cat > output.txt
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || fail "status $status"
[ -s errors.txt ] && fail "standard error: $(cat errors.txt)"
cmp -s expected.txt output.txt || fail "output: $(cat output.txt)"
[ "$(cat bookmark)" = earlier ] || fail "the earlier save changed: $(cat bookmark)"
[ "$(ls -A | grep -c narv-save)" -eq 0 ] || fail "a temporary was left: $(ls -A)"

[ "$failures" -eq 0 ] && echo "pass: a save over the file-size limit fails and play goes on"
exit $((failures > 0))
