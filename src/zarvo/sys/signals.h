// The signals that end a run from outside: every asynchronous signal whose default action
// ends the process and that a handler can catch. A run that gets one ends as an interrupt
// does, leaving nothing behind. SIGKILL cannot be caught; the faults that the program
// itself raises (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS) are left to
// their default, since clean-up code cannot be trusted to run in a process that broke;
// SIGXFSZ is ignored for the whole run instead, so that a file size limit is an ordinary
// write error.
#pragma once

#include <csignal>

namespace zarvo::sys {

inline constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGUSR1,   SIGUSR2, SIGPIPE, SIGALRM,
                                         SIGTERM, SIGSTKFLT, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR};

}  // namespace zarvo::sys
