#!/usr/bin/env bash
# early_allocation_failure.sh NARV SHIM: each of the first allocations of a run fails in turn.
# Two static initialisers allocated before the program's out-of-memory handler was in place,
# so a failure at the 2nd to 4th allocation ended in an uncaught exception and SIGABRT (status
# 134). Every run must now either play (here: meet the end of input at once) or end with the
# out-of-memory message and status 49.
set -u
narv=$1
shim=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

printf 'location hall Hall\nobject me me\nplayer\n' > game.narv
printf '\n>END OF FILE\n' > played.txt
printf "\nERROR: Out of memory, can't continue.\n" > out_of_memory.txt

failures=0
out_of_memory=0  # runs that met a failed allocation: none would mean the shim never took
for allocation in $(seq 1 12); do
  NARV_FAIL_ALLOCATION=$allocation LD_PRELOAD=$shim "$narv" game.narv < /dev/null \
    > output.txt 2> errors.txt
  status=$?
  if [ "$status" -eq 49 ] && cmp -s output.txt out_of_memory.txt; then
    out_of_memory=$((out_of_memory + 1))
    continue
  fi
  if [ "$status" -eq 0 ] && cmp -s output.txt played.txt; then continue; fi
  echo "FAIL at allocation $allocation: status $status, output: $(head -c 200 output.txt)" \
       "errors: $(head -c 200 errors.txt)" >&2
  failures=$((failures + 1))
done

if [ "$out_of_memory" -eq 0 ]; then
  echo "FAIL: no run met a failed allocation (the shim was not preloaded)" >&2
  failures=1
fi
[ "$failures" -eq 0 ] && echo "pass: every failed early allocation ends with status 0 or 49"
exit $((failures > 0))
