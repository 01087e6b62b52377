// fuzz_game.cpp: the libFuzzer harness whose input is a game file alone.
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::test_one_input(fuzz::target::game, data, size);
}
