#!/usr/bin/env python3
"""at_a_terminal.py NARV: narv played at a terminal, as a player does: the editing keys and
the history of the line editor, the pager's single key, the screen size taken from the terminal
and followed on a resize, Ctrl-Z and fg, and the terminal's settings given back after every way
out (the end of input, quit, the game's end, a fatal error, Ctrl-C, SIGTERM, SIGHUP).

Each scenario runs narv on a pseudo-terminal of its own, started by a small job-control shell
(the "session" process below): it makes narv the terminal's foreground job, keeps the
terminal's settings from before, and reports when narv stops (Ctrl-Z) or ends, and whether the
settings are then what they were. Every step waits for the text it needs on the screen, with a
generous limit for a slow machine; nothing is timed."""

import fcntl
import os
import select
import shutil
import signal
import struct
import sys
import tempfile
import termios
import time

WAIT_SECONDS = 30  # how long a step waits for its text

GAME = """location hall Hall
object me me
player
object lamp brass lamp
grammar take *present >take
grammar wall >wall
grammar long >long
grammar recurse >recurse
grammar die >die
{+intro
write "Hello.^"
}
{+take
write "You take the " noun1{label} ".^"
}
{+wall
""" + "".join(f'write "line {n}^"\n' for n in range(1, 26)) + """}
{+long
write "Words words words words words words words words words words words words words words words words words words words words words words words words words words words words words words words end.^"
}
{+recurse
execute "+recurse"
}
{+die
write "You die.^"
endgame
}
{+score
write "No score.^"
}
"""

KEYS = {"left": "\x1b[D", "right": "\x1b[C", "up": "\x1b[A", "down": "\x1b[B", "home": "\x1b[H",
        "end": "\x1b[F", "delete": "\x1b[3~", "backspace": "\x7f", "enter": "\r"}


class Failure(Exception):
    pass


def set_size(descriptor, columns, rows):
    fcntl.ioctl(descriptor, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))


def session(slave, narv, directory, events, go):
    """The job-control shell, in its own process and session with the terminal `slave`."""
    os.setsid()
    fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
    signal.signal(signal.SIGTTOU, signal.SIG_IGN)
    before = termios.tcgetattr(slave)
    child = os.fork()
    if child == 0:
        os.setpgid(0, 0)
        os.tcsetpgrp(slave, os.getpid())
        signal.signal(signal.SIGTTOU, signal.SIG_DFL)
        os.dup2(slave, 0)
        os.dup2(slave, 1)
        errors = os.open(os.path.join(directory, "errors.txt"), os.O_WRONLY | os.O_CREAT, 0o600)
        os.dup2(errors, 2)
        os.chdir(directory)
        environment = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "TERM": "xterm",
                       "HOME": directory, "LANG": "C.UTF-8"}
        os.execve(narv, [narv, "game.narv"], environment)
    try:
        os.setpgid(child, child)  # the child does it too; whichever comes first
    except OSError:
        pass
    os.write(events, f"pid {child}\n".encode())
    while True:
        _, status = os.waitpid(child, os.WUNTRACED)
        same = "same" if termios.tcgetattr(slave) == before else "changed"
        if os.WIFSTOPPED(status):
            os.tcsetpgrp(slave, os.getpgrp())
            os.write(events, f"stopped {same}\n".encode())
            os.read(go, 1)  # fg
            os.tcsetpgrp(slave, child)
            os.killpg(child, signal.SIGCONT)
            continue
        how = f"exit {os.WEXITSTATUS(status)}" if os.WIFEXITED(status) else f"signal {os.WTERMSIG(status)}"
        os.write(events, f"ended {how} {same}\n".encode())
        os._exit(0)


