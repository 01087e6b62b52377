// options.h: the answer of every author's tool to -h, --help and --version.
#pragma once

#include <cstdio>
#include <cstring>

namespace tools {

// When an argument asks for help (-h, --help) or for the version (--version), write the
// answer to standard output and return true: the tool then ends with status 0 and does
// nothing else. The help is `usage` (the line a wrong command line also gets) and `details`;
// the version line is `name` and the version the build declares.
inline bool answer_help_or_version(int argc, char** argv, const char* name, const char* usage,
                                   const char* details)
{
    for (int index = 1; index < argc; index++) {
        if (std::strcmp(argv[index], "-h") == 0 || std::strcmp(argv[index], "--help") == 0) {
            std::fputs(usage, stdout);
            std::fputs(details, stdout);
            return true;
        }
        if (std::strcmp(argv[index], "--version") == 0) {
            std::printf("%s %s\n", name, NARV_VERSION);
            return true;
        }
    }
    return false;
}

}  // namespace tools
