#include "zarvo/sys/process.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>

#include "zarvo/fatal.h"

extern char** environ;

namespace zarvo::sys {

int runShell(const std::string& line) {
    // The child writes to the same standard output: what we printed must come first.
    std::cout.flush();
    std::fflush(stdout);

    const char* argv[] = {"sh", "-c", line.c_str(), nullptr};
    pid_t pid;
    int err = ::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ);
    if (err != 0) throw Fatal(std::string("cannot start /bin/sh: ") + std::strerror(err));

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) throw Fatal(std::string("cannot wait for /bin/sh: ") + std::strerror(errno));
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 1;
}

}  // namespace zarvo::sys
