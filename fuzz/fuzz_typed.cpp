// fuzz_typed.cpp: the libFuzzer harness whose input is a game file and typed lines.
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::test_one_input(fuzz::target::typed, data, size);
}
