#!/usr/bin/env bash
# closed_standard_streams.sh NARV: started with standard input closed (and with all three
# standard streams closed), narv reads the end of input, as with input from /dev/null. It
# used to open the game file as descriptor 0 and read the game file itself as typed
# commands, so a body line "save" overwrote the player's save.
set -u
narv=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

printf 'bookmarks ./\n' > narv.conf
cat > game.narv <<'GAME'
location hall Hall
object me me
player
{+intro
write "Hello.^"
}
{+unused
save
}
GAME

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

"$narv" game.narv < /dev/null > expected.txt 2>&1
expected_status=$?

"$narv" game.narv <&- > actual.txt 2> errors.txt
status=$?
[ "$status" -eq "$expected_status" ] || fail "input closed: status $status, expected $expected_status"
cmp -s expected.txt actual.txt || fail "input closed: output differs from input at /dev/null: $(cat actual.txt)"
[ -s errors.txt ] && fail "input closed: standard error: $(cat errors.txt)"
[ -e bookmark ] && fail "input closed: the game file was read as commands and saved"
rm -f bookmark

"$narv" game.narv <&- >&- 2>&-
status=$?
[ "$status" -eq "$expected_status" ] || fail "all closed: status $status, expected $expected_status"
[ -e bookmark ] && fail "all closed: the game file was read as commands and saved"

[ "$failures" -eq 0 ] && echo "pass: closed standard streams"
exit $((failures > 0))
