// The prove request driver: the guards and the clean-up around a request, the opening of
// the long report, and the problem read once and handed to the stage table (stages.h), or
// for IDENTITY written beside the input.
#pragma once

#include <string>
#include <vector>

#include "zarvo/encoding.h"
#include "zarvo/prove/problem.h"
#include "zarvo/prove/tool.h"
#include "zarvo/timeout.h"

namespace zarvo::prove {

/// One prove request. Before anything is removed or written it refuses (Fatal) an input
/// or an "identity" output that is a working file, a standard output or error that is one,
/// and a second run in the same directory (guards.h); from then on an interrupt ends the
/// run and what it started, and removes the working files. Then it cleans up, reads the
/// input once, prints the LONG opening, runs IDENTITY (runIdentity) or the tool's row of
/// the stage table (runStages), and cleans up again.
void run(const TOOL& tool, OUTPUTOPT opt, const std::vector<encoding::Encoding>& encs, const std::string& input,
         const Timeout& timeout);

/// IDENTITY: writes the encoded system beside the input under its derived name (nothing
/// when that is the input's own name; Fatal when it is another name of the input file),
/// then prints "OK".
void runIdentity(Problem& problem);

}  // namespace zarvo::prove
