// harness.cpp: runs the unchanged narv once per fuzz input in a forked child and judges it.
//
// The program ends only through `loader::terminate`, which calls exit, and keeps all its
// state in globals that nothing resets: so every input runs in a child forked from a process
// that has never run the program, and the child calls the program's own main (compiled as
// narv_main) with the game file name as its argument, in a fresh temporary directory that
// holds the input's pieces as files. The children are forked by a small fork server, itself
// forked from the fuzzer before the corpus is read (see start_server).
//
// Coverage. libFuzzer learns from the 8-bit edge counters of the instrumented code, which
// live in the fuzzer's memory; a child's copy of them is lost when it exits. So the fuzzer
// maps one page range shared before it forks the server, the child copies its counters there
// when it exits (an atexit handler, run by the program's own exit), and the fuzzer copies
// them over its own before it returns to libFuzzer. The child starts from the server's
// counters, which hold nothing but the program's static initialisation (the server never
// runs the program), so the copy holds the edges of this run. A child that dies by a signal
// hands back nothing: a crash needs no coverage, and a game that loops forever must not look
// like new ground, or libFuzzer would keep it in the corpus and spend its time on it. The
// harness itself is not instrumented, so that only the program's code counts. What does not
// cross the fork is libFuzzer's table of recent comparisons (the operands it splices into
// mutations); the dictionary fuzz/narv.dict makes up for most of it.
//
// Judging. The child resets the signals libFuzzer handles to their defaults and makes the
// sanitizers abort after their report, so a fault ends the child by a signal. The fuzzer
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
#include <sys/socket.h>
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

#include "loader/program.h"

// The sanitizer interface, declared weak: a build without sanitizers has none of it.
extern "C" {
__attribute__((weak)) void __sanitizer_set_death_callback(void (*callback)(void));
__attribute__((weak)) int __sanitizer_acquire_crash_state();
}

// A report of undefined behaviour aborts. With g++ the undefined-behaviour runtime is a
// library of its own that ignores the death callback (see run_child), and its default exit
// status 1 would pass for the program's own "no game file".
extern "C" const char* __ubsan_default_options()
{
    return "abort_on_error=1:print_stacktrace=1";
}

