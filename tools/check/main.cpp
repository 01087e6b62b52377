// main.cpp: narv-check, which finds the mistakes of game files before anyone plays them.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "check/analyses.h"
#include "check/diagnostics.h"
#include "common/options.h"
#include "loader/game_file.h"

namespace {

constexpr int status_clean = 0;
constexpr int status_errors = 1;
constexpr int status_trouble = 2;             // a file that cannot be read, or bad usage

constexpr char usage_line[] =
    "usage: narv-check [--strict] [--brief | --format=full|brief|json] GAMEFILE...\n";

// The rest of the answer to -h and --help.
constexpr char help_details[] =
    "Reads each NARV game file as narv does and reports its mistakes: each with its place,\n"
    "its code, the source line marked under the words concerned, the other places involved\n"
    "and the corrected line where there is one.\n"
    "\n"
    "  --strict              count warnings as errors for the exit status\n"
    "  --brief               one line for each finding (the same as --format=brief)\n"
    "  --format=FORM         full (the default), brief, or json (one object a line)\n"
    "  -h, --help            show this help and exit\n"
    "  --version             show the version and exit\n"
    "\n"
    "A comment \"; narv-check: allow CODE\" on or above a line silences CODE there.\n"
    "Exit status: 0 no errors, 1 a file has errors, 2 a file unreadable or bad usage.\n";

check::output_form form = check::output_form::full;

void usage()
{
    std::fputs(usage_line, stderr);
}

// The form named by `--format=NAME`; false for an unknown name.
bool set_form(const char* name)
{
    if (std::strcmp(name, "full") == 0) form = check::output_form::full;
    else if (std::strcmp(name, "brief") == 0) form = check::output_form::brief;
    else if (std::strcmp(name, "json") == 0) form = check::output_form::json;
    else return false;
    return true;
}

// Check one game file and write its findings; returns the counts. The interpreter's world
// holds one game, so each file is checked in a process of its own (see check_file).
check::totals check_open_file(const char* name)
{
    check::analyse_game();
    return check::write_findings(name, form);
}

// Check `name` in a child process, which hands its counts back through a pipe. Returns
// false when the file cannot be read or the check did not finish.
bool check_file(const char* name, check::totals& sum)
{
    int channel[2];
    if (pipe(channel) != 0) return false;
    std::fflush(stdout);
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        close(channel[0]);
        check::totals counted;
        bool readable = loader::open_game_file(name);
        if (readable) counted = check_open_file(name);
        std::fflush(stdout);
        int sent[3] = {readable ? 1 : 0, counted.errors, counted.warnings};
        ssize_t written = write(channel[1], sent, sizeof sent);
        _exit(written == static_cast<ssize_t>(sizeof sent) ? 0 : 1);
    }
    close(channel[1]);
    int received[3] = {0, 0, 0};
    ssize_t got = read(channel[0], received, sizeof received);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (got != static_cast<ssize_t>(sizeof received) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "narv-check: %s: the check did not finish\n", name);
        return false;
    }
    if (received[0] == 0) {
        std::fprintf(stderr, "narv-check: %s: cannot read the file (not a readable regular file)\n", name);
        return false;
    }
    sum.errors += received[1];
    sum.warnings += received[2];
    return true;
}

std::string plural(int count, const char* word)
{
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

}  // namespace

int main(int argc, char** argv)
{
    if (tools::answer_help_or_version(argc, argv, "narv-check", usage_line, help_details))
        return status_clean;
    bool strict = false;
    std::vector<const char*> files;
    for (int index = 1; index < argc; index++) {
        if (std::strcmp(argv[index], "--strict") == 0) {
            strict = true;
        } else if (std::strcmp(argv[index], "--brief") == 0) {
            form = check::output_form::brief;
        } else if (std::strncmp(argv[index], "--format=", 9) == 0 && set_form(argv[index] + 9)) {
            continue;
        } else if (argv[index][0] == '-' && argv[index][1] != '\0') {
            std::fprintf(stderr, "narv-check: unknown option %s\n", argv[index]);
            usage();
            return status_trouble;
        } else {
            files.push_back(argv[index]);
        }
    }
    if (files.empty()) {
        usage();
        return status_trouble;
    }

    check::totals sum;
    bool trouble = false;
    for (const char* file : files)
        if (!check_file(file, sum)) trouble = true;
    std::fprintf(stderr, "narv-check: %s, %s in %s%s\n", plural(sum.errors, "error").c_str(),
                 plural(sum.warnings, "warning").c_str(), plural(static_cast<int>(files.size()), "file").c_str(),
                 strict && sum.warnings > 0 ? " (--strict: warnings count as errors)" : "");
    if (trouble) return status_trouble;
    if (sum.errors > 0 || (strict && sum.warnings > 0)) return status_errors;
    return status_clean;
}
