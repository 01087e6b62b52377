#!/usr/bin/env bash
# out_of_memory.sh NARV: a game of a million variables loaded under a series of limits on
# the address space. Every run either plays (here: meets the end of input at once) or ends
# with the out-of-memory message and status 49. A failed allocation outside the loader's
# records (the name indexes, strings, vectors) used to end in an uncaught exception and
# SIGABRT instead. Cannot run under AddressSanitizer, which needs more address space than
# any of these limits allows.
set -u
narv=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

{
  printf 'location hall Hall\nobject me me\nplayer\n'
  seq 1000000 | sed 's/^/variable v/'
} > game.narv
printf '\n>END OF FILE\n' > played.txt
printf "\nERROR: Out of memory, can't continue.\n" > out_of_memory.txt

failures=0
ran_out=0
# From well below what the records alone need to above what the whole load needs.
for megabytes in 40 60 80 100 110 120 130 140 150 200; do
  (ulimit -v $((megabytes * 1024)) && exec "$narv" game.narv) < /dev/null > output.txt 2> errors.txt
  status=$?
  if [ "$status" -eq 49 ] && cmp -s output.txt out_of_memory.txt && [ ! -s errors.txt ]; then
    ran_out=$((ran_out + 1))
  elif [ "$status" -ne 0 ] || ! cmp -s output.txt played.txt || [ -s errors.txt ]; then
    echo "FAIL at $megabytes MB: status $status, output: $(head -c 200 output.txt)" \
         "errors: $(head -c 200 errors.txt)" >&2
    failures=$((failures + 1))
  fi
done
if [ "$ran_out" -eq 0 ]; then
  echo "FAIL: no limit made the load run out of memory" >&2
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "pass: $ran_out runs ran out of memory, each with status 49"
exit $((failures > 0))
