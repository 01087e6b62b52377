// fail_allocation.cpp: loaded ahead of the C library by early_allocation_failure.sh, it makes
// the malloc call numbered NARV_FAIL_ALLOCATION (counted from 1) fail, as memory running out
// would, and lets every other call through.
#include <dlfcn.h>

#include <cerrno>
#include <cstdlib>

extern "C" void* malloc(std::size_t size) noexcept
{
    using malloc_type = void* (*)(std::size_t);
    static malloc_type real_malloc = nullptr;
    static long calls = 0;
    if (real_malloc == nullptr) real_malloc = reinterpret_cast<malloc_type>(dlsym(RTLD_NEXT, "malloc"));
    const char* failing = std::getenv("NARV_FAIL_ALLOCATION");
    if (failing != nullptr && ++calls == std::atol(failing)) {
        errno = ENOMEM;
        return nullptr;
    }
    return real_malloc(size);
}
