// Ending a run that is interrupted (Ctrl-C, SIGTERM, SIGHUP, and every other ending signal of
// signals.h) without leaving anything of it behind: the processes it started and their
// working files; and ending what a finished command left running.
#pragma once

#include <string>
#include <vector>

namespace zarvo::sys {

/// From the call on, each ending signal (signals.h) ends the process wherever it is: every
/// process it started, and everything those started, is killed and waited for (the process
/// becomes their subreaper, so none escapes by losing its parent, and `timeout` moving a
/// prover into its own process group does not hide it); then whatever stands under the
/// names is removed as removeEntry would (failures are ignored); then the process exits
/// with status 128 + the signal number, without flushing what it had not yet written. A
/// signal that was ignored when the process started stays ignored.
void endOnInterrupt(const std::vector<std::string>& names);

/// Kills every process this one started that still lives, and everything those started
/// (its own session or process group included), and waits for each: when it returns, none
/// of them runs or is left to reap. Meant for after a command has ended, to end whatever it
/// left behind; a process that lost its parent is found only if endOnInterrupt made this
/// process the subreaper first.
void endLeftovers();

}  // namespace zarvo::sys
