/*
 * Starts /bin/sh on a command line and blocks until it ends. Both forms of runShell go through
 * spawnAndWait, which flushes pending output, spawns, waits and turns the wait status into one
 * number; the form with a descriptor adds a file action that puts it in place of the child's
 * standard output.
 */
#include "zarvo/sys/process.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "zarvo/fatal.h"

extern char** environ;

namespace zarvo::sys {

namespace {

int spawnAndWait(const std::string& line, const posix_spawn_file_actions_t* actions) {
    // The child writes to the same standard output: what we printed must come first.
    std::cout.flush();
    std::fflush(stdout);

    const char* argv[] = {"sh", "-c", line.c_str(), nullptr};
    pid_t pid;
    int err = ::posix_spawn(&pid, "/bin/sh", actions, nullptr, const_cast<char* const*>(argv), environ);
    // posix_spawn returns its error number instead of setting errno.
    if (err != 0) throw Fatal(std::string("cannot start /bin/sh: ") + std::strerror(err));

    int status = 0;
    // A signal handler may interrupt the wait; it is taken up again so that the child is still
    // reaped.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) throw Fatal(std::string("cannot wait for /bin/sh: ") + std::strerror(errno));
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A shell killed by signal 9 gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 1;
}

}  // namespace

int runShell(const std::string& line) { return spawnAndWait(line, nullptr); }

int runShell(const std::string& line, int stdoutFd) {
    posix_spawn_file_actions_t actions;
    if (int err = ::posix_spawn_file_actions_init(&actions); err != 0)
        throw Fatal(std::string("cannot start /bin/sh: ") + std::strerror(err));
    int err = stdoutFd == STDOUT_FILENO ? 0 : ::posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    if (err != 0) {
        ::posix_spawn_file_actions_destroy(&actions);
        throw Fatal(std::string("cannot start /bin/sh: ") + std::strerror(err));
    }
    // spawnAndWait may throw Fatal, and the actions must be destroyed then too.
    try {
        int status = spawnAndWait(line, &actions);
        ::posix_spawn_file_actions_destroy(&actions);
        return status;
    } catch (...) {
        ::posix_spawn_file_actions_destroy(&actions);
        throw;
    }
}

}  // namespace zarvo::sys
