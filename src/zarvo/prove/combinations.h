// The first stages of the four combinations and the cycle prover middle stages of the two
// three-stage ones: entries into the stage table (stages.h) under the names of prove mode's
// vocabulary. A stage either ends the request with the report or hands the problem on to
// the rest of its row, which runs from here.
#pragma once

#include <string>

#include "zarvo/prove/tool.h"
#include "zarvo/timeout.h"

namespace zarvo::prove {

/// The first stages of COMBINED, COMBINEDT, COMB3 and COMB3T; they write the combination's
/// scripts with the time limit.
void runcombined(OUTPUTOPT opt, const std::string& file, const Timeout& timeout);
void runcombinedt(OUTPUTOPT opt, const std::string& file, const Timeout& timeout);
void runcombined3(OUTPUTOPT opt, const std::string& file, const Timeout& timeout);
void runcombined3t(OUTPUTOPT opt, const std::string& file, const Timeout& timeout);

/// The cycle prover middle stages of COMB3 (TSND) and COMB3T (TSNDT); the time limit is only
/// passed on to the next stage.
void runcombined3Prime(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout);
void runcombined3tPrime(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout);

}  // namespace zarvo::prove
