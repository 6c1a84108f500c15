/*
 * Turns each named prover run into one runStages call: the alternative built here selects the run,
 * while the output format, problem file and time limit pass through unchanged.
 */
#include "zarvo/prove/runs.h"

#include "zarvo/prove/stages.h"

namespace zarvo::prove {

void runAprove(OUTPUTOPT opt, const std::string& file, const Timeout& timeout) {
    runStages(opt, APROVE{}, file, timeout);
}

void runTTT2(OUTPUTOPT opt, const std::string& file, const Timeout& timeout) { runStages(opt, TTT2{}, file, timeout); }

void runbrisel2(OUTPUTOPT opt, const std::string& file, const Timeout& timeout) {
    runStages(opt, BRISEL{}, file, timeout);
}

// The carried time travels inside the alternative, not as a separate argument, so SND{carried} is
// how runStages learns of the time already spent.
void runAproveSnd(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout) {
    runStages(opt, SND{carried}, file, timeout);
}

void runAproveThird(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout) {
    runStages(opt, THIRD{carried}, file, timeout);
}

void runTTT2Snd(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout) {
    runStages(opt, SNDT{carried}, file, timeout);
}

void runTTT2Third(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout) {
    runStages(opt, THIRDT{carried}, file, timeout);
}

}  // namespace zarvo::prove
