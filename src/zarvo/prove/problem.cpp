#include "zarvo/prove/problem.h"

#include <unistd.h>

#include <iostream>
#include <utility>

#include "zarvo/encoder.h"
#include "zarvo/fatal.h"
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

const encoding::Chain& Problem::encoded() {
    if (!encoded_) {
        types::StringRewriteSystem system = encoder::readSystem(file_, text());
        if (forProvers_) refuseUnwritableSymbols(system);
        encoded_.emplace(encs_, std::move(system));
    }
    return *encoded_;
}

namespace {

void writeLongOpening(Problem& problem, types::TextOut& out) {
    // Read and encoded, but for the last encoding, which cannot fail, before any of it is
    // put, so a faulty input shows nothing.
    const std::string& text = problem.text();
    const encoding::Chain& encoded = problem.encoded();
    out.put("Input Problem\n=============\n");
    out.put(text);
    out.put("\nTransformed Problem\n====================\n");
    encoder::writeFormatted(Format::SRS, encoded, out);
    out.put('\n');
}

}  // namespace

std::string longOpening(Problem& problem) {
    std::string opening;
    types::TextOut out([&](std::string_view bytes) { opening += bytes; });
    writeLongOpening(problem, out);
    out.flush();
    return opening;
}

void printLongOpening(Problem& problem) {
    // Through std::cout, as the rest of the report.
    types::TextOut out(
        [](std::string_view bytes) { std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); });
    writeLongOpening(problem, out);
    out.flush();
}

std::string longOpening(const std::vector<Encoding>& encs, const std::string& input) {
    Problem problem(input, encs, false);
    return longOpening(problem);
}

namespace {

// Writes what `write` puts into a new file under the name, after whatever stood there is
// removed; every write and the close are checked. `tee` receives every byte as well.
template <class Write>
void writeWorkingFile(const std::string& name, Write write, std::string* tee = nullptr) {
    safeRemoveFile(name);
    struct Descriptor {
        int fd;
        ~Descriptor() {
            if (fd >= 0) ::close(fd);
        }
    } file{sys::createNewFile(name)};
    types::TextOut out([&](std::string_view bytes) {
        if (!sys::writeAll(file.fd, bytes)) throw Fatal(sys::describeError("cannot write", name));
        if (tee) tee->append(bytes);
    });
    write(out);
    out.flush();
    const int fd = file.fd;
    file.fd = -1;
    if (::close(fd) != 0) throw Fatal(sys::describeError("cannot write", name));
}

}  // namespace

std::string writeProblemFiles(Problem& problem, ProblemFile receives) {
    const std::string srsFile = getSRSFile();
    const bool readBack = receives == ProblemFile::ReadBack;
    const std::string srsFile1 = readBack ? getSRSFile1() : "";
    // Every fault of the input comes before the first file; the last encoding then writes
    // its rules straight into the file.
    const encoding::Chain& encoded = problem.encoded();
    std::string text;
    writeWorkingFile(
        srsFile, [&](types::TextOut& out) { encoder::writeFormatted(Format::SRS, encoded, out); },
        readBack ? &text : nullptr);
    if (!readBack) return srsFile;
    // The cycle prover of the two-stage combinations gets the problem read back and written
    // again, so it sees exactly what the plain reader makes of it. The text just written is
    // the file's content, so it is read from memory, not from the directory.
    const types::StringRewriteSystem again = encoder::readSystem(srsFile, text);
    writeWorkingFile(srsFile1, [&](types::TextOut& out) { types::writeSRS(again, out); });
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
