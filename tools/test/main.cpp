// main.cpp: narv-test, which plays a game against walkthrough files and checks what each
// typed line makes it print.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "common/options.h"
#include "loader/game_file.h"
#include "test/run.h"
#include "test/walkthrough.h"

namespace {

constexpr int status_passed = 0;
constexpr int status_failed = 1;
constexpr int status_trouble = 2;             // unreadable files or bad usage

constexpr std::size_t shown_lines = 40;       // lines of output shown for a failed check

constexpr char usage_line[] =
    "usage: narv-test GAMEFILE WALKTHROUGH... [--seed N] [--columns N] [--lines N] [--jobs N]\n";

// The rest of the answer to -h and --help.
constexpr char help_details[] =
    "Plays GAMEFILE once for each test of the walkthroughs and checks what each typed\n"
    "line prints.\n"
    "\n"
    "  --seed N     seed the random generator with N (1 by default)\n"
    "  --columns N  the screen width (79 by default, at least 30)\n"
    "  --lines N    the screen depth, for tests of the pager (at least 10)\n"
    "  --jobs N     run at most N tests at once (by default one per processor)\n"
    "  -h, --help   show this help and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "Exit status: 0 every test passed, 1 a test failed, 2 a file cannot be read, a\n"
    "walkthrough line is malformed, or bad usage.\n";

void usage()
{
    std::fputs(usage_line, stderr);
}

// The number in `text` from `low` to `high`; false when it is none.
bool read_number(const char* text, long long low, long long high, long long& number)
{
    char* end = nullptr;
    errno = 0;
    number = std::strtoll(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && number >= low && number <= high;
}

std::string shown_output(const std::string& output)
{
    std::string shown;
    std::size_t count = 0, position = 0;
    std::size_t first = output.find_first_not_of('\n');
    if (first != std::string::npos) position = first;
    while (position < output.size() && count < shown_lines) {
        std::size_t end = output.find('\n', position);
        if (end == std::string::npos) end = output.size();
        shown += "    | " + output.substr(position, end - position) + "\n";
        position = end + 1;
        count++;
    }
    if (position < output.size()) shown += "    | ...\n";
    if (shown.empty()) shown = "    (no output)\n";
    return shown;
}

const char* check_wording(walkthrough::check_kind kind)
{
    switch (kind) {
    case walkthrough::check_kind::appears: return "expected";
    case walkthrough::check_kind::absent: return "not expected";
    case walkthrough::check_kind::matches: return "expected to match";
    }
    return "";
}

// The report of one finished test: "ok NAME", or what failed. Returns true when it passed.
bool report(const walkthrough::test_case& test, const run::outcome& result)
{
    std::string failures;
    for (std::size_t index = 0; index < test.steps.size(); index++) {
        const walkthrough::step& step = test.steps[index];
        std::string where = index == 0 ? "  at start-up\n"
                                       : "  > " + step.command + "   (" + test.file + ":" +
                                             std::to_string(step.line) + ")\n";
        if (!result.read[index]) {
            failures += where + "    the game ended before reading this line" +
                        (result.status >= 0 ? " (exit status " + std::to_string(result.status) + ")\n" : "\n");
            break;
        }
        std::string squeezed = walkthrough::squeeze(result.outputs[index]);
        std::string failed;
        for (const walkthrough::check_line& check : step.checks) {
            if (walkthrough::holds(check, squeezed)) continue;
            std::string shown = check.kind == walkthrough::check_kind::matches ? "/" + check.text + "/"
                                                                              : "\"" + check.text + "\"";
            failed += "    " + std::string(check_wording(check.kind)) + ": " + shown + "   (" + test.file +
                      ":" + std::to_string(check.line) + ")\n";
        }
        if (!failed.empty()) failures += where + failed + "    got:\n" + shown_output(result.outputs[index]);
    }
    if (result.timed_out) failures += "  the game was stopped after the time limit\n";
    else if (result.status < 0) failures += "  the game was ended by signal " + std::to_string(result.signal) + "\n";
    if (failures.empty()) {
        std::printf("ok %s\n", test.name.c_str());
        return true;
    }
    std::printf("FAIL %s   (%s:%ld)\n%s", test.name.c_str(), test.file.c_str(), test.line, failures.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (tools::answer_help_or_version(argc, argv, "narv-test", usage_line, help_details))
        return status_passed;
    run::settings chosen;
    long long jobs = sysconf(_SC_NPROCESSORS_ONLN);
    std::vector<std::string> files;
    for (int index = 1; index < argc; index++) {
        std::string argument = argv[index];
        long long number = 0;
        bool option = argument == "--seed" || argument == "--columns" || argument == "--lines" ||
                      argument == "--jobs";
        if (option) {
            bool valid = index + 1 < argc;
            if (valid && argument == "--seed") {
                valid = read_number(argv[index + 1], 0, LLONG_MAX, number);
                chosen.seed = static_cast<std::uint64_t>(number);
            } else if (valid && argument == "--columns") {
                valid = read_number(argv[index + 1], 1, 100000, number);
                chosen.columns = static_cast<int>(number);
            } else if (valid && argument == "--lines") {
                valid = read_number(argv[index + 1], 1, 100000, number);
                chosen.lines = static_cast<int>(number);
            } else if (valid) {
                valid = read_number(argv[index + 1], 1, 256, jobs);
            }
            if (!valid) {
                std::fprintf(stderr, "narv-test: %s needs a number in range\n", argument.c_str());
                usage();
                return status_trouble;
            }
            index++;
        } else if (argument.size() > 1 && argument[0] == '-') {
            std::fprintf(stderr, "narv-test: unknown option %s\n", argument.c_str());
            usage();
            return status_trouble;
        } else {
            files.push_back(argument);
        }
    }
    if (files.size() < 2) {
        usage();
        return status_trouble;
    }
    if (jobs < 1) jobs = 1;

    char* resolved = realpath(files[0].c_str(), nullptr);
    int probe = resolved ? loader::open_regular_file(resolved) : -1;
    if (probe < 0) {
        std::fprintf(stderr, "narv-test: %s: cannot read the game file\n", files[0].c_str());
        std::free(resolved);
        return status_trouble;
    }
    close(probe);
    chosen.game = resolved;
    std::free(resolved);

    std::vector<walkthrough::test_case> tests;
    for (std::size_t index = 1; index < files.size(); index++) {
        std::string problem;
        if (!walkthrough::read_walkthrough(files[index], tests, problem)) {
            std::fprintf(stderr, "narv-test: %s\n", problem.c_str());
            return status_trouble;
        }
    }

    // Up to `jobs` tests play at once; reports come in the order of the tests.
    std::vector<run::running> runs(tests.size());
    std::vector<bool> done(tests.size(), false);
    std::vector<int> statuses(tests.size(), 0);
    std::map<pid_t, std::size_t> playing;
    std::size_t next = 0, reported = 0, passed = 0;
    bool trouble = false;
    while (reported < tests.size()) {
        while (next < tests.size() && static_cast<long long>(playing.size()) < jobs) {
            if (!run::start(tests[next], chosen, runs[next])) {
                std::fprintf(stderr, "narv-test: cannot start a test: %s\n", std::strerror(errno));
                trouble = true;
                done[next] = true;
                statuses[next] = -1;
            } else {
                playing[runs[next].child] = next;
            }
            next++;
        }
        while (reported < tests.size() && done[reported]) {
            if (statuses[reported] != -1 || runs[reported].child > 0) {
                run::outcome result = run::finish(tests[reported], runs[reported], statuses[reported]);
                if (report(tests[reported], result)) passed++;
            }
            reported++;
        }
        if (playing.empty()) continue;
        int status = 0;
        pid_t ended = waitpid(-1, &status, 0);
        if (ended < 0) {
            if (errno == EINTR) continue;
            break;
        }
        auto found = playing.find(ended);
        if (found == playing.end()) continue;
        done[found->second] = true;
        statuses[found->second] = status;
        playing.erase(found);
    }
    std::fflush(stdout);
    std::size_t failed = tests.size() - passed;
    std::fprintf(stderr, "narv-test: %zu test%s, %zu passed, %zu failed\n", tests.size(),
                 tests.size() == 1 ? "" : "s", passed, failed);
    if (trouble) return status_trouble;
    return failed == 0 ? status_passed : status_failed;
}
