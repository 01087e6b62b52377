// fuzz_save.cpp: the libFuzzer harness whose input is a save file restored into a fixed game.
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::test_one_input(fuzz::target::save, data, size);
}
