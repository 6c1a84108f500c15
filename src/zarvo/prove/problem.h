// The problem a prover run starts from, read once, and how it reaches the problem files and
// the run log before each stage runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zarvo/encoding.h"
#include "zarvo/prove/tool.h"
#include "zarvo/types.h"

namespace zarvo::prove {

/// A problem file and the encodings to apply to it, read on first use and never again: the
/// request's input with the command line's encodings (so a pipe or FIFO works, and every
/// later use sees the same text), or a hand-over file between two stages with the fixed
/// list. With `forProvers` its symbols must survive the plain text form (guards.h).
class Problem {
public:
    Problem(std::string file, std::vector<encoding::Encoding> encs, bool forProvers);

    const std::string& file() const { return file_; }
    const std::vector<encoding::Encoding>& encodings() const { return encs_; }
    /// The whole file as read. Fatal when it cannot be read.
    const std::string& text();
    /// The system the text describes, checked and made ready for its last encoding, which
    /// writes the encoded problem wherever it goes and is never held. Fatal on a fault of
    /// the text or of an encoding, and on a symbol the provers could not be handed.
    const encoding::Chain& encoded();

private:
    std::string file_;
    std::vector<encoding::Encoding> encs_;
    bool forProvers_;
    std::optional<std::string> text_;
    std::optional<encoding::Chain> encoded_;
};

/// "Input Problem", the input as read, "Transformed Problem", the plain SRS form: the
/// opening of the LONG report. Fatal on a faulty input, with nothing returned.
std::string longOpening(Problem& problem);
/// The same printed on standard output; Fatal on a faulty input before anything is printed.
void printLongOpening(Problem& problem);
/// The same for a file read here.
std::string longOpening(const std::vector<encoding::Encoding>& encs, const std::string& input);

/// The problem file a stage's prover receives (a column of the stage table, stages.h).
enum class ProblemFile {
    Written,  // "tmp_srsfile.srs" as written
    ReadBack,  // "tmp_srsfile1.srs": what the plain reader makes of that text, written again
};

/// Writes the encoded problem to "tmp_srsfile.srs" (and, for ReadBack, what the plain reader
/// makes of that text through NONE to "tmp_srsfile1.srs"), each as a new file after
/// whatever stood under its name is removed, and returns the name of the file the prover
/// receives. Both writability checks run before the problem is read or anything is written.
std::string writeProblemFiles(Problem& problem, ProblemFile receives);

/// Appends the previous run's "tmp_tempfile" (when present, by "cat") and the three-line
/// banner of the tool to the run log "tmp_log".
void logRun(const TOOL& tool);

}  // namespace zarvo::prove
