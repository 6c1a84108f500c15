// Prover runs and combinations as data: each tool is one row of stages in order, and one
// loop walks a row from the stage a TOOL alternative names. Adding a combination is one
// row here (and its scripts and writer); nothing else needs to know its order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zarvo/encoding.h"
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
    /// The nontermination check opening COMB3 and COMB3T: as FirstLine, but only an answer
    /// whose first word is exactly NO (verdictOf) or a crash ends the request; every other
    /// hands on the same problem.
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
    std::optional<HandOver> handOver;  // none for a stage that always ends the request
};

/// One row: a single prover or a combination, its stages in the order they run.
using Row = std::vector<Stage>;

/// Every row; each TOOL alternative but IDENTITY runs exactly one stage of one row.
const std::vector<Row>& rows();

/// The row and the stage index that the alternative runs; Fatal for IDENTITY.
std::pair<const Row*, std::size_t> stageOf(const TOOL& tool);

/// Runs the alternative's stage on the problem file with the carried time it holds, and
/// every later stage its row hands on to: before each later stage the hand-over file is
/// encoded into "tmp_srsfile.srs" and the run log gets the stage's banner, as
/// encodeAndProve and runTool do for the first. The stage that ends the request prints
/// its one report.
void runStages(OUTPUTOPT opt, const TOOL& tool, const std::string& file, const Timeout& timeout);

}  // namespace zarvo::prove
