// main.cpp: narv-test, which plays a game against walkthrough files and checks what each
// typed line makes it print.
#include <fnmatch.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/options.h"
#include "loader/game_file.h"
#include "test/coverage.h"
#include "test/report.h"
#include "test/run.h"
#include "test/walkthrough.h"

namespace {

constexpr int status_passed = 0;
constexpr int status_failed = 1;
constexpr int status_trouble = 2;             // unreadable files or bad usage

constexpr char usage_line[] =
    "usage: narv-test GAMEFILE WALKTHROUGH... [--test NAME]... [--list] [--verbose]\n"
    "                 [-x|--stop] [--allow-errors] [--coverage] [--coverage-html DIR]\n"
    "                 [--seed N] [--columns N] [--lines N] [--jobs N] [--timeout S]\n";

// The rest of the answer to -h and --help.
constexpr char help_details[] =
    "Plays GAMEFILE once for each test of the walkthroughs and checks what each typed\n"
    "line prints.\n"
    "\n"
    "  --test NAME          run only the tests of that name (wildcards * ? [...]; repeatable)\n"
    "  --list               list the tests as FILE:LINE: NAME and run none\n"
    "  --verbose            print the whole transcript of every test\n"
    "  -x, --stop           stop at the first test that fails\n"
    "  --allow-errors       error messages of the interpreter do not fail a test\n"
    "  --coverage           after the tests, list the functions and body lines none reached\n"
    "  --coverage-html DIR  the same, and write the game's text with every line marked\n"
    "  --seed N             seed the random generator with N (1 by default)\n"
    "  --columns N          the screen width (79 by default, at least 30)\n"
    "  --lines N            the screen depth, for tests of the pager (at least 10)\n"
    "  --jobs N             run at most N tests at once (by default one per processor)\n"
    "  --timeout S          stop a test after S seconds (60 by default)\n"
    "  -h, --help           show this help and exit\n"
    "  --version            show the version and exit\n"
    "\n"
    "Exit status: 0 every test passed, 1 a test failed, 2 a file cannot be read, the\n"
    "walkthrough file has a mistake, no test has a name given to --test, or bad usage.\n";

void usage()
{
    // This goes to standard error because standard output carries the test reports.
    std::fputs(usage_line, stderr);
}

// The number in `text` from `low` to `high`; false when it is none.
bool read_number(const char* text, long long low, long long high, long long& number)
{
    // strtoll sets errno on overflow but does not clear it on success, hence the reset before the
    // call. An empty text leaves end == text, and "12x" leaves end at the "x", so both are
    // refused. `number` is written even when the result is false, so callers must test the result
    // first.
    char* end = nullptr;
    errno = 0;
    number = std::strtoll(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && number >= low && number <= high;
}

// What the command line asks for.
struct command_line {
    run::settings play;
    report::options shown;
    // sysconf can return -1 when the count is unknown; read_arguments raises anything below 1 to
    // 1, since play_tests could start nothing with a limit of zero.
    long long jobs = sysconf(_SC_NPROCESSORS_ONLN);
    std::vector<std::string> files;           // the game file, then the walkthroughs
    std::vector<std::string> selected;        // --test patterns; none for every test
    bool list = false;
    bool stop = false;
    bool coverage = false;
    // Left empty unless --coverage-html is given; write_report takes an empty directory to mean
    // that no page is wanted.
    std::string coverage_directory;
};

// The numeric options: name, least and greatest value, and where the value goes.
struct numeric_option {
    const char* name;
    long long low, high;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*store)(command_line&, long long);
};

// read_number applies these ranges before store runs, so the narrowing casts lose nothing: 100000
// fits an int, 86400 fits an unsigned, and a seed is not negative. A new numeric option needs just
// a row here, besides the usage and help texts.
const numeric_option numeric_options[] = {
    {"--seed", 0, LLONG_MAX, [](command_line& c, long long n) { c.play.seed = static_cast<std::uint64_t>(n); }},
    {"--columns", 1, 100000, [](command_line& c, long long n) { c.play.columns = static_cast<int>(n); }},
    {"--lines", 1, 100000, [](command_line& c, long long n) { c.play.lines = static_cast<int>(n); }},
    {"--jobs", 1, 256, [](command_line& c, long long n) { c.jobs = n; }},
    {"--timeout", 1, 86400, [](command_line& c, long long n) { c.play.timeout = static_cast<unsigned>(n); }},
};

// Read the arguments into `chosen`; returns -1 to go on, else the status to end with.
int read_arguments(int argc, char** argv, command_line& chosen)
{
    for (int index = 1; index < argc; index++) {
        std::string argument = argv[index];
        const numeric_option* numeric = nullptr;
        for (const numeric_option& option : numeric_options)
            if (argument == option.name) numeric = &option;
        bool takes_text = argument == "--test" || argument == "--coverage-html";
        // This check covers every argv[++index] below, so none of them can step past the last
        // argument. The next argument is taken as the value whatever it looks like: "--test
        // --list" looks for a test named "--list" and lists nothing.
        if ((numeric || takes_text) && index + 1 >= argc) {
            std::fprintf(stderr, "narv-test: %s needs a value\n", argument.c_str());
            usage();
            return status_trouble;
        }
        long long number = 0;
        if (numeric) {
            if (!read_number(argv[++index], numeric->low, numeric->high, number)) {
                std::fprintf(stderr, "narv-test: %s needs a number in range\n", argument.c_str());
                usage();
                return status_trouble;
            }
            // The value is stored at once, so when an option is repeated the last one wins,
            // whereas each --test adds a pattern.
            numeric->store(chosen, number);
        } else if (argument == "--test") {
            chosen.selected.push_back(argv[++index]);
        } else if (argument == "--coverage-html") {
            // Asking for the page turns coverage on as well, so --coverage need not be given too.
            chosen.coverage = true;
            chosen.coverage_directory = argv[++index];
        } else if (argument == "--coverage") {
            chosen.coverage = true;
        } else if (argument == "--list") {
            chosen.list = true;
        } else if (argument == "--verbose") {
            chosen.shown.verbose = true;
        } else if (argument == "-x" || argument == "--stop") {
            chosen.stop = true;
        } else if (argument == "--allow-errors") {
            chosen.shown.allow_errors = true;
        } else if (argument.size() > 1 && argument[0] == '-') {
            // Only arguments longer than one character are refused here, so a lone "-" is kept as
            // a file name. Options and files may be mixed in any order; only the order among the
            // files counts.
            std::fprintf(stderr, "narv-test: unknown option %s\n", argument.c_str());
            usage();
            return status_trouble;
        } else {
            chosen.files.push_back(argument);
        }
    }
    // The first file is the game, so at least one more is needed as a walkthrough.
    if (chosen.files.size() < 2) {
        usage();
        return status_trouble;
    }
    if (chosen.jobs < 1) chosen.jobs = 1;
    return -1;
}

// Keep only the tests that some --test pattern names; false, with a message, when a
// pattern names none.
bool select_tests(std::vector<walkthrough::test_case>& tests, const std::vector<std::string>& patterns)
{
    // No pattern means every test, so the list is left as it is.
    if (patterns.empty()) return true;
    // Flags are set first and the tests gathered afterwards, so a test named by two patterns is
    // kept once and the tests stay in their original order, whatever the order of the patterns.
    std::vector<bool> keep(tests.size(), false);
    for (const std::string& pattern : patterns) {
        bool any = false;
        for (std::size_t index = 0; index < tests.size(); index++) {
            // fnmatch returns 0 for a match and compares the whole name: "door*" selects "door
            // opens" but not "the door".
            if (fnmatch(pattern.c_str(), tests[index].name.c_str(), 0) != 0) continue;
            keep[index] = true;
            any = true;
        }
        // Every pattern must select something, even when others did, so a mistyped name does not
        // go unnoticed. `tests` has not been changed at this point.
        if (!any) {
            std::fprintf(stderr, "narv-test: no test is named %s\n", pattern.c_str());
            return false;
        }
    }
    std::vector<walkthrough::test_case> kept;
    for (std::size_t index = 0; index < tests.size(); index++)
        if (keep[index]) kept.push_back(tests[index]);
    tests = std::move(kept);
    return true;
}

// The results of playing the tests.
struct tally {
    // The three counts add up to the number of tests. `trouble` is set when a test could not be
    // started, and main then ends with status_trouble whatever the counts say.
    std::size_t passed = 0, failed = 0, not_run = 0;
    bool trouble = false;
};

// Play the tests, up to `jobs` at once, and print their reports in the order of the tests.
// With `stop`, the first failure ends the run: the tests still playing are stopped.
tally play_tests(const std::vector<walkthrough::test_case>& tests, const command_line& chosen)
{
    tally counted;
    // runs, done and statuses are parallel to `tests`, by index, and `playing` leads from a
    // child's process id back to that index. `next` is the first test not yet started and
    // `reported` the first not yet dealt with, so reported never exceeds next.
    std::vector<run::running> runs(tests.size());
    std::vector<bool> done(tests.size(), false);
    std::vector<int> statuses(tests.size(), 0);
    std::map<pid_t, std::size_t> playing;
    std::size_t next = 0, reported = 0;
    bool stopping = false;
    while (reported < tests.size() && !stopping) {
        // Fill the free places first; after each child that ends, the loop comes back here and
        // starts another.
        while (next < tests.size() && static_cast<long long>(playing.size()) < chosen.jobs) {
            if (!run::start(tests[next], chosen.play, runs[next])) {
                std::fprintf(stderr, "narv-test: cannot start a test: %s\n", std::strerror(errno));
                counted.trouble = true;
                // A test that could not start is marked done with status -1, or the reporting loop
                // below would wait for it and hold back all the tests after it.
                done[next] = true;
                statuses[next] = -1;
            } else {
                playing[runs[next].child] = next;
            }
            next++;
        }
        // Children end in any order, but reports are printed in the order of the tests. If tests 1
        // and 2 end before test 0, both wait; once test 0 ends, this loop prints all three in one
        // pass.
        while (reported < tests.size() && done[reported] && !stopping) {
            // A status of -1 without a child means the test never started: it is passed over
            // without a report and ends up in not_run.
            if (statuses[reported] != -1 || runs[reported].child > 0) {
                run::outcome result = run::finish(tests[reported], runs[reported], statuses[reported]);
                bool passed = false;
                std::fputs(report::test_report(tests[reported], result, chosen.play.seed, chosen.shown, passed).c_str(), stdout);
                if (passed) counted.passed++;
                else counted.failed++;
                stopping = chosen.stop && !passed;
            }
            reported++;
        }
        // With no child left, waitpid would fail, so go back to start more tests or to end the
        // loop.
        if (playing.empty() || stopping) continue;
        int status = 0;
        // Waiting for any child lets a free place be filled as soon as one test ends, however long
        // the others take. A wait interrupted by a signal is simply tried again.
        pid_t ended = waitpid(-1, &status, 0);
        if (ended < 0) {
            if (errno == EINTR) continue;
            break;
        }
        auto found = playing.find(ended);
        // A child that is not one of the tests' own is ignored.
        if (found == playing.end()) continue;
        done[found->second] = true;
        statuses[found->second] = status;
        playing.erase(found);
    }
    // Stopped: end the tests still playing and clear up after them.
    for (const auto& [child, index] : playing) {
        // SIGKILL cannot be caught or ignored, so the wait that follows does not depend on the
        // child's cooperation. The wait comes before finish because it supplies the status and
        // removes the ended process. The outcome is dropped: a test stopped this way counts
        // neither as passed nor as failed.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        run::finish(tests[index], runs[index], status);
    }
    // Tests that ended but stood behind the failure in the order have not been through finish yet.
    // If test 2 ended before test 1 failed under --stop, done[2] is set while reported stops at 2,
    // so it is finished here without a report. Those still in `playing` were finished just above.
    for (std::size_t index = reported; index < tests.size(); index++)
        if (done[index] && runs[index].child > 0 && !playing.count(runs[index].child))
            run::finish(tests[index], runs[index], statuses[index]);
    // Taken as the remainder, this covers tests never started, stopped while playing, or ended but
    // not reported.
    counted.not_run = tests.size() - counted.passed - counted.failed;
    return counted;
}

}  // namespace

