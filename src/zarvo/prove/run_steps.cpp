#include "zarvo/prove/run_steps.h"

#include <type_traits>

#include "zarvo/prove/answers.h"
#include "zarvo/prove/files.h"
#include "zarvo/prove/report.h"
#include "zarvo/sys/clock.h"
#include "zarvo/sys/files.h"

namespace zarvo::prove::steps {

static_assert(std::is_same_v<Duration, sys::Picoseconds>, "run times and carried times must add exactly");

namespace {

void record(const WorkFiles& files, const std::string& answer) {
    safeRemoveFile(files.out);
    sys::writeNewFile(files.out, answer);
}

}  // namespace

WorkFiles prepare() {
    WorkFiles files;
    files.temp = getTempFile();
    files.out = getOutFile();
    removeOUTFile(files.temp);
    return files;
}

std::optional<std::string> outputAnswer(const std::string& temp, int status) {
    // The output file exists before the prover starts, so a missing one means the prover
    // (or something it started) removed it: a crash, not a silent prover. A runaway
    // prover's output is never held: only its first line is read, and only its first
    // kAnswerLimit bytes are kept.
    std::optional<sys::Prefix> first = sys::readPrefix(temp, kAnswerLimit, true);
    if (!first) return std::nullopt;
    if (first->empty) return head2({}, status);
    return head2({first->text}, status);
}

std::optional<bool> resultBeginsWithYES() {
    std::optional<sys::Prefix> start = sys::readPrefix(kResultFile, 3, false);
    if (!start) return std::nullopt;
    return start->text == "YES";
}

void recordThenReport(OUTPUTOPT opt, const WorkFiles& files, const std::string& command, const std::string& answer,
                      Duration time) {
    record(files, answer);
    pretty(opt, command, answer, time);
}

void reportThenRecord(OUTPUTOPT opt, const WorkFiles& files, const std::string& command, const std::string& answer,
                      Duration time) {
    pretty(opt, command, answer, time);
    record(files, answer);
}

}  // namespace zarvo::prove::steps
