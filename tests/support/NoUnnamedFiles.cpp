// Loaded into a program with LD_PRELOAD: a file system without unnamed files, as the system
// tells it. Every open with O_TMPFILE fails with EOPNOTSUPP; every other open is the system's.

#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdarg>

namespace {

using OpenAt = int (*)(int, const char*, int, ...);

int OpenUnlessUnnamed(const char* name, int directory, const char* path, int flags, va_list rest) {
    if ((flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const auto system = reinterpret_cast<OpenAt>(::dlsym(RTLD_NEXT, name));
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(rest, mode_t) : 0;
    return system(directory, path, flags, mode);
}

}  // namespace

extern "C" int openat(int directory, const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int descriptor = OpenUnlessUnnamed("openat", directory, path, flags, rest);
    va_end(rest);
    return descriptor;
}

extern "C" int openat64(int directory, const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int descriptor = OpenUnlessUnnamed("openat64", directory, path, flags, rest);
    va_end(rest);
    return descriptor;
}
