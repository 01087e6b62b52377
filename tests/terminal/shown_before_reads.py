#!/usr/bin/env python3
"""shown_before_reads.py NARV: on a terminal, everything narv writes before a keyboard read is
on the screen while it waits there: the game file question, the command prompt, the pager's
prompt, the numbered question of the noun resolver, the quit question, the end-of-game
question and its save file name, and at the end what the last command wrote before the
program ended. Standard output is a pseudo-terminal and each line is typed only once the
text before it has arrived, so text held back until the next read never arrives and the step
fails. The whole output is then compared with that of the same lines typed at once into a
pipe."""

import os
import pty
import select
import subprocess
import sys
import tempfile
import time
import tty

STEP_SECONDS = 20  # how long a step waits for its text; generous for the sanitizer build

GAME = """location hall Hall
object me me
player
object ball1 red ball
object ball2 blue ball
grammar wall >wall
grammar take *present >take
grammar die >die
{+intro
write "Hello.^"
}
{+wall
""" + "".join(f'write "line {n}^"\n' for n in range(1, 13)) + """}
{+take
write "You take " noun1{label} ".^"
}
{+die
write "You die.^"
endgame
}
{+score
write "No score.^"
}
"""

# Each step: the text that must have arrived, then the line to type (None: the end of the run).
STEPS = [
    ("ENTER NAME OF GAME FILE: ", "game.narv"),
    ("Hello.\n\n>", "wall"),
    ("line 8\n" + " " * 30 + "---[PRESS ENTER]---\n", ""),
    ("line 12\n\n>", "take ball"),
    ("Type the number of the object >", "2"),
    ("You take ball2.\n\n>", "quit"),
    ("Are you sure you want to quit? >", "n"),
    ("Returning to game.\n\n>", "die"),
    ("Please type S to start again, R to restore, U to undo or Q to quit\n\n>", "r"),
    ("ENTER NAME OF SAVE FILE: ", "nosuch"),
    ("Unable to restore file.\nPlease type S to start again, R to restore, U to undo or Q to quit\n\n>", "s"),
    ("Restarting...\nHello.\n\n>", "quit"),
    ("Are you sure you want to quit? >", "y"),
    ("No score.\n", None),
]

# Text that must not have arrived yet when a step's text has: the pager holds the rest of the
# wall until its key.
NOT_YET = {2: "line 9"}


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


def read_available(master, seconds):
    """What the terminal gives within `seconds`; b"" at its end."""
    ready, _, _ = select.select([master], [], [], seconds)
    if not ready:
        return None
    try:
        return os.read(master, 65536)
    except OSError:  # the other side is closed: the program has ended
        return b""


def screen():
    """A pseudo-terminal, read end first, without line feed translation; a pipe where the
    machine offers no pseudo-terminal (a pipe is buffered like a file, so the reads must flush
    it just the same)."""
    try:
        master, slave = pty.openpty()
    except OSError:
        return os.pipe()
    tty.setraw(slave)  # the bytes arrive as written
    return master, slave


def play_on_terminal(narv, directory):
    master, slave = screen()
    # narv.conf asks for a screen of 10 lines, so the pager comes after 9 counted lines.
    process = subprocess.Popen([narv], cwd=directory, stdin=subprocess.PIPE, stdout=slave,
                               stderr=subprocess.PIPE)
    os.close(slave)
    output = b""
    seen = 0  # where the text of the next step is looked for
    for index, (expected, typed) in enumerate(STEPS):
        wanted = expected.encode()
        deadline = time.monotonic() + STEP_SECONDS
        while wanted not in output[seen:]:
            left = deadline - time.monotonic()
            got = read_available(master, left) if left > 0 else None
            if not got:  # None: the time is up; b"": the program has ended
                fail(f"step {index + 1}: waited for {expected!r} before typing {typed!r}; "
                     f"the screen ends with {output[-200:].decode(errors='replace')!r}")
            output += got
        seen = output.index(wanted, seen) + len(wanted)
        # The program now waits for the keyboard: whatever it wrote is on the screen already.
        while (got := read_available(master, 0.2)):
            output += got
        if index in NOT_YET and NOT_YET[index].encode() in output:
            fail(f"step {index + 1}: {NOT_YET[index]!r} was shown before the key")
        if typed is None:
            break
        process.stdin.write((typed + "\n").encode())
        process.stdin.flush()
    process.stdin.close()
    while (got := read_available(master, STEP_SECONDS)):
        output += got
    os.close(master)
    status = process.wait(timeout=STEP_SECONDS)
    errors = process.stderr.read()
    if status != 0:
        fail(f"exit status {status}")
    if errors:
        fail(f"standard error: {errors.decode(errors='replace')}")
    return output


def main():
    if len(sys.argv) != 2:
        print("usage: shown_before_reads.py NARV", file=sys.stderr)
        return 2
    narv = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as directory:
        with open(os.path.join(directory, "game.narv"), "w") as game:
            game.write(GAME)
        with open(os.path.join(directory, "narv.conf"), "w") as config:
            config.write("lines 10\n")
        on_terminal = play_on_terminal(narv, directory)
        typed = "".join(line + "\n" for _, line in STEPS if line is not None)
        at_once = subprocess.run([narv], cwd=directory, input=typed.encode(),
                                 capture_output=True, timeout=STEP_SECONDS).stdout
    if on_terminal != at_once:
        fail("the output on the terminal differs from the output into a pipe:\n"
             f"terminal: {on_terminal!r}\npipe:     {at_once!r}")
    print("pass: every prompt and question was shown before its read")
    return 0


if __name__ == "__main__":
    sys.exit(main())
