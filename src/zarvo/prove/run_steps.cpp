#include "zarvo/prove/run_steps.h"

#include <cstdio>
#include <iostream>
#include <type_traits>

#include "zarvo/prove/answers.h"
#include "zarvo/prove/files.h"
#include "zarvo/prove/report.h"
#include "zarvo/sys/clock.h"
#include "zarvo/sys/files.h"
#include "zarvo/sys/process.h"

namespace zarvo::proveparam::steps {

static_assert(std::is_same_v<Duration, sys::Picoseconds>, "run times and carried times must add exactly");

WorkFiles prepare() {
    WorkFiles files;
    files.temp = getTempFile();
    files.out = getOutFile();
    removeOUTFile(files.temp);
    return files;
}

Finished timed(const std::string& command) {
    // runShell flushes too; flushing first keeps our own output out of the measured time.
    std::cout.flush();
    std::fflush(stdout);
    const sys::Instant start = sys::now();
    const int status = sys::runShell(command);
    const sys::Instant end = sys::now();
    return {command, status, sys::elapsed(start, end)};
}

std::string withArgument(const std::string& script, const std::string& file, const std::string& temp) {
    return script + " " + file + " > " + temp;
}

std::string withInput(const std::string& script, const std::string& file, const std::string& temp) {
    return script + " < " + file + " > " + temp;
}

std::optional<std::string> readIfPresent(const std::string& path) {
    if (!sys::isFile(path)) return std::nullopt;
    return sys::readFile(path);
}

std::optional<std::string> outputAnswer(const std::string& temp, int status) {
    // The shell creates the output file before the prover starts, so a missing one means
    // the prover (or something it started) removed it: a crash, not a silent prover.
    std::optional<std::string> output = readIfPresent(temp);
    if (!output) return std::nullopt;
    return head2(splitLines(*output), status);
}

void recordThenReport(OUTPUTOPT opt, const WorkFiles& files, const std::string& command,
                      const std::string& answer, Duration time) {
    sys::writeFile(files.out, answer);
    pretty(opt, command, answer, time);
}

void reportThenRecord(OUTPUTOPT opt, const WorkFiles& files, const std::string& command,
                      const std::string& answer, Duration time) {
    pretty(opt, command, answer, time);
    sys::writeFile(files.out, answer);
}

}  // namespace zarvo::proveparam::steps
