// The prove request driver: the clean-up around a request, the opening of the long report,
// the problem files, the run log and the dispatch to the prover runs. The later stages of a
// combination re-enter encodeAndProve with a stage alternative and a fixed encoding list.
#pragma once

#include <string>
#include <vector>

#include "zarvo/encoding.h"
#include "zarvo/prove/tool.h"
#include "zarvo/timeout.h"

namespace zarvo::proveparam {

/// One prove request. Refuses (Fatal, before anything is removed or written) an input that is
/// one of the working files in the current directory, and for "identity" a derived output
/// that would be one; then cleans up, prints the LONG opening, proves, and cleans up again.
void run(const TOOL& tool, OUTPUTOPT opt, const std::vector<encoding::Encoding>& encs, const std::string& input,
         const Timeout& timeout);

/// The input and the encoded system as the LONG report opens: "Input Problem", the input as
/// read, "Transformed Problem", the plain SRS form. Fatal on a faulty input; nothing printed.
std::string longOpening(const std::vector<encoding::Encoding>& encs, const std::string& input);

/// IDENTITY: writes the encoded system beside the input under its derived name and prints
/// "OK". Every other tool: writes the problem files and starts the run with runTool.
void encodeAndProve(const TOOL& tool, OUTPUTOPT opt, const std::vector<encoding::Encoding>& encs,
                    const std::string& file, const Timeout& timeout);

/// Writes the encoded file to "tmp_srsfile.srs" (and, for COMBINED and COMBINEDT, its copy
/// through NONE to "tmp_srsfile1.srs") and returns the name the first run receives. Both
/// writability checks run before anything is written.
std::string writeProblemFiles(const TOOL& tool, const std::vector<encoding::Encoding>& encs,
                              const std::string& file);

/// logRun, then runIt.
void runTool(OUTPUTOPT opt, const TOOL& tool, const std::string& file, const Timeout& timeout);

/// Appends the previous run's "tmp_tempfile" (when present, by "cat") and the three-line
/// banner of the tool to the run log "tmp_log".
void logRun(const TOOL& tool);

/// Dispatches on the tool to its single prover run or combination stage. Fatal for IDENTITY.
void runIt(OUTPUTOPT opt, const TOOL& tool, const std::string& file, const Timeout& timeout);

}  // namespace zarvo::proveparam
