// child_process.h: a piece of a unit test run in a child process, its standard output handed
// back. The interpreter's world holds one game, so each load needs a process of its own.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace unit_child {

struct child_result {
    int status;          // the child's exit status, -1 when it ended otherwise
    std::string output;  // what it wrote to standard output
};

// Run `work` in a child process with standard output going to a file; a child that returns
// from `work` exits with status 0.
template <typename Work>
child_result run_in_child(Work work)
{
    namespace fs = std::filesystem;
    fs::path output_path = fs::temp_directory_path() / ("narv_unit_child_" + std::to_string(getpid()));
    std::fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
        if (std::freopen(output_path.c_str(), "w", stdout) == nullptr) _exit(100);
        work();
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::ifstream in(output_path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    fs::remove(output_path);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

// Write `text` to a new file in the temporary directory named after `name`; returns its path.
inline std::filesystem::path write_game(const std::string& name, const std::string& text)
{
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("narv_unit_" + name + "_" + std::to_string(getpid()) + ".narv");
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

}  // namespace unit_child
