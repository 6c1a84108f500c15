#include "zarvo/prove/driver.h"

#include <iostream>

#include "zarvo/encoder.h"
#include "zarvo/fatal.h"
#include "zarvo/prove/files.h"
#include "zarvo/prove/runs.h"
#include "zarvo/sys/files.h"
#include "zarvo/sys/process.h"

namespace zarvo::proveparam {

using encoder::Format;
using encoding::Encoding;

namespace {

std::string lastComponent(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The clean-up at the start of the request would delete such an input before it is read,
// and the provers would overwrite it; an "identity" output under a working-file name would
// be deleted by the closing clean-up after "OK". So both are refused before anything happens.
void refuseWorkingFiles(const TOOL& tool, const std::vector<Encoding>& encs, const std::string& input) {
    const std::string where = "one of prove mode's working files in the current directory";
    if (std::optional<std::string> clash = workingFileOf(input)) {
        const std::string what = *clash == lastComponent(input) ? where : "the same file as " + *clash + ", " + where;
        throw Fatal("input file " + input + " is " + what + "; copy it under another name");
    }
    if (!std::holds_alternative<IDENTITY>(tool)) return;
    const std::string derived = encoder::derivedFileName(input, encs, Format::SRS);
    if (derived != input && workingFileOf(derived))
        throw Fatal("output file " + derived + " would be " + where +
                    " and removed at the end; copy the input under another name");
}

}  // namespace

void run(const TOOL& tool, OUTPUTOPT opt, const std::vector<Encoding>& encs, const std::string& input,
         const Timeout& timeout) {
    refuseWorkingFiles(tool, encs, input);
    cleanTmpFiles();
    if (opt == OUTPUTOPT::LONG) std::cout << longOpening(encs, input);
    encodeAndProve(tool, opt, encs, input, timeout);
    cleanTmpFiles();
}

std::string longOpening(const std::vector<Encoding>& encs, const std::string& input) {
    // Read and encoded whole before any of it is printed, so a faulty input shows nothing.
    const std::string text = sys::readFile(input);
    const std::string encoded = encoder::formatSRS(Format::SRS, encoder::encodeFile(encs, input));
    return "Input Problem\n=============\n" + text + "\nTransformed Problem\n====================\n" + encoded +
           "\n";
}

void encodeAndProve(const TOOL& tool, OUTPUTOPT opt, const std::vector<Encoding>& encs, const std::string& file,
                    const Timeout& timeout) {
    if (std::holds_alternative<IDENTITY>(tool)) {
        encoder::encodeAndWrite(encs, Format::SRS, file);
        std::cout << "OK\n";
        return;
    }
    const std::string problem = writeProblemFiles(tool, encs, file);
    runTool(opt, tool, problem, timeout);
}

std::string writeProblemFiles(const TOOL& tool, const std::vector<Encoding>& encs, const std::string& file) {
    const std::string srsFile = getSRSFile();
    if (!std::holds_alternative<COMBINED>(tool) && !std::holds_alternative<COMBINEDT>(tool)) {
        encoder::encodeAndWriteOutfile(encs, Format::SRS, file, srsFile);
        return srsFile;
    }
    // The cycle prover of the two-stage combinations gets the problem read back and written
    // again, so it sees exactly what the plain reader makes of it.
    const std::string srsFile1 = getSRSFile1();
    encoder::encodeAndWriteOutfile(encs, Format::SRS, file, srsFile);
    encoder::encodeAndWriteOutfile({Encoding::NONE}, Format::SRS, srsFile, srsFile1);
    return srsFile1;
}

void runTool(OUTPUTOPT opt, const TOOL& tool, const std::string& file, const Timeout& timeout) {
    logRun(tool);
    runIt(opt, tool, file, timeout);
}

void logRun(const TOOL& tool) {
    const std::string stars(40, '*');
    const std::string banner = stars + "\n*** " + thetool(tool) + "\n" + stars + "\n";
    const std::string log = getLOGFile();
    const std::string temp = getTempFile();
    // The previous run's output; a failing cat goes unnoticed, the log is only for reading.
    if (sys::isFile(temp)) sys::runShell("cat " + temp + " >> " + log);
    sys::appendFile(getLOGFile(), banner);
}

void runIt(OUTPUTOPT opt, const TOOL& tool, const std::string& file, const Timeout& timeout) {
    std::visit(overloaded{
                   [&](const APROVE&) { runAprove(opt, file, timeout); },
                   [&](const BRISEL&) { runbrisel2(opt, file, timeout); },
                   [&](const COMBINED&) { runcombined(opt, file, timeout); },
                   [&](const SND& s) { runAproveSnd(opt, s.carried, file, timeout); },
                   [&](const SNDT& s) { runTTT2Snd(opt, s.carried, file, timeout); },
                   [&](const THIRDT& s) { runTTT2Third(opt, s.carried, file, timeout); },
                   [&](const TSNDT& s) { runcombined3tPrime(opt, s.carried, file, timeout); },
                   [&](const THIRD& s) { runAproveThird(opt, s.carried, file, timeout); },
                   [&](const IDENTITY&) { throw Fatal("internal error: the tool identity starts no prover run"); },
                   [&](const COMB3&) { runcombined3(opt, file, timeout); },
                   [&](const TSND& s) { runcombined3Prime(opt, s.carried, file, timeout); },
                   [&](const TTT2&) { runTTT2(opt, file, timeout); },
                   [&](const COMBINEDT&) { runcombinedt(opt, file, timeout); },
                   [&](const COMB3T&) { runcombined3t(opt, file, timeout); },
               },
               tool);
}

}  // namespace zarvo::proveparam
