// Named by prove mode's vocabulary and kept with their tests; the tool calls none of them.
#include "zarvo/prove/uncalled.h"

#include "zarvo/encoder.h"
#include "zarvo/parser.h"
#include "zarvo/prove/answers.h"
#include "zarvo/prove/driver.h"
#include "zarvo/prove/problem.h"
#include "zarvo/prove/stages.h"
#include "zarvo/sys/files.h"

namespace zarvo::prove {

void encodeAndProve(const TOOL& tool, OUTPUTOPT opt, const std::vector<encoding::Encoding>& encs,
                    const std::string& file, const Timeout& timeout) {
    // Kept in one flag because it decides both the problem's third argument and the branch below,
    // so a problem built for IDENTITY never goes to runStages.
    const bool identity = std::holds_alternative<IDENTITY>(tool);
    Problem problem(file, encs, !identity);
    if (identity)
        runIdentity(problem);
    else
        runStages(opt, tool, problem, timeout);
}

void runTool(OUTPUTOPT opt, const TOOL& tool, const std::string& file, const Timeout& timeout) {
    // Comes first, so if logging throws, no stage starts.
    logRun(tool);
    runStagesOn(opt, tool, file, timeout);
}

void runIt(OUTPUTOPT opt, const TOOL& tool, const std::string& file, const Timeout& timeout) {
    runStagesOn(opt, tool, file, timeout);
}

void runAprove(OUTPUTOPT opt, const std::string& file, const Timeout& timeout) {
    // APROVE carries no time, so by carriedOf the total starts from zero; the same holds for the
    // five wrappers that follow.
    runStagesOn(opt, APROVE{}, file, timeout);
}
void runTTT2(OUTPUTOPT opt, const std::string& file, const Timeout& timeout) {
    runStagesOn(opt, TTT2{}, file, timeout);
}
void runbrisel2(OUTPUTOPT opt, const std::string& file, const Timeout& timeout) {
    runStagesOn(opt, BRISEL{}, file, timeout);
}
void runcombined(OUTPUTOPT opt, const std::string& file, const Timeout& timeout) {
    runStagesOn(opt, COMBINED{}, file, timeout);
}
void runcombinedt(OUTPUTOPT opt, const std::string& file, const Timeout& timeout) {
    runStagesOn(opt, COMBINEDT{}, file, timeout);
}
void runcombined3(OUTPUTOPT opt, const std::string& file, const Timeout& timeout) {
    runStagesOn(opt, COMB3{}, file, timeout);
}
void runcombined3t(OUTPUTOPT opt, const std::string& file, const Timeout& timeout) {
    runStagesOn(opt, COMB3T{}, file, timeout);
}
void runAproveSnd(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout) {
    // The carried time counts picoseconds: two seconds are 2,000,000,000,000 ticks, and a stage
    // that then runs three seconds brings the total to five. Coarser chrono units convert
    // implicitly and exactly.
    runStagesOn(opt, SND{carried}, file, timeout);
}
void runTTT2Snd(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout) {
    runStagesOn(opt, SNDT{carried}, file, timeout);
}
void runcombined3Prime(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout) {
    // TSND and TSNDT both stand for the cycle prover as stage 2; the choice decides the row that
    // follows, with AProVE as stage 3 here and TTT2 for TSNDT.
    runStagesOn(opt, TSND{carried}, file, timeout);
}
void runcombined3tPrime(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout) {
    runStagesOn(opt, TSNDT{carried}, file, timeout);
}
void runAproveThird(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout) {
    // The caller passes the sum of stages 1 and 2, not stage 2's time alone.
    runStagesOn(opt, THIRD{carried}, file, timeout);
}
void runTTT2Third(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout) {
    runStagesOn(opt, THIRDT{carried}, file, timeout);
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // An unterminated last line ends at the text's end; start then becomes size + 1 and the
        // loop stops. For "a\n\nb" the cuts are 0-1, 2-2 and 3-4, giving "a", "" and "b".
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string checkBrisel(const std::string& output, int status) {
    // Also guards lines.back() below: a text that isn't empty yields at least one line.
    if (output.empty()) return checkExitcode(status);
    const std::vector<std::string> lines = splitLines(output);
    // One final line feed does no harm, but a blank line after the phrase becomes the last line
    // and hides it.
    const bool provedAtEnd = lines.back().find("termination has been proved") != std::string::npos;
    if (provedAtEnd || output.find("Terminating due to match bound") != std::string::npos) return "YES";
    return checkExitcode(status);
}

std::string mlast(const std::vector<std::string>& lines) {
    // back() on an empty vector is undefined, so this test must come first.
    if (lines.empty()) return "CRASH";
    std::string last = lines.back();
    // splitLines leaves carriage returns in place, so "YES\r" becomes "YES" here; they are dropped
    // anywhere in the line, not just at its end.
    std::erase_if(last, [](char c) { return c == '\r' || c == '\n'; });
    return last;
}

void manipulate(const std::string& file) {
    // The file name comes from the caller, so it never enters a command line: the text is
    // read and the scratch file written here, and the scratch file then takes the file's
    // place as "mv" would. When that fails, the scratch file stays with the whole new text.
    const std::string scratch = ".tmphtml";
    // The whole text is in memory before anything is written. ft follows it directly, so it shares
    // the last line when the text has no final line feed.
    const std::string text = hdr + "\n" + sys::readFile(file) + ft + "\n";
    sys::writeFile(scratch, text);
    sys::moveFile(scratch, file);
}

std::string parseEncodeAndShowSRS(encoding::Transformation transformation, const std::string& text) {
    // Parsing runs first, so a fault in the text throws before the transformation is called.
    return encoder::formatSRS(encoder::Format::SRS, transformation(parser::parseSRS(text)));
}

std::string parseEncodeAndShowTRS(encoding::Transformation transformation, const std::string& text) {
    // The input is still read by parseSRS; only the output format differs.
    return encoder::formatSRS(encoder::Format::TRS, transformation(parser::parseSRS(text)));
}

// The encoder qualifier is needed: a bare getXML would name this function and recurse.
std::vector<text_model::Rule> getXML(const std::string& file) { return encoder::getXML(file); }

}  // namespace zarvo::prove
