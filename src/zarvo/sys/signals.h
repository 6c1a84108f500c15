// The signals that end a run from outside: every asynchronous signal whose default action
// ends the process and that a handler can catch, the real-time ones included. A run that
// gets one ends as an interrupt does, leaving nothing behind. SIGKILL cannot be caught; the
// faults that the program itself raises (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP,
// SIGSYS) are left to their default, since clean-up code cannot be trusted to run in a
// process that broke; SIGXFSZ is ignored for the whole run instead, so that a file size
// limit is an ordinary write error.
#pragma once

#include <csignal>

namespace zarvo::sys {

/// The ending signals that have names of their own.
inline constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGUSR1,   SIGUSR2, SIGPIPE, SIGALRM,
                                         SIGTERM, SIGSTKFLT, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR};

/// Calls f with every ending signal: those of kEndingSignals, then the real-time signals
/// from SIGRTMIN to SIGRTMAX (which the C library can only tell at run time). Safe in a
/// signal handler.
template <class F>
void forEachEndingSignal(F&& f) {
    for (int signal : kEndingSignals) f(signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) f(signal);
}

/// Every ending signal, as a set.
inline sigset_t endingSignals() {
    sigset_t set;
    sigemptyset(&set);
    forEachEndingSignal([&](int signal) { sigaddset(&set, signal); });
    return set;
}

}  // namespace zarvo::sys
