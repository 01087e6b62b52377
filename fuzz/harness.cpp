// harness.cpp: runs the unchanged narv once per fuzz input in a forked child and judges it.
//
// The program ends only through `control::terminate`, which calls exit, and keeps all its
// state in globals that nothing resets: so every input runs in a child forked from a parent
// that has never run the program, and the child calls the program's own main (compiled as
// narv_main) with the game file name as its argument, in a fresh temporary directory that
// holds the input's pieces as files.
//
// Coverage. libFuzzer learns from the 8-bit edge counters of the instrumented code, which
// live in this process's memory; the child's copy of them is lost when it exits. So the
// parent maps one page range shared before it forks, the child copies its counters there
// when it exits (an atexit handler, run by the program's own exit), and the parent copies
// them back over its own before it returns to libFuzzer. The child starts from the parent's
// counters, which libFuzzer cleared before the input, so the copy holds exactly the edges of
// this run. A child that dies by a signal hands back nothing: a crash needs no coverage, and
// a game that loops forever must not look like new ground, or libFuzzer would keep it in the
// corpus and spend its time on it. The harness itself is not instrumented, so that only the
// program's code counts. What does not cross the fork is libFuzzer's table of recent
// comparisons (the operands it splices into mutations); the dictionary fuzz/narv.dict makes
// up for most of it.
//
// Judging. The child resets the signals libFuzzer handles to their defaults and makes the
// sanitizers abort after their report, so a fault ends the child by a signal. The parent
// calls a run that exits with one of the program's exit statuses ended; one stopped by its
// CPU allowance (SIGPROF from an interval timer in the child) a game that loops, which is
// the author's business; one killed by SIGINT, SIGTERM or SIGHUP interrupted; and every other
// end a finding: a signal, a status the program never uses, or the wall-clock alarm (SIGALRM)
// of a run that blocked with CPU time to spare.
#include "harness.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "control/program.h"

// The sanitizer interface, declared weak: a build without sanitizers has none of it.
extern "C" {
__attribute__((weak)) void __sanitizer_set_death_callback(void (*callback)(void));
__attribute__((weak)) int __sanitizer_acquire_crash_state();
__attribute__((weak)) void __lsan_do_leak_check();
}

// A report of undefined behaviour aborts. With g++ the undefined-behaviour runtime is a
// library of its own that ignores the death callback (see run_child), and its default exit
// status 1 would pass for the program's own "no game file".
extern "C" const char* __ubsan_default_options()
{
    return "abort_on_error=1:print_stacktrace=1";
}

#ifdef NARV_FUZZ_ENGINE
// The child checks for leaks itself (see hand_back), so the check at exit is off; libFuzzer's
// own leak detection in the parent does not depend on it.
extern "C" const char* __asan_default_options()
{
    return "leak_check_at_exit=0";
}
#endif

namespace fuzz {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view input_marker = "=== input\n";

// A run may use this much CPU time before it counts as a game that loops. The bundled games
// run their longest transcripts in well under a tenth of it under the sanitizers.
constexpr int cpu_allowance_seconds = 1;

// A run that has not ended after this much wall-clock time blocked somewhere.
constexpr unsigned wall_allowance_seconds = 30;

// No file the program writes comes near this; a larger one is a runaway save.
constexpr rlim_t file_size_limit_bytes = 1 << 20;

// Under libFuzzer one child in this many checks for leaks before it exits: a leak check
// costs four times a run, and a leaking path is met again and again while fuzzing. Which
// runs check follows from the input's bytes, so a saved input repeats its check. The replay
// driver checks every run.
constexpr std::uint32_t leak_check_share = 8;

// The child ends with this status when it cannot set itself up; the program never uses it.
constexpr int child_setup_failed = 125;

// The game and the typed lines of the save target, read once from fuzz/save_fixture/.
struct save_fixture {
    std::string game;
    std::string typed;
};

// The files of one run: the game file, what is typed, and maybe a save file.
struct run_files {
    std::string_view game;
    std::string_view typed;
    std::string_view save;
    bool has_save = false;
};

std::string read_whole_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "narv-fuzz: cannot read %s\n", path.c_str());
        std::exit(2);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const save_fixture& fixture()
{
    static const save_fixture loaded = {
        read_whole_file(fs::path(NARV_FUZZ_FIXTURE_DIR) / "game.narv"),
        read_whole_file(fs::path(NARV_FUZZ_FIXTURE_DIR) / "input"),
    };
    return loaded;
}

