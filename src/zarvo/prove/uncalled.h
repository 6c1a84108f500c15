// Functions that prove mode's vocabulary names but nothing in the tool calls: they are kept
// under those names, with their tests, so that what the vocabulary speaks of is here to
// use. The tool itself runs a request through run (driver.h) and the stage table (stages.h).
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "zarvo/encoding.h"
#include "zarvo/prove/tool.h"
#include "zarvo/text_model.h"
#include "zarvo/timeout.h"

namespace zarvo::prove {

// The request's way through its stages under the vocabulary's names, each one line into the
// stage table: a function given a problem file runs the stage of its alternative on that
// file as it stands, then the rest of the row as the tool runs it (runStagesOn). A carried
// time is added to the stage's run time; a later stage does not use the time limit, which
// the first stage's writer wrote into the scripts.

/// IDENTITY as run does it; every other tool: the stage's problem files from the file with
/// the encodings, its banner and the rest of the row (runStages).
void encodeAndProve(const TOOL& tool, OUTPUTOPT opt, const std::vector<encoding::Encoding>& encs,
                    const std::string& file, const Timeout& timeout);
void runTool(OUTPUTOPT opt, const TOOL& tool, const std::string& file, const Timeout& timeout);  // logRun, runIt
void runIt(OUTPUTOPT opt, const TOOL& tool, const std::string& file, const Timeout& timeout);  // Fatal for IDENTITY
void runAprove(OUTPUTOPT opt, const std::string& file, const Timeout& timeout);  // APROVE
void runTTT2(OUTPUTOPT opt, const std::string& file, const Timeout& timeout);  // TTT2
void runbrisel2(OUTPUTOPT opt, const std::string& file, const Timeout& timeout);  // BRISEL; starts brisel
void runcombined(OUTPUTOPT opt, const std::string& file, const Timeout& timeout);  // COMBINED
void runcombinedt(OUTPUTOPT opt, const std::string& file, const Timeout& timeout);  // COMBINEDT
void runcombined3(OUTPUTOPT opt, const std::string& file, const Timeout& timeout);  // COMB3
void runcombined3t(OUTPUTOPT opt, const std::string& file, const Timeout& timeout);  // COMB3T
void runAproveSnd(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout);  // SND
void runTTT2Snd(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout);  // SNDT
void runcombined3Prime(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout);  // TSND
void runcombined3tPrime(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout);  // TSNDT
void runAproveThird(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout);  // THIRD
void runTTT2Third(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout);  // THIRDT

// Answers.

/// The cycle prover's own verdict on its output: checkExitcode for an empty text; "YES"
/// when the last line holds "termination has been proved" or the text holds "Terminating
/// due to match bound"; checkExitcode otherwise.
std::string checkBrisel(const std::string& output, int status);

/// The lines checkBrisel reads: the text cut at line feeds into lines without them; a final
/// line feed ends the last line and starts no new one, so "" has no lines and "\n" one
/// empty line.
std::vector<std::string> splitLines(const std::string& text);

/// "CRASH" for no lines, else the last line without carriage returns and line feeds.
std::string mlast(const std::vector<std::string>& lines);

// Reports.

/// The opening and closing lines that manipulate puts around a file's text.
inline const std::string hdr = "<html><body><xmp>";
inline const std::string ft = "</xmp></body></html>";

/// Rewrites the file as hdr, a line feed, its text, ft and a line feed, by way of the
/// scratch file ".tmphtml" in the current directory. Fatal when the file cannot be read
/// (nothing written) or replaced (".tmphtml" keeps the new text).
void manipulate(const std::string& file);

// Files and problems.

/// The sequence without the suffix when the suffix ends it, else unchanged.
template <class Seq>
Seq dropSuffix(const Seq& suffix, const Seq& list) {
    if (suffix.size() > list.size()) return list;
    auto cut = list.end() - static_cast<std::ptrdiff_t>(suffix.size());
    if (!std::equal(suffix.begin(), suffix.end(), cut)) return list;
    return Seq(list.begin(), cut);
}

/// Reads the text with the plain-text reader, applies the transformation and returns the
/// plain SRS text form. Fatal on a fault in the text.
std::string parseEncodeAndShowSRS(encoding::Transformation transformation, const std::string& text);
/// The same, returning the term form with the single variable X.
std::string parseEncodeAndShowTRS(encoding::Transformation transformation, const std::string& text);

/// The rules of an XML problem file as pairs of symbol-name lists. Fatal as the XML reader is.
std::vector<text_model::Rule> getXML(const std::string& file);

}  // namespace zarvo::prove
