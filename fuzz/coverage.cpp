// coverage.cpp: where libFuzzer's coverage counters of this program lie.
//
// The instrumented code keeps one 8-bit counter per edge in the section __sancov_cntrs;
// the linker marks its bounds with __start___sancov_cntrs and __stop___sancov_cntrs. This
// file must be compiled without coverage instrumentation: in a module that is instrumented,
// naming these symbols keeps clang 14 from registering the counters with libFuzzer at all.
#include "harness.h"

#ifdef NARV_FUZZ_ENGINE
extern "C" {
extern std::uint8_t __start___sancov_cntrs[];
extern std::uint8_t __stop___sancov_cntrs[];
}

std::span<std::uint8_t> fuzz::coverage_counters()
{
    return {__start___sancov_cntrs, __stop___sancov_cntrs};
}
#else
std::span<std::uint8_t> fuzz::coverage_counters()
{
    return {};
}
#endif
