// terminal.cpp: the terminal's settings, size and single keys, and the signals that concern
// them.
#include "text/terminal.h"

#ifndef __EMSCRIPTEN__
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#endif

namespace text::terminal {

bool active = false;

#ifdef __EMSCRIPTEN__

void start() {}
size_type size() { return {}; }
bool resized() { return false; }
int read_key(std::string_view) { return -1; }

#else

namespace {

/* Set by start; the signal handlers read them. */
termios kept;                                 // the settings the terminal had at start
volatile sig_atomic_t key_mode = 0;           // 1 while read_key has the terminal in its mode
volatile sig_atomic_t size_changed = 0;       // a SIGWINCH came since `resized` last looked
const char* volatile key_line = nullptr;      // the line that asks for read_key's key
volatile std::size_t key_line_size = 0;

// The settings of read_key: no line editing, no echo, a read returns each byte as it comes;
// the keys that send signals keep doing so.
termios key_settings()
{
    termios settings = kept;
    settings.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    return settings;
}

void apply(const termios& settings)
{
    while (tcsetattr(STDIN_FILENO, TCSANOW, &settings) != 0 && errno == EINTR) {
    }
}

void on_resize(int)
{
    size_changed = 1;
}

// SIGINT, SIGTERM, SIGHUP: the terminal gets its settings back and the signal then ends the
// program as it would have without this handler.
void on_ending_signal(int signal_number)
{
    apply(kept);
    signal(signal_number, SIG_DFL);
    raise(signal_number);
}

// Write the line that asks for the key again, with write itself: a signal handler calls it.
void show_key_line()
{
    const char* at = key_line;
    std::size_t left = key_line_size;
    while (left > 0) {
        const ssize_t written = write(STDOUT_FILENO, at, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        at += written;
        left -= static_cast<std::size_t>(written);
    }
}

// Ctrl-Z: the terminal gets its settings back for the shell while the program is stopped,
// and the key's mode and the line that asks for the key again once it goes on.
void on_stop(int)
{
    const int saved_errno = errno;
    if (key_mode) apply(kept);
    signal(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);
    // Here the program goes on after fg.
    signal(SIGTSTP, on_stop);
    if (key_mode) {
        apply(key_settings());
        show_key_line();
    }
    errno = saved_errno;
}

void handle(int signal_number, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
}

// At the program's end the terminal gets back the settings that start kept; only when they
// differ: a program in the background that sets them is stopped for it.
void restore_at_exit()
{
    termios now;
    if (active && (tcgetattr(STDIN_FILENO, &now) != 0 || std::memcmp(&now, &kept, sizeof now) != 0))
        apply(kept);
}

// The next byte of standard input, waiting at most `tenths` tenths of a second when it is not
// 0; -1 when none came or at the end of input.
int next_byte(int tenths)
{
    if (tenths > 0) {
        termios settings = key_settings();
        settings.c_cc[VMIN] = 0;
        settings.c_cc[VTIME] = static_cast<cc_t>(tenths);
        apply(settings);
    }
    unsigned char byte;
    ssize_t count;
    while ((count = read(STDIN_FILENO, &byte, 1)) < 0 && errno == EINTR) {
    }
    if (tenths > 0) apply(key_settings());
    return count == 1 ? byte : -1;
}

// Read the rest of the key that began with `first`: the continuation bytes of a UTF-8
// character, or an escape sequence (ESC, "[" or "O", parameter bytes, a final byte) as arrow
// and function keys send it. The bytes of one key arrive together, so a byte that does not
// come at once is no part of it.
void rest_of_key(int first)
{
    constexpr int escape = 27;
    constexpr int wait = 1;  // a tenth of a second
    if (first == escape) {
        int c = next_byte(wait);
        if (c != '[' && c != 'O') return;
        do c = next_byte(wait);
        while (c >= 0x20 && c <= 0x3f);
        return;
    }
    int continuation = first >= 0xf0 ? 3 : first >= 0xe0 ? 2 : first >= 0xc0 ? 1 : 0;
    while (continuation-- > 0 && next_byte(wait) >= 0) {
    }
}

}  // namespace

void start()
{
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || tcgetattr(STDIN_FILENO, &kept) != 0)
        return;
    active = true;
    std::atexit(restore_at_exit);
    handle(SIGWINCH, on_resize);
    handle(SIGINT, on_ending_signal);
    handle(SIGTERM, on_ending_signal);
    handle(SIGHUP, on_ending_signal);
    handle(SIGTSTP, on_stop);
}

size_type size()
{
    winsize window = {};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) != 0 || window.ws_col == 0 || window.ws_row == 0)
        return {};
    return {window.ws_col, window.ws_row};
}

bool resized()
{
    if (!size_changed) return false;
    size_changed = 0;
    return true;
}

int read_key(std::string_view shown)
{
    key_line = shown.data();
    key_line_size = shown.size();
    key_mode = 1;
    apply(key_settings());
    int key = next_byte(0);
    if (key >= 0) rest_of_key(key);
    key_mode = 0;
    apply(kept);
    return key;
}

#endif

}  // namespace text::terminal