// Cuts the input into the files of its target.
run_files split_input(target kind, std::string_view input)
{
    run_files files;
    switch (kind) {
    case target::game:
        files.game = input;
        break;
    case target::typed: {
        // The marker counts only as a whole line; without it everything is the game.
        std::size_t at = input.starts_with(input_marker) ? 0 : input.find("\n" + std::string(input_marker));
        if (at == std::string_view::npos) {
            files.game = input;
        } else {
            if (at != 0) at++;
            files.game = input.substr(0, at);
            files.typed = input.substr(at + input_marker.size());
        }
        break;
    }
    case target::save:
        files.game = fixture().game;
        files.typed = fixture().typed;
        files.save = input;
        files.has_save = true;
        break;
    }
    return files;
}

bool write_file(const fs::path& path, std::string_view content)
{
    std::ofstream out(path, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return static_cast<bool>(out.flush());
}

// The page range the child hands its counters back in: one flag byte, then the counters.
// Mapped once, before the first fork, and kept for the whole session.
std::span<std::uint8_t> shared_counters()
{
    static std::span<std::uint8_t> shared = [] {
        std::size_t size = coverage_counters().size();
        if (size == 0) return std::span<std::uint8_t>();
        void* mapped = mmap(nullptr, size + 1, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) {
            std::perror("narv-fuzz: mmap");
            std::exit(2);
        }
        return std::span<std::uint8_t>(static_cast<std::uint8_t*>(mapped), size + 1);
    }();
    return shared;
}

// Whether this run's child checks for leaks; set in the parent before the fork.
bool check_leaks_in_child = true;

// In the child, at the program's exit: hand the counters back and check for leaks.
void hand_back()
{
    std::span<std::uint8_t> shared = shared_counters();
    if (!shared.empty()) {
        std::span<std::uint8_t> counters = coverage_counters();
        std::memcpy(shared.data() + 1, counters.data(), counters.size());
        shared[0] = 1;
    }
    // A leak report ends in the death callback, so it aborts the child like any other.
    if (check_leaks_in_child && __lsan_do_leak_check) __lsan_do_leak_check();
}

// In the child, after a sanitizer has written its report: end by SIGABRT, so the parent
// sees a fault whatever exit status the sanitizer would have chosen.
void abort_after_report()
{
    signal(SIGABRT, SIG_DFL);
    std::abort();
}

void redirect(const char* path, int flags, int descriptor)
{
    int opened = open(path, flags);
    if (opened < 0 || dup2(opened, descriptor) < 0) _exit(child_setup_failed);
    if (opened != descriptor) close(opened);
}

[[noreturn]] void run_child(const fs::path& directory, bool typed)
{
    if (chdir(directory.c_str()) != 0) _exit(child_setup_failed);
    redirect(typed ? "input" : "/dev/null", O_RDONLY, 0);
    redirect("/dev/null", O_WRONLY, 1);

    const rlimit no_core = {0, 0};
    const rlimit file_size = {file_size_limit_bytes, file_size_limit_bytes};
    setrlimit(RLIMIT_CORE, &no_core);
    setrlimit(RLIMIT_FSIZE, &file_size);

    // libFuzzer's handlers would report from the child as if it were the fuzzer itself.
    // SIGSEGV, SIGBUS and SIGFPE keep the sanitizer's handlers, which report the fault.
    for (int number : {SIGABRT, SIGILL, SIGALRM, SIGPROF, SIGINT, SIGTERM, SIGHUP, SIGUSR1,
                       SIGUSR2, SIGXFSZ, SIGPIPE})
        signal(number, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);

    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(abort_after_report);
#ifdef NARV_FUZZ_ENGINE
    // libFuzzer's exit handler takes an exit during an input for a crash, unless the crash
    // state is taken already; the child's exit is the program's normal end.
    if (__sanitizer_acquire_crash_state) __sanitizer_acquire_crash_state();
#endif
    std::atexit(hand_back);

    const itimerval cpu = {{0, 0}, {cpu_allowance_seconds, 0}};
    setitimer(ITIMER_PROF, &cpu, nullptr);
    alarm(wall_allowance_seconds);

    char program[] = "narv";
    char game[] = "game.narv";
    char* argv[] = {program, game, nullptr};
    std::exit(narv_main(2, argv));
}

bool is_program_status(int status)
{
    static constexpr std::array statuses = {
        control::exit_normal,          control::exit_no_game_file,     control::exit_too_few_objects,
        control::exit_no_player,       control::exit_stack_overflow,   control::exit_unnamed_object,
        control::exit_too_many_objects, control::exit_load_errors,     control::exit_out_of_memory,
    };
    for (int known : statuses)
        if (status == known) return true;
    return false;
}

outcome judge(int status)
{
    std::ostringstream words;
    if (WIFEXITED(status)) {
        int code = WEXITSTATUS(status);
        if (is_program_status(code)) return {verdict::ended, ""};
        if (code == child_setup_failed) words << "the harness could not set up the child";
        else words << "ended with exit status " << code << ", which the program never uses";
        return {verdict::finding, words.str()};
    }
    int number = WTERMSIG(status);
    words << "killed by signal " << number << " (" << strsignal(number) << ")";
    switch (number) {
    case SIGPROF:
        words.str("");
        words << "the game loops: stopped after " << cpu_allowance_seconds << " s of CPU time";
        return {verdict::game_loops, words.str()};
    case SIGINT: case SIGTERM: case SIGHUP:
        return {verdict::interrupted, words.str()};
    case SIGALRM:
        words << ": blocked for " << wall_allowance_seconds << " s with CPU time to spare";
        break;
    case SIGABRT:
        words << ": a sanitizer report or an abort, see above";
        break;
    default:
        break;
    }
    return {verdict::finding, words.str()};
}

// FNV-1a of the input, to pick the runs that check for leaks.
std::uint32_t input_hash(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t hash = 2166136261u;
    for (std::size_t at = 0; at < size; at++) hash = (hash ^ data[at]) * 16777619u;
    return hash;
}

}  // namespace

