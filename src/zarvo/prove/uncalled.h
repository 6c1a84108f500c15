// Functions that prove mode's vocabulary names but nothing in the tool calls: they are kept
// under those names, with their tests, so that what the vocabulary speaks of is here to
// use. The tool itself runs a request through run (driver.h) and the stage table (stages.h).
#pragma once

#include <string>
#include <vector>

#include "zarvo/encoding.h"
#include "zarvo/prove/tool.h"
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

}  // namespace zarvo::prove