class Terminal:
    """narv at a terminal of `columns` by `rows`, in a fresh directory, with narv.conf `config`."""

    open_ones = []  # the terminals not closed yet, closed after each scenario
    directories = []  # the directories made for them, removed at the end

    def __init__(self, narv, columns=80, rows=24, config="", directory=None):
        if directory is None:
            directory = tempfile.mkdtemp()
            Terminal.directories.append(directory)
        self.directory = directory
        with open(os.path.join(self.directory, "game.narv"), "w") as game:
            game.write(GAME)
        if config:
            with open(os.path.join(self.directory, "narv.conf"), "w") as conf:
                conf.write(config)
        self.master, slave = os.openpty()
        set_size(slave, columns, rows)
        events_read, events_write = os.pipe()
        go_read, go_write = os.pipe()
        self.session = os.fork()
        if self.session == 0:
            try:
                os.close(self.master)
                session(slave, narv, self.directory, events_write, go_read)
            finally:
                os._exit(1)
        os.close(slave)  # the session keeps it open, so the screen stays readable to its end
        self.events, self.go = events_read, go_write
        self.screen = b""  # everything the terminal has shown
        self.seen = 0      # where the next wait looks from
        self.finished = False  # narv and its session have ended and are waited for
        Terminal.open_ones.append(self)
        self.pid = int(self.event().split()[1])

    def event(self):
        line = b""
        while not line.endswith(b"\n"):
            ready, _, _ = select.select([self.events], [], [], WAIT_SECONDS)
            if not ready:
                raise Failure(f"no word from the session; the screen ends {self.tail()!r}")
            line += os.read(self.events, 1)
        return line.decode().strip()

    def tail(self):
        return self.screen[-300:].decode(errors="replace")

    def read_more(self, seconds):
        ready, _, _ = select.select([self.master], [], [], seconds)
        if not ready:
            return False
        self.screen += os.read(self.master, 65536)
        return True

    def wait_for(self, text):
        """Wait until `text` is on the screen after what earlier waits found; returns what came
        from there up to and including it."""
        wanted = text.encode()
        while wanted not in self.screen[self.seen:]:
            if not self.read_more(WAIT_SECONDS):
                raise Failure(f"waited for {text!r}; the screen ends {self.tail()!r}")
        start = self.seen
        self.seen = self.screen.index(wanted, self.seen) + len(wanted)
        return self.screen[start:self.seen].decode(errors="replace")

    def settle(self):
        """Take in what the terminal still shows right now (nothing is waited for)."""
        while self.read_more(0.3):
            pass
        return self.screen[self.seen:].decode(errors="replace")

    def type(self, *parts):
        os.write(self.master, "".join(KEYS.get(part, part) for part in parts).encode())

    def keys_ready(self):
        """Wait until narv reads keys one by one (the line editor, or the pager). Keys typed
        before that meet the terminal's own line editing, which takes Ctrl-U, Backspace and
        Ctrl-D for itself. The terminal's settings are looked at until they say so; the text
        waited for last must have come after narv's previous read, which set them back."""
        deadline = time.monotonic() + WAIT_SECONDS
        while termios.tcgetattr(self.master)[3] & termios.ICANON:
            if time.monotonic() > deadline:
                raise Failure(f"narv never read single keys; the screen ends {self.tail()!r}")
            time.sleep(0.01)

    def command(self, line, answer):
        """Type `line` once narv reads keys, and wait for `answer`."""
        self.keys_ready()
        self.type(line, "enter")
        return self.wait_for(answer)

    def end_input(self):
        self.keys_ready()
        self.type("\x04")

    def ended(self, expected):
        """Wait for narv's end; it must end as `expected` with the terminal's settings as before."""
        event = self.event()
        os.waitpid(self.session, 0)
        self.finished = True
        with open(os.path.join(self.directory, "errors.txt")) as errors:
            written = errors.read()
        if written:
            raise Failure(f"standard error: {written!r}")
        if event != f"ended {expected} same":
            raise Failure(f"narv {event}, expected: ended {expected} with the settings as before")

    def close(self):
        """End narv if it still runs, and its session."""
        if self in Terminal.open_ones:
            Terminal.open_ones.remove(self)
        if not self.finished:
            for pid in (self.pid, self.session):
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            os.waitpid(self.session, 0)
        for descriptor in (self.master, self.events, self.go):
            os.close(descriptor)


def unknown(word):
    return f'You can\'t use the word "{word}" in that context.'


