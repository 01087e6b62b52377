// measure.cpp: runs the benchmark's commands in turn, round after round, and reports the
// processor time, wall time and peak memory the kernel accounts to each finished run.
//
//   narv_bench_measure ROUNDS COMMAND_FILE
//
// Each line of COMMAND_FILE is NAME, a tab, REPEATS, a tab, the file for standard input, a tab,
// and the program with its arguments separated by blanks. Standard output and standard error
// go to /dev/null. Every round runs every command REPEATS times in a row, in file order, so a
// drift of the machine's speed touches all of them alike; a command too short to time on its
// own is repeated. It prints one line per command and round: NAME ROUND CPU_US WALL_US
// MAXRSS_KB STATUS, with CPU_US the user and system time together and the times summed over
// the repeats (MAXRSS_KB the largest, STATUS the last).
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct command {
    std::string name;
    int repeats;
    std::string input;
    std::vector<std::string> argv;
};

std::vector<command> read_commands(const char* path)
{
    std::vector<command> commands;
    std::FILE* file = std::fopen(path, "r");
    if (file == nullptr) {
        std::perror(path);
        std::exit(1);
    }
    char buffer[8192];
    while (std::fgets(buffer, sizeof buffer, file) != nullptr) {
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (int field = 0; field < 3; field++) {
            std::size_t tab = line.find('\t', start);
            if (tab == std::string::npos) break;
            fields.push_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        if (fields.size() < 3) continue;
        command c{fields[0], std::atoi(fields[1].c_str()), fields[2], {}};
        if (c.repeats < 1) c.repeats = 1;
        std::istringstream words(line.substr(start));
        for (std::string w; words >> w;) c.argv.push_back(w);
        if (!c.argv.empty()) commands.push_back(c);
    }
    std::fclose(file);
    return commands;
}

long microseconds(const timeval& t)
{
    return static_cast<long>(t.tv_sec) * 1000000L + static_cast<long>(t.tv_usec);
}

struct figures {
    long cpu = 0;
    long wall = 0;
    long maxrss = 0;
    int status = 0;
};

// Run one command to its end and add its figures to `total`.
void run_once(const command& c, figures& total)
{
    timespec started{}, ended{};
    clock_gettime(CLOCK_MONOTONIC, &started);
    pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (child == 0) {
        int input = open(c.input.c_str(), O_RDONLY);
        int null = open("/dev/null", O_WRONLY);
        if (input < 0 || null < 0) _exit(126);
        dup2(input, 0);
        dup2(null, 1);
        dup2(null, 2);
        std::vector<char*> argv;
        for (const std::string& a : c.argv) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    clock_gettime(CLOCK_MONOTONIC, &ended);
    long wall = (ended.tv_sec - started.tv_sec) * 1000000L + (ended.tv_nsec - started.tv_nsec) / 1000;
    long cpu = microseconds(usage.ru_utime) + microseconds(usage.ru_stime);
    total.cpu += cpu;
    total.wall += wall;
    if (usage.ru_maxrss > total.maxrss) total.maxrss = usage.ru_maxrss;
    total.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void run(const command& c, int round)
{
    figures total;
    for (int repeat = 0; repeat < c.repeats; repeat++) run_once(c, total);
    std::printf("%s %d %ld %ld %ld %d\n", c.name.c_str(), round, total.cpu, total.wall, total.maxrss,
                total.status);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: narv_bench_measure ROUNDS COMMAND_FILE\n");
        return 2;
    }
    int rounds = std::atoi(argv[1]);
    std::vector<command> commands = read_commands(argv[2]);
    for (int round = 0; round <= rounds; round++)  // round 0 warms the caches and is not counted
        for (const command& c : commands) run(c, round);
    return 0;
}
