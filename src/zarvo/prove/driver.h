// The prove request driver: the guards and the clean-up around a request, the opening of
// the long report, the problem files, the run log and the dispatch into the stage table.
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
/// input once, prints the LONG opening, proves, and cleans up again.
void run(const TOOL& tool, OUTPUTOPT opt, const std::vector<encoding::Encoding>& encs, const std::string& input,
         const Timeout& timeout);

/// IDENTITY: writes the encoded system beside the input under its derived name and prints
/// "OK". Every other tool: writes the problem files and starts the run with runTool.
void encodeAndProve(const TOOL& tool, OUTPUTOPT opt, const std::vector<encoding::Encoding>& encs,
                    const std::string& file, const Timeout& timeout);
/// The same for a problem that may have been read already.
void encodeAndProve(const TOOL& tool, OUTPUTOPT opt, Problem& problem, const Timeout& timeout);

/// logRun, then runIt.
void runTool(OUTPUTOPT opt, const TOOL& tool, const std::string& file, const Timeout& timeout);

/// Runs the tool's stage of its row in the stage table, and the rest of the row as far as
/// the stages hand on. Fatal for IDENTITY.
void runIt(OUTPUTOPT opt, const TOOL& tool, const std::string& file, const Timeout& timeout);

}  // namespace zarvo::prove