def editing_keys(narv):
    """The editing keys change the line being typed, a multi-byte character is one step, and
    Up and Down go through the commands of this session and then of the earlier ones of the
    same game; Ctrl-D on an empty line ends the input."""
    t = Terminal(narv, config="transcript log.txt\n")
    t.wait_for("Hello.\r\n\r\n")
    edits = [
        (["xxx", "left", "left", "backspace", "ab", "home", "q", "end", "z"], "qabxxz"),
        (["ac", "left", "b"], "abc"),
        (["ac", "left", "left", "right", "b"], "abc"),
        (["xbc", "home", "delete", "a"], "abc"),
        (["bc", "\x01", "a", "\x05", "d"], "abcd"),            # Ctrl-A, Ctrl-E
        (["abcd", "left", "left", "\x0b", "x"], "abx"),        # Ctrl-K
        (["abc", "left", "\x15", "d"], "dc"),                  # Ctrl-U
        (["two one", "\x17", "\x17", "three"], "three"),       # Ctrl-W
        # ä and é are letters, though the editor's meta keys sit on the same codes.
        (["äé€x", "left", "left", "backspace", "y"], "äy€x"),
    ]
    for keys, line in edits:
        t.keys_ready()
        t.type(*keys, "enter")
        t.wait_for(unknown(line))
    t.keys_ready()
    t.type("up", "up", "enter")       # two back: the Ctrl-W line
    t.wait_for(unknown("three"))
    t.keys_ready()
    t.type("up", "up", "down", "enter")  # two back and one forward: the same again
    t.wait_for(unknown("three"))
    t.end_input()
    t.wait_for("END OF FILE")
    t.ended("exit 0")
    with open(os.path.join(t.directory, "log.txt"), encoding="utf-8") as log:
        typed = [line[1:] for line in log.read().split("\n") if line.startswith(">")]
    expected = [line for _, line in edits] + ["three", "three", "END OF FILE"]
    if typed != expected:
        raise Failure(f"the lines as read: {typed}, expected {expected}")
    t.close()

    t = Terminal(narv, directory=t.directory)  # the same home folder, a new session
    t.keys_ready()
    t.type("up", "up", "enter")  # the repeated line is remembered once
    t.wait_for(unknown("äy€x"))
    t.end_input()
    t.ended("exit 0")
    history = os.path.join(t.directory, ".local", "state", "narv", "game.history")
    if os.stat(history).st_mode & 0o777 != 0o600:
        raise Failure(f"the history file has mode {os.stat(history).st_mode & 0o777:o}")
    t.close()


def one_key_pager(narv):
    """The pager takes one key without Enter and shows the rest; what is typed after the key is
    the next command line. A page fits the terminal: the command line, the lines of the answer
    before the pager's prompt and the cursor's line below it are all on the screen."""
    rows = 12
    t = Terminal(narv, rows=rows)
    t.wait_for("Hello.\r\n\r\n>")
    page = t.command("wall", "---[PRESS ENTER]---\r\n")
    shown = page.split("\r\n")
    # From the command line to the cursor's line below the pager's prompt.
    if len(shown) > rows:
        raise Failure(f"a page of {len(shown)} rows on a terminal of {rows}: {shown}")
    if "line 9" not in page or "line 10" in t.settle():
        raise Failure(f"the page at {rows} rows: {page!r}, then {t.settle()!r}")
    t.keys_ready()
    t.type(" ")  # one key, no Enter
    t.wait_for("line 18\r\n")
    t.wait_for("---[PRESS ENTER]---\r\n")
    t.keys_ready()
    t.type("x", "take lamp", "enter")  # the key, and at once the next command
    t.wait_for("line 25\r\n")
    t.wait_for("You take the lamp.")
    t.end_input()
    t.ended("exit 0")
    t.close()


def size_and_resize(narv):
    """The text is wrapped to the terminal's width less one column, at 60 and at 120 columns,
    and follows a resize from the next text on; a width in narv.conf stays as it is."""
    def widest(text):
        return max(len(line) for line in text.split("\r\n"))

    t = Terminal(narv, columns=60)
    t.wait_for("Hello.\r\n\r\n>")
    answer = t.command("long", "end.")
    if not 50 <= widest(answer) <= 59:
        raise Failure(f"at 60 columns the widest line has {widest(answer)}: {answer!r}")
    set_size(t.master, 120, 30)  # the terminal sends narv SIGWINCH
    answer = t.command("long", "end.")
    if not 100 <= widest(answer) <= 119:
        raise Failure(f"after a resize to 120 columns the widest line has {widest(answer)}")
    t.end_input()
    t.ended("exit 0")
    t.close()

    t = Terminal(narv, columns=120, config="columns 40\n")
    t.wait_for("Hello.\r\n\r\n>")
    answer = t.command("long", "end.")
    if widest(answer) > 40:
        raise Failure(f"with columns 40 in narv.conf the widest line has {widest(answer)}")
    t.end_input()
    t.ended("exit 0")
    t.close()


