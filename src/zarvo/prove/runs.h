// The prover runs and combination stages that runIt dispatches to. Each runs one call
// script on the problem file and either prints the request's one report or hands the
// remaining problem to encodeAndProve with the next stage alternative.
#pragma once

#include <string>

#include "zarvo/prove/tool.h"
#include "zarvo/timeout.h"

namespace zarvo::proveparam {

/// AProVE, TTT2 or the cycle prover alone on the problem file, under the time limit.
void runAprove(OUTPUTOPT opt, const std::string& file, const Timeout& timeout);
void runTTT2(OUTPUTOPT opt, const std::string& file, const Timeout& timeout);
void runbrisel2(OUTPUTOPT opt, const std::string& file, const Timeout& timeout);

/// The last stage of a combination on the scripts its first stage wrote; the reported time
/// is the carried time plus the run time. The time limit is accepted and not used.
void runAproveSnd(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout);
void runAproveThird(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout);
void runTTT2Snd(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout);
void runTTT2Third(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout);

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

}  // namespace zarvo::proveparam
