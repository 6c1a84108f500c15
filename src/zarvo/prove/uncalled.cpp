// Named by prove mode's vocabulary and kept with their tests; the tool calls none of them.
#include "zarvo/prove/uncalled.h"

#include "zarvo/prove/driver.h"
#include "zarvo/prove/problem.h"
#include "zarvo/prove/stages.h"

namespace zarvo::prove {

void encodeAndProve(const TOOL& tool, OUTPUTOPT opt, const std::vector<encoding::Encoding>& encs,
                    const std::string& file, const Timeout& timeout) {
    const bool identity = std::holds_alternative<IDENTITY>(tool);
    Problem problem(file, encs, !identity);
    if (identity)
        runIdentity(problem);
    else
        runStages(opt, tool, problem, timeout);
}

void runTool(OUTPUTOPT opt, const TOOL& tool, const std::string& file, const Timeout& timeout) {
    logRun(tool);
    runStagesOn(opt, tool, file, timeout);
}

void runIt(OUTPUTOPT opt, const TOOL& tool, const std::string& file, const Timeout& timeout) {
    runStagesOn(opt, tool, file, timeout);
}

void runAprove(OUTPUTOPT opt, const std::string& file, const Timeout& timeout) {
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
    runStagesOn(opt, SND{carried}, file, timeout);
}
void runTTT2Snd(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout) {
    runStagesOn(opt, SNDT{carried}, file, timeout);
}
void runcombined3Prime(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout) {
    runStagesOn(opt, TSND{carried}, file, timeout);
}
void runcombined3tPrime(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout) {
    runStagesOn(opt, TSNDT{carried}, file, timeout);
}
void runAproveThird(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout) {
    runStagesOn(opt, THIRD{carried}, file, timeout);
}
void runTTT2Third(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout) {
    runStagesOn(opt, THIRDT{carried}, file, timeout);
}

}  // namespace zarvo::prove