def stop_and_go_on(narv):
    """Ctrl-Z stops narv with the terminal's settings as they were; after fg the prompt and the
    line being edited are drawn again, and editing goes on. At the pager the same: its prompt is
    drawn again, centred as before, and it takes its key."""
    t = Terminal(narv, rows=12)
    t.keys_ready()
    t.type("take la")
    t.wait_for("take la")
    t.type("\x1a")
    event = t.event()
    if event != "stopped same":
        raise Failure(f"after Ctrl-Z at the prompt: {event}")
    os.write(t.go, b"c")
    t.wait_for(">take la")  # drawn again
    t.type("mp", "enter")
    t.wait_for("You take the lamp.")
    t.command("wall", "---[PRESS ENTER]---\r\n")
    t.keys_ready()
    t.type("\x1a")
    event = t.event()
    if event != "stopped same":
        raise Failure(f"after Ctrl-Z at the pager: {event}")
    os.write(t.go, b"c")
    again = t.wait_for("---[PRESS ENTER]---\r\n")  # drawn again, nothing before it
    if again != " " * 30 + "---[PRESS ENTER]---\r\n":
        raise Failure(f"after fg at the pager: {again!r}")
    t.keys_ready()
    t.type(" ")
    t.wait_for("line 18\r\n")
    t.wait_for("---[PRESS ENTER]---\r\n")
    t.keys_ready()
    t.type("\x04")  # at the pager: the key
    t.wait_for("line 25\r\n\r\n>")
    t.end_input()
    t.ended("exit 0")
    t.close()


def ways_out(narv):
    """After every way out the terminal has the settings it had before narv started."""
    def at_prompt(t):
        t.wait_for("Hello.\r\n\r\n>")
        t.keys_ready()

    def at_pager(t):
        t.wait_for("Hello.\r\n\r\n>")
        t.command("wall", "---[PRESS ENTER]---\r\n")
        t.keys_ready()

    def editing(t):
        at_prompt(t)
        t.type("half a li")
        t.wait_for("half a li")

    def answered(question, asked, answer):
        return lambda t: (t.command(question, asked), t.keys_ready(), t.type(answer, "enter"))

    cases = [
        ("the end of input", at_prompt, lambda t: t.end_input(), "exit 0"),
        ("quit", at_prompt, answered("quit", "quit? >", "y"), "exit 0"),
        ("the game's end", at_prompt, answered("die", "to quit\r\n\r\n>", "q"), "exit 0"),
        ("a fatal error", at_prompt, lambda t: t.type("recurse", "enter"), "exit 45"),
        ("Ctrl-C while editing", editing, lambda t: t.type("\x03"), "signal 2"),
        ("SIGTERM while editing", editing, lambda t: os.kill(t.pid, signal.SIGTERM), "signal 15"),
        ("SIGHUP while editing", editing, lambda t: os.kill(t.pid, signal.SIGHUP), "signal 1"),
        ("Ctrl-C at the pager", at_pager, lambda t: t.type("\x03"), "signal 2"),
        ("SIGTERM at the pager", at_pager, lambda t: os.kill(t.pid, signal.SIGTERM), "signal 15"),
        ("SIGHUP at the pager", at_pager, lambda t: os.kill(t.pid, signal.SIGHUP), "signal 1"),
    ]
    for name, reach, leave, how in cases:
        t = Terminal(narv, rows=12)
        try:
            reach(t)
            leave(t)
            t.ended(how)
        except Failure as failure:
            raise Failure(f"{name}: {failure}")
        t.close()


SCENARIOS = [editing_keys, one_key_pager, size_and_resize, stop_and_go_on, ways_out]


def main():
    if len(sys.argv) != 2:
        print("usage: at_a_terminal.py NARV", file=sys.stderr)
        return 2
    narv = os.path.abspath(sys.argv[1])
    failed = 0
    for scenario in SCENARIOS:
        try:
            scenario(narv)
            print(f"pass: {scenario.__name__}")
        except Failure as failure:
            failed += 1
            print(f"FAIL: {scenario.__name__}: {failure}", file=sys.stderr)
        for terminal in list(Terminal.open_ones):
            terminal.close()
    for directory in Terminal.directories:
        shutil.rmtree(directory)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