namespace fuzz {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view input_marker = "=== input\n";

// A run may use this much CPU time before it counts as a game that loops. The longest seed
// takes about 30 ms under the sanitizers; a loop costs the whole allowance each time.
constexpr int cpu_allowance_ms = 250;

// A run that has not ended after this much wall-clock time blocked somewhere.
constexpr unsigned wall_allowance_seconds = 30;

// No file the program writes comes near this; a larger one is a runaway save.
constexpr rlim_t file_size_limit_bytes = 1 << 20;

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

// In the child, at the program's exit: hand the counters back. The leak check of the
// sanitizer comes later in the same exit; its report, like any other, ends in the death
// callback.
void hand_back()
{
    std::span<std::uint8_t> shared = shared_counters();
    if (shared.empty()) return;
    std::span<std::uint8_t> counters = coverage_counters();
    std::memcpy(shared.data() + 1, counters.data(), counters.size());
    shared[0] = 1;
}

// In the child, after a sanitizer has written its report: end by SIGABRT, so the fuzzer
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

[[noreturn]] void run_child(const char* directory, bool typed)
{
    if (chdir(directory) != 0) _exit(child_setup_failed);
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
    // state is taken already; the child's exit is the program's normal end. (A server forked
    // from LLVMFuzzerInitialize predates the handler, but one forked later would carry it.)
    if (__sanitizer_acquire_crash_state) __sanitizer_acquire_crash_state();
#endif
    std::atexit(hand_back);

    const itimerval cpu = {{0, 0}, {cpu_allowance_ms / 1000, cpu_allowance_ms % 1000 * 1000}};
    setitimer(ITIMER_PROF, &cpu, nullptr);
    alarm(wall_allowance_seconds);

    char program[] = "narv";
    char game[] = "game.narv";
    char* argv[] = {program, game, nullptr};
    std::exit(narv_main(2, argv));
}

// A request to the fork server: run the program once in `directory`.
struct run_request {
    bool typed;  // standard input is the file "input" there, else the null device
    char directory[4096];
};

// The fuzzer's end of its socket to the fork server; -1 until the server runs.
int server_socket = -1;

bool send_all(int socket, const void* data, std::size_t size)
{
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t sent = send(socket, at, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        at += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

bool receive_all(int socket, void* data, std::size_t size)
{
    char* at = static_cast<char*>(data);
    while (size > 0) {
        ssize_t received = recv(socket, at, size, 0);
        if (received < 0 && errno == EINTR) continue;
        if (received <= 0) return false;
        at += received;
        size -= static_cast<std::size_t>(received);
    }
    return true;
}

// The fork server: for each request, forks a child that runs the program, waits for it and
// answers with its wait status. Ends when the fuzzer closes its end.
[[noreturn]] void serve(int socket)
{
    for (int number : {SIGINT, SIGTERM, SIGHUP, SIGALRM, SIGUSR1, SIGUSR2}) signal(number, SIG_DFL);
    run_request request;
    while (receive_all(socket, &request, sizeof request)) {
        int status = W_EXITCODE(child_setup_failed, 0);
        std::fflush(nullptr);
        pid_t child = fork();
        if (child == 0) {
            close(socket);
            run_child(request.directory, request.typed);
        }
        if (child > 0)
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
        if (!send_all(socket, &status, sizeof status)) break;
    }
    _exit(0);
}

// Forks the fork server, once. Forking costs in proportion to the memory of the process
// forked, and the fuzzer's grows with its corpus: so the runs are forked from a server that
// was itself forked from the fuzzer early, before the corpus was read, and stays that small.
// The counters' page range is mapped first, so the server's children share it as well.
void start_server()
{
    if (server_socket >= 0) return;
    shared_counters();
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) {
        std::perror("narv-fuzz: socketpair");
        std::exit(2);
    }
    std::fflush(nullptr);
    pid_t server = fork();
    if (server < 0) {
        std::perror("narv-fuzz: fork");
        std::exit(2);
    }
    if (server == 0) {
        close(ends[0]);
        serve(ends[1]);
    }
    close(ends[1]);
    server_socket = ends[0];
}

// Has the server run the program once in `directory`; returns the child's wait status.
int run_in_server(const fs::path& directory, bool typed)
{
    start_server();
    run_request request = {typed, {}};
    if (directory.native().size() >= sizeof request.directory) {
        std::fprintf(stderr, "narv-fuzz: the temporary directory's name is too long\n");
        std::exit(2);
    }
    std::memcpy(request.directory, directory.c_str(), directory.native().size() + 1);
    int status = 0;
    if (!send_all(server_socket, &request, sizeof request) ||
        !receive_all(server_socket, &status, sizeof status)) {
        std::fprintf(stderr, "narv-fuzz: the fork server has gone\n");
        std::exit(2);
    }
    return status;
}

bool is_program_status(int status)
{
    static constexpr std::array statuses = {
        loader::exit_normal,          loader::exit_no_game_file,     loader::exit_too_few_objects,
        loader::exit_no_player,       loader::exit_stack_overflow,   loader::exit_unnamed_object,
        loader::exit_too_many_objects, loader::exit_load_errors,     loader::exit_out_of_memory,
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
        words << "the game loops: stopped after " << cpu_allowance_ms << " ms of CPU time";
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

    std::error_code error;
    std::string pattern = (fs::temp_directory_path(error) / "narv-fuzz.XXXXXX").string();
    if (error || mkdtemp(pattern.data()) == nullptr) {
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
    int status = run_in_server(directory, kind != target::game);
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

#ifdef NARV_FUZZ_ENGINE
// libFuzzer calls this before it reads the corpus: the time to fork the server.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::start_server();
    return 0;
}
#endif
