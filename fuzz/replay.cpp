// replay.cpp: runs saved fuzz inputs through a harness without libFuzzer, as a test.
//
//     narv_fuzz_replay TARGET PATH...
//
// Each PATH is an input file or a folder of them (names starting with "." are passed over).
// Every input runs through the same per-input code as the libFuzzer harness of TARGET. The
// driver names each finding and exits 1 if there was one, 2 on a usage error, 0 otherwise.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "harness.h"

namespace {

namespace fs = std::filesystem;

// The input files a PATH names, in name order. Returns false when PATH does not exist.
bool collect_inputs(const fs::path& path, std::vector<fs::path>& inputs)
{
    std::error_code error;
    if (fs::is_regular_file(path, error)) {
        inputs.push_back(path);
        return true;
    }
    if (!fs::is_directory(path, error)) return false;
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(path, error))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with("."))
            found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    inputs.insert(inputs.end(), found.begin(), found.end());
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    fuzz::target kind;
    if (argc < 3 || !fuzz::target_named(argv[1], kind)) {
        std::fprintf(stderr, "usage: narv_fuzz_replay game|typed|save PATH...\n");
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int index = 2; index < argc; index++) {
        if (!collect_inputs(argv[index], inputs)) {
            std::fprintf(stderr, "narv_fuzz_replay: no such file or folder: %s\n", argv[index]);
            return 2;
        }
    }

    int findings = 0;
    int loops = 0;
    for (const fs::path& input : inputs) {
        std::ifstream in(input, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        fuzz::outcome judged =
            fuzz::run_input(kind, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        if (judged.kind == fuzz::verdict::finding) {
            findings++;
            std::fprintf(stderr, "FINDING %s: the program %s\n", input.c_str(), judged.description.c_str());
        } else if (judged.kind == fuzz::verdict::game_loops) {
            loops++;
            std::fprintf(stderr, "note %s: %s\n", input.c_str(), judged.description.c_str());
        } else if (judged.kind == fuzz::verdict::interrupted) {
            std::fprintf(stderr, "narv_fuzz_replay: interrupted at %s\n", input.c_str());
            return 1;
        }
    }
    std::fprintf(stderr, "narv_fuzz_replay %s: %zu inputs, %d findings, %d looping games\n", argv[1],
                 inputs.size(), findings, loops);
    return findings == 0 ? 0 : 1;
}
