#include "zarvo/prove/driver.h"

#include <iostream>

#include "zarvo/encoder.h"
#include "zarvo/fatal.h"
#include "zarvo/prove/files.h"
#include "zarvo/prove/guards.h"
#include "zarvo/prove/stages.h"
#include "zarvo/sys/files.h"
#include "zarvo/sys/interrupt.h"

namespace zarvo::prove {

using encoder::Format;
using encoding::Encoding;

namespace {

// encodeAndWrite on the problem as it was read: the encoded system goes to the derived name
// beside the input, unless that is the input's own name, never over another name for it.
void writeBeside(Problem& problem) {
    const std::string derived = encoder::derivedFileName(problem.file(), problem.encodings(), Format::SRS);
    if (derived == problem.file()) return;
    const encoding::Chain& encoded = problem.encoded();
    if (sys::sameFile(problem.file(), derived))
        throw Fatal("output file " + derived + " is the input file " + problem.file() + ": nothing written");
    encoder::writeSystem(Format::SRS, encoded, derived);
}

}  // namespace

void run(const TOOL& tool, OUTPUTOPT opt, const std::vector<Encoding>& encs, const std::string& input,
         const Timeout& timeout) {
    refuseWorkingFiles(tool, encs, input);
    refuseWorkingStreams();
    lockWorkingDirectory();
    sys::endOnInterrupt(tmpFiles());
    cleanTmpFiles();
    const bool identity = std::holds_alternative<IDENTITY>(tool);
    Problem problem(input, encs, !identity);
    if (opt == OUTPUTOPT::LONG) printLongOpening(problem);
    if (identity)
        runIdentity(problem);
    else
        runStages(opt, tool, problem, timeout);
    cleanTmpFiles();
}

void runIdentity(Problem& problem) {
    writeBeside(problem);
    std::cout << "OK\n";
}

}  // namespace zarvo::prove
