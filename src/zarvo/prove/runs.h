// The single prover runs, and AProVE or TTT2 as the last stage of a combination: entries
// into the stage table (stages.h) under the names prove mode's vocabulary gives them. Each
// runs one call script on the problem file and prints the request's one report.
#pragma once

#include <string>

#include "zarvo/prove/tool.h"
#include "zarvo/timeout.h"

namespace zarvo::prove {

/// AProVE or TTT2 alone on the problem file, under the time limit; they write their call
/// script (and TTT2 its strategy file) first.
void runAprove(OUTPUTOPT opt, const std::string& file, const Timeout& timeout);
void runTTT2(OUTPUTOPT opt, const std::string& file, const Timeout& timeout);
/// The cycle prover alone (it runs "brisel", not "brisel2"); it answers through "srs".
void runbrisel2(OUTPUTOPT opt, const std::string& file, const Timeout& timeout);

/// The last stage of a combination on the scripts its first stage wrote; the reported time
/// is the carried time plus the run time. The time limit is accepted and not used. The
/// "Third" runs do exactly what the "Snd" runs do; only the alternative differs.
void runAproveSnd(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout);
void runAproveThird(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout);
void runTTT2Snd(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout);
void runTTT2Third(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout);

}  // namespace zarvo::prove