bool target_named(std::string_view name, target& found)
{
    if (name == "game") found = target::game;
    else if (name == "typed") found = target::typed;
    else if (name == "save") found = target::save;
    else return false;
    return true;
}

outcome run_input(target kind, const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    run_files files = split_input(kind, input);

    std::string pattern = (fs::temp_directory_path() / "narv-fuzz.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("narv-fuzz: mkdtemp");
        std::exit(2);
    }
    const fs::path directory = pattern;
    // Saves go into the run's own directory, never to the default /tmp/.
    bool written = write_file(directory / "game.narv", files.game) &&
                   write_file(directory / "narv.conf", "bookmarks ./\n") &&
                   write_file(directory / "input", files.typed) &&
                   (!files.has_save || write_file(directory / "slot", files.save));
    if (!written) {
        std::fprintf(stderr, "narv-fuzz: cannot write the input's files in %s\n", directory.c_str());
        std::exit(2);
    }

    std::span<std::uint8_t> shared = shared_counters();
    if (!shared.empty()) shared[0] = 0;
    check_leaks_in_child = shared.empty() || input_hash(data, size) % leak_check_share == 0;

    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0) {
        std::perror("narv-fuzz: fork");
        std::exit(2);
    }
    if (child == 0) run_child(directory, kind != target::game);

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    std::error_code ignored;
    fs::remove_all(directory, ignored);

    outcome judged = judge(status);
    if (judged.kind == verdict::ended && !shared.empty() && shared[0] == 1) {
        std::span<std::uint8_t> counters = coverage_counters();
        std::memcpy(counters.data(), shared.data() + 1, counters.size());
    }
    return judged;
}

namespace {

// The session's tally, written when the fuzzer exits.
pid_t fuzzer_process = 0;
long runs_ended = 0;
long runs_looping = 0;

void write_tally()
{
    // The children inherit this handler; only the fuzzer itself writes the tally.
    if (getpid() != fuzzer_process) return;
    std::fprintf(stderr, "narv-fuzz: %ld runs ended through the program's exit, %ld games looped\n",
                 runs_ended, runs_looping);
}

}  // namespace

int test_one_input(target kind, const std::uint8_t* data, std::size_t size)
{
    if (fuzzer_process == 0) {
        fuzzer_process = getpid();
        std::atexit(write_tally);
    }
    outcome judged = run_input(kind, data, size);
    switch (judged.kind) {
    case verdict::ended:
        runs_ended++;
        return 0;
    case verdict::game_loops:
        // Loops are expected now and then; the first few are shown as they happen.
        if (++runs_looping <= 5)
            std::fprintf(stderr, "narv-fuzz: %s (not a fault)\n", judged.description.c_str());
        return 0;
    case verdict::interrupted:
        return 0;
    case verdict::finding:
        break;
    }
    std::fprintf(stderr, "narv-fuzz: FINDING: the program %s\n", judged.description.c_str());
    std::abort();
}

}  // namespace fuzz
