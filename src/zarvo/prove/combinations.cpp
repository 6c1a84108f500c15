/*
 * Enters the stage table at a fixed tool value for each combination and leaves the work to
 * runStages. The two Prime entries join their row at its middle stage.
 */
#include "zarvo/prove/combinations.h"

#include "zarvo/prove/stages.h"

namespace zarvo::prove {

void runcombined(OUTPUTOPT opt, const std::string& file, const Timeout& timeout) {
    runStages(opt, COMBINED{}, file, timeout);
}

void runcombinedt(OUTPUTOPT opt, const std::string& file, const Timeout& timeout) {
    runStages(opt, COMBINEDT{}, file, timeout);
}

void runcombined3(OUTPUTOPT opt, const std::string& file, const Timeout& timeout) {
    runStages(opt, COMB3{}, file, timeout);
}

void runcombined3t(OUTPUTOPT opt, const std::string& file, const Timeout& timeout) {
    runStages(opt, COMB3T{}, file, timeout);
}

void runcombined3Prime(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout) {
    // The carried duration travels inside the tool value, separate from timeout, which is how it
    // gets through this stage to the next one.
    runStages(opt, TSND{carried}, file, timeout);
}

void runcombined3tPrime(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout) {
    runStages(opt, TSNDT{carried}, file, timeout);
}

}  // namespace zarvo::prove
