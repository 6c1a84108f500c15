// Ending a run that is interrupted (Ctrl-C, SIGTERM, SIGHUP) without leaving anything of it
// behind: the processes it started and their working files.
#pragma once

#include <string>
#include <vector>

namespace zarvo::sys {

/// From the call on, SIGINT, SIGTERM and SIGHUP end the process wherever it is: every
/// process it started, and everything those started, is killed and waited for (the process
/// becomes their subreaper, so none escapes by losing its parent, and `timeout` moving a
/// prover into its own process group does not hide it); then whatever stands under the
/// names is removed as removeEntry would (failures are ignored); then the process exits
/// with status 128 + the signal number, without flushing what it had not yet written. A
/// signal that was ignored when the process started stays ignored.
void endOnInterrupt(const std::vector<std::string>& names);

}  // namespace zarvo::sys
