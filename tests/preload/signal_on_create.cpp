// Loaded into the tool by the tests (LD_PRELOAD) in place of the C library's open: right
// after the tool creates a file whose name holds the text of ZARVO_SIGNAL_ON_CREATE, the
// process sends itself the signal numbered ZARVO_SIGNAL_NUMBER (SIGTERM when unset). That
// is the one moment at which a signal guard set up only once the file exists would be
// missing; a signal sent from outside could only hit it by chance.
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

extern "C" int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    const int fd = static_cast<int>(::syscall(SYS_openat, AT_FDCWD, path, flags, mode));
    const char* marker = std::getenv("ZARVO_SIGNAL_ON_CREATE");
    if (fd >= 0 && (flags & O_CREAT) && marker && *marker && std::strstr(path, marker)) {
        const int error = errno;
        const char* number = std::getenv("ZARVO_SIGNAL_NUMBER");
        ::kill(::getpid(), number ? std::atoi(number) : SIGTERM);
        errno = error;
    }
    return fd;
}