int main(int argc, char** argv)
{
    // Help and version are answered before the arguments are checked, so they need no game or
    // walkthrough.
    if (tools::answer_help_or_version(argc, argv, "narv-test", usage_line, help_details))
        return status_passed;
    command_line chosen;
    int status = read_arguments(argc, argv, chosen);
    if (status >= 0) return status;

    const std::string& game = chosen.files[0];
    // realpath allocates the path it returns, so each way out from here must free it; freeing null
    // does no harm. `game` keeps the name as typed, for the messages and the coverage report.
    char* resolved = realpath(game.c_str(), nullptr);
    int probe = resolved ? loader::open_regular_file(resolved) : -1;
    struct stat about {};
    // The file is opened here only to find out early that it can be read and to get its size. When
    // the open failed, fstat is not called.
    if (probe < 0 || fstat(probe, &about) != 0) {
        std::fprintf(stderr, "narv-test: %s: cannot read the game file\n", game.c_str());
        std::free(resolved);
        if (probe >= 0) close(probe);
        return status_trouble;
    }
    close(probe);
    chosen.play.game = resolved;
    std::free(resolved);

    std::vector<walkthrough::test_case> tests;
    for (std::size_t index = 1; index < chosen.files.size(); index++) {
        std::string problem;
        // The first walkthrough that cannot be read ends the program before any test is played.
        if (!walkthrough::read_walkthrough(chosen.files[index], tests, problem)) {
            std::fprintf(stderr, "narv-test: %s\n", problem.c_str());
            return status_trouble;
        }
    }
    // The selection comes before the listing, so --list together with --test shows just the tests
    // that would run.
    if (!select_tests(tests, chosen.selected)) return status_trouble;
    if (chosen.list) {
        for (const walkthrough::test_case& test : tests) std::printf("%s:%ld: %s\n", test.file.c_str(), test.line, test.name.c_str());
        return status_passed;
    }
    if (chosen.coverage) {
        // The region must exist before play_tests forks the children, since they inherit the
        // mapping. Its size comes from the fstat above, as the marks are indexed by position in
        // the game file.
        chosen.play.game_size = static_cast<long>(about.st_size);
        chosen.play.reached = coverage::shared_marks(chosen.play.game_size);
        if (chosen.play.reached == nullptr) {
            std::fprintf(stderr, "narv-test: no memory for the coverage: %s\n", std::strerror(errno));
            return status_trouble;
        }
    }

    tally counted = play_tests(tests, chosen);
    // Standard output is buffered when it goes to a file or pipe, so without this flush the
    // summary on standard error could appear ahead of the reports.
    std::fflush(stdout);
    std::string summary = "narv-test: " + std::to_string(tests.size()) + (tests.size() == 1 ? " test, " : " tests, ") +
                          std::to_string(counted.passed) + " passed, " + std::to_string(counted.failed) + " failed";
    if (counted.not_run > 0) summary += ", " + std::to_string(counted.not_run) + " not run (stopped at the first failure)";
    std::fprintf(stderr, "%s\n", summary.c_str());
    if (chosen.coverage) {
        std::string problem;
        // The resolved path is used to open the game and the typed one to name it in the report. A
        // report that cannot be written ends with status_trouble even when every test passed.
        if (!coverage::write_report(chosen.play.game, game, chosen.play.reached, chosen.coverage_directory, problem)) {
            std::fprintf(stderr, "narv-test: %s\n", problem.c_str());
            return status_trouble;
        }
        std::fflush(stdout);
    }
    // Trouble is tested first, so it outranks failed tests: the status is 2 even when some also
    // failed.
    if (counted.trouble) return status_trouble;
    return counted.failed == 0 ? status_passed : status_failed;
}
