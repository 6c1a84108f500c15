// The steps that every prover run and combination stage shares: the working-file names,
// the timed command line, the answer from the output file, and the two orders in which a
// run that ends the request records its answer and prints the report.
#pragma once

#include <optional>
#include <string>

#include "zarvo/prove/tool.h"

namespace zarvo::proveparam::steps {

/// The names a run needs, obtained in this order through the guarded getters.
struct WorkFiles {
    std::string temp;  // "tmp_tempfile": the run's standard output
    std::string out;   // "tmp_outfile": the answer of the run that ends the request
};

/// getTempFile, then getOutFile, then the removal of an earlier "tmp_tempfile".
WorkFiles prepare();

/// A command line that has ended: the text as started, its exit status and its run time.
struct Finished {
    std::string command;
    int status;
    Duration time;
};

/// Runs the command line through the shell between two readings of the monotonic clock.
Finished timed(const std::string& command);

/// "<script> <file> > <temp>": AProVE and TTT2 get the problem file as argument.
std::string withArgument(const std::string& script, const std::string& file, const std::string& temp);
/// "<script> < <file> > <temp>": the cycle prover reads the problem on standard input.
std::string withInput(const std::string& script, const std::string& file, const std::string& temp);

/// The text of the file when a file (not a directory) stands under the name, else nothing.
std::optional<std::string> readIfPresent(const std::string& path);

/// The answer of an AProVE or TTT2 run: head2 of the lines of its output file; nothing when
/// the output file is gone after the run.
std::optional<std::string> outputAnswer(const std::string& temp, int status);

/// Writes the answer to "tmp_outfile", then prints the report.
void recordThenReport(OUTPUTOPT opt, const WorkFiles& files, const std::string& command,
                      const std::string& answer, Duration time);
/// Prints the report, then writes the answer to "tmp_outfile".
void reportThenRecord(OUTPUTOPT opt, const WorkFiles& files, const std::string& command,
                      const std::string& answer, Duration time);

}  // namespace zarvo::proveparam::steps
