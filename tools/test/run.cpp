// run.cpp: a game played in a child process through narv_core, with the keyboard reader
// marking every read, so the output splits exactly by the typed line that was read.
//
// The marks. Before each line read, the child writes a NUL byte, the position in its
// standard input that the read starts from, and a line feed into its standard output. The
// game itself can never print a NUL: every text it prints is a C string. All output written
// before a mark and after the previous one belongs to the typed line (or the start-up) that
// the previous read took. A read that starts inside a typed line (a question that read only
// part of it, or a line longer than a read takes) adds its output to that same line. The
// pager's key is answered without reading, so no pause ever takes a character of the next line.
#include "test/run.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "control/play.h"
#include "interpreter/engine.h"
#include "text/console.h"
#include "world/fields.h"
#include "world/settings.h"

namespace run {

namespace {

// A depth at which the pager pauses only after this many lines in one turn, while the
// game's "clear" (depth + 1 line feeds) stays small.
constexpr int unlimited_depth = 10000;

int scratch_file()
{
    char name[] = "/tmp/narv-test-XXXXXX";
    int descriptor = mkstemp(name);
    if (descriptor >= 0) unlink(name);
    return descriptor;
}

bool write_all(int descriptor, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t wrote = write(descriptor, text.data() + done, text.size() - done);
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

std::string read_all(int descriptor)
{
    std::string text;
    char buffer[65536];
    lseek(descriptor, 0, SEEK_SET);
    for (;;) {
        ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

void remove_directory(const std::string& path)
{
    if (DIR* directory = opendir(path.c_str())) {
        while (dirent* entry = readdir(directory)) {
            std::string name = entry->d_name;
            if (name != "." && name != "..") unlink((path + "/" + name).c_str());
        }
        closedir(directory);
    }
    rmdir(path.c_str());
}

bool mark_read(bool single_key)
{
    if (single_key) return true;  // the pager's key: answered, nothing read
    std::fprintf(stdout, "%c%ld\n", '\0', std::ftell(stdin));
    return false;
}

unsigned char* reached_lines = nullptr;
long reached_size = 0;

void mark_line(long end_offset)
{
    if (end_offset >= 0 && end_offset <= reached_size) reached_lines[end_offset] = 1;
}

// In the child: play the game with the settings of a test run. Never returns.
[[noreturn]] void play_in_child(const settings& chosen, const std::string& directory)
{
    world::settings_type given;
    given.screen_width = chosen.columns;
    given.screen_depth = chosen.lines > 0 ? chosen.lines : unlimited_depth;
    world::copy_field(given.save_directory, (directory + "/").c_str());
    text::keyboard_observer = mark_read;
    // Line by line, so a game stopped by the time limit or a signal has left what it printed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (chosen.reached) {
        reached_lines = chosen.reached;
        reached_size = chosen.game_size;
        interpreter::line_observer = mark_line;
    }
    alarm(chosen.timeout);
    control::play(chosen.seed, given, chosen.game.c_str());
}

}  // namespace

bool start(const walkthrough::test_case& test, const settings& chosen, running& started)
{
    std::string typed;
    for (std::size_t index = 1; index < test.steps.size(); index++) typed += test.steps[index].command + "\n";
    int input = scratch_file();
    started.output = scratch_file();
    char directory[] = "/tmp/narv-test-saves-XXXXXX";
    if (input < 0 || started.output < 0 || !write_all(input, typed) || mkdtemp(directory) == nullptr) {
        if (input >= 0) close(input);
        return false;
    }
    started.save_directory = directory;
    lseek(input, 0, SEEK_SET);
    std::fflush(stdout);
    started.child = fork();
    if (started.child == 0) {
        dup2(input, STDIN_FILENO);
        dup2(started.output, STDOUT_FILENO);
        close(input);
        close(started.output);
        if (chdir(directory) != 0) _exit(127);
        play_in_child(chosen, started.save_directory);
    }
    close(input);
    return started.child > 0;
}

outcome finish(const walkthrough::test_case& test, running& finished, int status)
{
    outcome result;
    std::string printed = read_all(finished.output);
    close(finished.output);
    remove_directory(finished.save_directory);
    if (WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
    } else {
        result.status = -1;
        result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        result.timed_out = result.signal == SIGALRM;
    }

    // Where each typed line starts in the input, and so which step a read position belongs to.
    std::size_t steps = test.steps.size();
    std::vector<long> starts(steps + 1, 0);
    for (std::size_t index = 1; index < steps; index++)
        starts[index + 1] = starts[index] + static_cast<long>(test.steps[index].command.size()) + 1;
    long total = starts[steps];
    auto step_of = [&](long position) -> std::size_t {
        for (std::size_t index = 1; index < steps; index++)
            if (position >= starts[index] && position < starts[index + 1]) return index;
        return steps;  // the read at the end of the input: its output belongs to no step
    };

    result.outputs.assign(steps, "");
    result.read.assign(steps, false);
    result.read[0] = true;
    std::size_t current = 0;
    std::size_t position = 0;
    while (position <= printed.size()) {
        std::size_t mark = printed.find('\0', position);
        std::size_t end = mark == std::string::npos ? printed.size() : mark;
        if (current < steps) result.outputs[current] += printed.substr(position, end - position);
        if (mark == std::string::npos) break;
        std::size_t line_end = printed.find('\n', mark);
        if (line_end == std::string::npos) break;
        long from = std::strtol(printed.c_str() + mark + 1, nullptr, 10);
        current = from >= total ? steps : step_of(from);
        if (current < steps) result.read[current] = true;
        position = line_end + 1;
    }
    return result;
}

}  // namespace run
