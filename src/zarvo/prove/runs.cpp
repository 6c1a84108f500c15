// The single prover runs: AProVE, TTT2 or the cycle prover alone, and AProVE or TTT2 as
// the last stage of a combination.
#include "zarvo/prove/runs.h"

#include "zarvo/calls_param.h"
#include "zarvo/prove/answers.h"
#include "zarvo/prove/files.h"
#include "zarvo/prove/run_steps.h"

namespace zarvo::proveparam {

namespace {

using Writer = void (*)(const Timeout&);

// AProVE and TTT2 answer with the first line of their output. A last stage has no writer:
// it runs the script its combination's first stage wrote, and adds the carried time.
void runOnOutput(OUTPUTOPT opt, Duration carried, Writer writer, const std::string& script,
                 const std::string& file, const Timeout& timeout) {
    removeERRFile();
    if (writer) writer(timeout);
    const steps::WorkFiles files = steps::prepare();
    const steps::Finished run = steps::timed(steps::withArgument(script, file, files.temp));
    const Duration time = carried + run.time;
    if (std::optional<std::string> answer = steps::outputAnswer(files.temp, run.status))
        steps::recordThenReport(opt, files, run.command, *answer, time);
    else
        steps::reportThenRecord(opt, files, run.command, "CRASHED", time);
}

}  // namespace

void runAprove(OUTPUTOPT opt, const std::string& file, const Timeout& timeout) {
    runOnOutput(opt, Duration::zero(), callsparam::mkCallAprove, aprove, file, timeout);
}

void runTTT2(OUTPUTOPT opt, const std::string& file, const Timeout& timeout) {
    runOnOutput(opt, Duration::zero(), callsparam::mkCallTTT2, ttt2, file, timeout);
}

void runAproveSnd(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout) {
    runOnOutput(opt, carried, nullptr, aprove, file, timeout);
}

void runAproveThird(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout) {
    runOnOutput(opt, carried, nullptr, aprove, file, timeout);
}

void runTTT2Snd(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout) {
    runOnOutput(opt, carried, nullptr, ttt2, file, timeout);
}

void runTTT2Third(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout) {
    runOnOutput(opt, carried, nullptr, ttt2, file, timeout);
}

void runbrisel2(OUTPUTOPT opt, const std::string& file, const Timeout& timeout) {
    removeSRSFile();
    callsparam::mkCallBrisel(timeout);
    const steps::WorkFiles files = steps::prepare();
    const steps::Finished run = steps::timed(steps::withInput(brisel, file, files.temp));
    // The cycle prover answers through "srs"; its standard output only reaches the run log.
    const std::optional<std::string> result = steps::readIfPresent(kResultFile);
    if (!result) {
        steps::reportThenRecord(opt, files, run.command, "CRASHED", run.time);
        return;
    }
    const std::string answer = result->starts_with("YES") ? "YES" : checkExitcode(run.status);
    steps::recordThenReport(opt, files, run.command, answer, run.time);
}

}  // namespace zarvo::proveparam
