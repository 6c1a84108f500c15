// Prover runs and combinations as data: each tool is one row of stages in order, and one
// loop walks a row from the stage a TOOL alternative names. Before each stage, the first
// included, the loop writes its problem files and its run-log banner; the stage then runs
// its prover and either ends the request with the report or hands the problem on.
//
// A new combination touches, besides its row in rows():
// - tool.h: a TOOL alternative for each stage, in the variant; those of the later stages
//   carry the time so far in a member `carried`;
// - tool.cpp: the words that select the first stage (readTool) and every stage's run-log
//   banner (thetool; the compiler asks for it once the alternatives exist);
// - calls_param/calls_param.h: the writer of the row's scripts, named in its first stage,
//   with a builder for each script and share it writes;
// - a script or file that no row wrote before: its name in calls_param/names.h, and in
//   names.h its "./" form (a script) and its place in the clean-up (tmpFiles) or, if it
//   stays, among the reserved names (reservedFiles), which the refusals check; a new
//   hand-over file also needs a getter in files.h;
// - the words' lines in the help screen (cli/help.cpp, with its golden file), README.md's
//   usage and docs/prove-mode.md.
// Which prover each stage runs, in what order, how it is judged, which problem file it
// receives and what it hands on are the row's; no other code needs to know them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zarvo/encoding.h"
#include "zarvo/prove/problem.h"
#include "zarvo/prove/tool.h"
#include "zarvo/timeout.h"

namespace zarvo::prove {

/// How a stage's prover is run and what it leaves is judged.
enum class Judge {
    /// AProVE or TTT2 alone or as the last stage: "err.out" recreated; the problem file as
    /// argument; the answer is the first output line (or TIMEOUT, MAYBE; CRASHED without an
    /// output file) and ends the request.
    FirstLine,
    /// The cycle prover alone: "srs" removed; the problem on standard input; "srs" beginning
    /// with YES gives YES, another "srs" the exit status's answer, no "srs" CRASHED.
    ResultFile,
    /// The cycle prover inside a combination: "err.out" recreated and "srs" removed; "srs"
    /// beginning with YES ends the request with YES, anything else hands on what remains
    /// ("srs", or the stage's own problem when there is none), whatever the exit status.
    CycleStage,
    /// The nontermination check opening COMB3 and COMB3T: "err.out" recreated and, unlike
    /// FirstLine, "srs" removed too; the problem file as argument and the answer read as
    /// FirstLine reads it, but only an answer whose first word is exactly NO (verdictOf) or
    /// a crash ends the request; every other hands on the same problem.
    Precheck,
};

/// Where a stage that does not end the request puts the problem for the next stage, and
/// the one encoding applied to it before that stage runs.
struct HandOver {
    std::string (*file)();  // the guarded getter of the hand-over file
    encoding::Encoding encoding;
};

struct Stage {
    TOOL (*tool)(Duration carried);  // the TOOL alternative that runs this stage
    Judge judge;
    const std::string* script;  // the call script, as started ("./call_...sh")
    void (*writer)(const Timeout&);  // writes every script of the row; first stages only
    ProblemFile receives;  // the problem file the prover gets
    std::optional<HandOver> handOver;  // none for a stage that always ends the request
};

/// One row: a single prover or a combination, its stages in the order they run.
using Row = std::vector<Stage>;

/// Every row; each TOOL alternative but IDENTITY runs exactly one stage of one row.
const std::vector<Row>& rows();

/// The row and the stage index that the alternative runs; Fatal for IDENTITY.
std::pair<const Row*, std::size_t> stageOf(const TOOL& tool);

/// Runs the request from the alternative's stage, with the carried time it holds: the
/// stage's problem files are written from the problem and the run log gets its banner, then
/// the stage runs; every later stage its row hands on to gets the hand-over file with the
/// handing stage's one encoding, its problem files and its banner in the same way. The
/// stage that ends the request prints its one report. Fatal for IDENTITY before anything
/// is written.
void runStages(OUTPUTOPT opt, const TOOL& tool, Problem& problem, const Timeout& timeout);

/// The same from a stage whose problem file is in place already: the alternative's stage
/// runs on the file as it stands, with no problem file written and no banner, and the rest
/// of the row follows as in runStages. Only the entries of uncalled.h start here.
void runStagesOn(OUTPUTOPT opt, const TOOL& tool, const std::string& file, const Timeout& timeout);

}  // namespace zarvo::prove
