// The steps that every prover run and combination stage shares: the working-file names,
// the answer read from what the prover left, and the two orders in which a run that ends
// the request records its answer and prints the report.
#pragma once

#include <optional>
#include <string>

#include "zarvo/prove/tool.h"

namespace zarvo::prove::steps {

/// The names a run needs, obtained in this order through the guarded getters.
struct WorkFiles {
    std::string temp;  // "tmp_tempfile": the run's standard output
    std::string out;  // "tmp_outfile": the answer of the run that ends the request
};

/// getTempFile, then getOutFile, then the removal of an earlier "tmp_tempfile".
WorkFiles prepare();

/// The answer of an AProVE or TTT2 run: head2 of the lines of its output file, of which
/// only the first line is read and at most its first kAnswerLimit bytes are kept; nothing
/// when the output file is gone after the run.
std::optional<std::string> outputAnswer(const std::string& temp, int status);

/// Whether the cycle prover left a result file "srs" (not a directory), and if so whether
/// its text begins with "YES"; only those three bytes are read.
std::optional<bool> resultBeginsWithYES();

/// Writes the answer to "tmp_outfile", then prints the report.
void recordThenReport(OUTPUTOPT opt, const WorkFiles& files, const std::string& command, const std::string& answer,
                      Duration time);
/// Prints the report, then writes the answer to "tmp_outfile".
void reportThenRecord(OUTPUTOPT opt, const WorkFiles& files, const std::string& command, const std::string& answer,
                      Duration time);

}  // namespace zarvo::prove::steps
