// The first stages of the four combinations and the cycle prover middle stages of the two
// three-stage ones. A stage either ends the request with the report or copies the problem
// for the next stage and re-enters encodeAndProve with the next stage alternative, which
// carries the prover time spent so far. The last stages are the later-stage runs of runs.cpp.
#include "zarvo/calls_param.h"
#include "zarvo/encoding.h"
#include "zarvo/prove/driver.h"
#include "zarvo/prove/files.h"
#include "zarvo/prove/run_steps.h"
#include "zarvo/prove/runs.h"
#include "zarvo/sys/process.h"

namespace zarvo::proveparam {

namespace {

using encoding::Encoding;
using Writer = void (*)(const Timeout&);
using NextStage = TOOL (*)(Duration carried);
using HandOverFile = std::string (*)();

// The cycle prover as a stage: "srs" beginning with "YES" ends the request. Anything else,
// whatever the exit status, hands on what remains ("srs"), or when the cycle prover left
// nothing, the problem it was given; the next stage gets it split-encoded.
void cycleStage(OUTPUTOPT opt, Duration carried, Writer writer, const std::string& file, const Timeout& timeout,
                HandOverFile handOverFile, NextStage next) {
    removeERRFile();
    removeSRSFile();
    if (writer) writer(timeout);
    const steps::WorkFiles files = steps::prepare();
    const steps::Finished run = steps::timed(steps::withInput(brisel, file, files.temp));
    const Duration time = carried + run.time;
    const std::optional<std::string> result = steps::readIfPresent(kResultFile);
    if (result && result->starts_with("YES")) {
        steps::reportThenRecord(opt, files, run.command, "YES", time);
        return;
    }
    const std::string handOver = handOverFile();
    // A failing copy goes unnoticed here; reading the hand-over file then fails clearly.
    sys::runShell(result ? "cp " + kResultFile + " " + handOver : "cp " + file + " " + handOver);
    encodeAndProve(next(time), opt, {Encoding::SPLIT}, handOver, timeout);
}

// The nontermination check that opens COMB3 and COMB3T: only an answer beginning with "NO"
// (or a crash) ends the request; "YES", "TIMEOUT" and "MAYBE" go on to the cycle prover
// with the same problem.
void precheckStage(OUTPUTOPT opt, Writer writer, const std::string& script, const std::string& file,
                   const Timeout& timeout, NextStage next) {
    removeERRFile();
    removeSRSFile();
    writer(timeout);
    const steps::WorkFiles files = steps::prepare();
    const steps::Finished run = steps::timed(steps::withArgument(script, file, files.temp));
    const std::optional<std::string> answer = steps::outputAnswer(files.temp, run.status);
    if (!answer) {
        steps::reportThenRecord(opt, files, run.command, "CRASHED", run.time);
        return;
    }
    if (answer->starts_with("NO")) {
        steps::recordThenReport(opt, files, run.command, *answer, run.time);
        return;
    }
    const std::string handOver = getSRSFile1();
    sys::runShell("cp " + file + " " + handOver);
    encodeAndProve(next(run.time), opt, {Encoding::NONE}, handOver, timeout);
}

}  // namespace

void runcombined(OUTPUTOPT opt, const std::string& file, const Timeout& timeout) {
    cycleStage(opt, Duration::zero(), callsparam::mkCallCombined, file, timeout, getSRSFile2,
               [](Duration d) -> TOOL { return SND{d}; });
}

void runcombinedt(OUTPUTOPT opt, const std::string& file, const Timeout& timeout) {
    cycleStage(opt, Duration::zero(), callsparam::mkCallCombinedt, file, timeout, getSRSFile2,
               [](Duration d) -> TOOL { return SNDT{d}; });
}

void runcombined3(OUTPUTOPT opt, const std::string& file, const Timeout& timeout) {
    precheckStage(opt, callsparam::mkCallCombined3, aproveA, file, timeout,
                  [](Duration d) -> TOOL { return TSND{d}; });
}

void runcombined3t(OUTPUTOPT opt, const std::string& file, const Timeout& timeout) {
    precheckStage(opt, callsparam::mkCallCombined3t, ttt2A, file, timeout,
                  [](Duration d) -> TOOL { return TSNDT{d}; });
}

void runcombined3Prime(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout) {
    cycleStage(opt, carried, nullptr, file, timeout, getSRSFile2, [](Duration d) -> TOOL { return THIRD{d}; });
}

void runcombined3tPrime(OUTPUTOPT opt, Duration carried, const std::string& file, const Timeout& timeout) {
    cycleStage(opt, carried, nullptr, file, timeout, getSRSFile3, [](Duration d) -> TOOL { return THIRDT{d}; });
}

}  // namespace zarvo::proveparam
