#include "zarvo/prove/problem.h"

#include <utility>

#include "zarvo/encoder.h"
#include "zarvo/prove/files.h"
#include "zarvo/prove/guards.h"
#include "zarvo/prove/shell.h"
#include "zarvo/sys/files.h"
#include "zarvo/sys/text_io.h"
#include "zarvo/xml_problem.h"

namespace zarvo::prove {

using encoder::Format;
using encoding::Encoding;

Problem::Problem(std::string file, std::vector<Encoding> encs, bool forProvers)
    : file_(std::move(file)), encs_(std::move(encs)), forProvers_(forProvers) {}

const std::string& Problem::text() {
    if (!text_) {
        sys::InputFile input(file_);
        // An XML file too large for the XML reader is refused before it is read, as the
        // other modes refuse it.
        if (encoder::splitExtension(file_).second == ".xml") xml_problem::requireReadableSize(input.size(), file_);
        text_ = input.readAll();
    }
    return *text_;
}

const types::StringRewriteSystem& Problem::encoded() {
    if (!encoded_) {
        types::StringRewriteSystem system = encoder::readSystem(file_, text());
        if (forProvers_) refuseUnwritableSymbols(system);
        encoded_ = encoding::applyEncodings(encs_, std::move(system));
    }
    return *encoded_;
}

std::string longOpening(Problem& problem) {
    // Read and encoded whole before any of it is printed, so a faulty input shows nothing.
    const std::string& text = problem.text();
    const std::string encoded = encoder::formatSRS(Format::SRS, problem.encoded());
    return "Input Problem\n=============\n" + text + "\nTransformed Problem\n====================\n" + encoded + "\n";
}

std::string longOpening(const std::vector<Encoding>& encs, const std::string& input) {
    Problem problem(input, encs, false);
    return longOpening(problem);
}

namespace {

void writeWorkingFile(const std::string& name, const std::string& text) {
    safeRemoveFile(name);
    sys::writeNewFile(name, text);
}

}  // namespace

std::string writeProblemFiles(Problem& problem, ProblemFile receives) {
    const std::string srsFile = getSRSFile();
    const bool readBack = receives == ProblemFile::ReadBack;
    const std::string srsFile1 = readBack ? getSRSFile1() : "";
    const std::string text = encoder::formatSRS(Format::SRS, problem.encoded());
    writeWorkingFile(srsFile, text);
    if (!readBack) return srsFile;
    // The cycle prover of the two-stage combinations gets the problem read back and written
    // again, so it sees exactly what the plain reader makes of it. The text just written is
    // the file's content, so it is read from memory, not from the directory.
    writeWorkingFile(srsFile1, encoder::formatSRS(Format::SRS, encoder::readSystem(srsFile, text)));
    return srsFile1;
}

void logRun(const TOOL& tool) {
    const std::string stars(40, '*');
    const std::string banner = stars + "\n*** " + thetool(tool) + "\n" + stars + "\n";
    const std::string log = getLOGFile();
    const std::string temp = getTempFile();
    // The previous run's output; a failing cat goes unnoticed, the log is only for reading.
    if (sys::isFile(temp)) shell::appendFileToLog(temp, log);
    sys::appendNoFollow(getLOGFile(), banner);
}

}  // namespace zarvo::prove
