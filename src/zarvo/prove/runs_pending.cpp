// Placeholders until the prover runs land: every run ends the request clearly.
#include "zarvo/fatal.h"
#include "zarvo/prove/runs.h"

namespace zarvo::proveparam {

namespace {
// Throws before any argument is looked at, so these bodies start no prover, touch no working file
// and print no report. As [[noreturn]], it never hands control back to the calling body.
[[noreturn]] void pending() { throw Fatal("prover runs are not available yet"); }
}  // namespace

// The parameters stay unnamed because no body reads them, which also keeps unused-parameter
// warnings away.
void runAprove(OUTPUTOPT, const std::string&, const Timeout&) { pending(); }
void runTTT2(OUTPUTOPT, const std::string&, const Timeout&) { pending(); }
void runbrisel2(OUTPUTOPT, const std::string&, const Timeout&) { pending(); }
void runAproveSnd(OUTPUTOPT, Duration, const std::string&, const Timeout&) { pending(); }
void runAproveThird(OUTPUTOPT, Duration, const std::string&, const Timeout&) { pending(); }
void runTTT2Snd(OUTPUTOPT, Duration, const std::string&, const Timeout&) { pending(); }
void runTTT2Third(OUTPUTOPT, Duration, const std::string&, const Timeout&) { pending(); }
void runcombined(OUTPUTOPT, const std::string&, const Timeout&) { pending(); }
void runcombinedt(OUTPUTOPT, const std::string&, const Timeout&) { pending(); }
void runcombined3(OUTPUTOPT, const std::string&, const Timeout&) { pending(); }
void runcombined3t(OUTPUTOPT, const std::string&, const Timeout&) { pending(); }
// Unlike the four combinations above, these two also take a Duration, as the Snd and Third runs
// do; it is dropped unread.
void runcombined3Prime(OUTPUTOPT, Duration, const std::string&, const Timeout&) { pending(); }
void runcombined3tPrime(OUTPUTOPT, Duration, const std::string&, const Timeout&) { pending(); }

}  // namespace zarvo::proveparam
