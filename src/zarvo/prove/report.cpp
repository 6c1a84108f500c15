#include "zarvo/prove/report.h"

#include <cstdint>
#include <iostream>

#include "zarvo/prove/answers.h"
#include "zarvo/prove/files.h"
#include "zarvo/prove/shell.h"
#include "zarvo/sys/files.h"

namespace zarvo::prove {

namespace {

constexpr std::uint64_t kPicosPerSecond = 1'000'000'000'000;

}  // namespace

std::string showDuration(Duration time) {
    // Prover times are never negative; a negative value still gets an honest text. The
    // magnitude is taken in unsigned arithmetic so that the smallest value has one too.
    const std::int64_t count = time.count();
    const std::uint64_t magnitude =
        count < 0 ? ~static_cast<std::uint64_t>(count) + 1 : static_cast<std::uint64_t>(count);
    std::string text = count < 0 ? "-" : "";
    text += std::to_string(magnitude / kPicosPerSecond);
    if (const std::uint64_t fraction = magnitude % kPicosPerSecond; fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, 12 - digits.size(), '0');
        digits.erase(digits.find_last_not_of('0') + 1);
        text += "." + digits;
    }
    return text + "s";
}

std::string tabbedReport(const std::string& command, const std::string& answer, Duration time) {
    return "COMMAND: \t" + command + "\tANSWER:\t" + answer + "\tTIME:\t" + showDuration(time) + "\n";
}

std::string simpleReport(const std::string& answer) {
    // Scripts read these three words, so only the answer's first word decides.
    switch (verdictOf(answer)) {
        case Verdict::Yes: return "Yes\n";
        case Verdict::No: return "No\n";
        case Verdict::Maybe: break;
    }
    return "Maybe\n";
}

namespace {

const std::string kProofHeading = "Proof (as delivered by provers):\n===========\n";

std::string statistics(const std::string& answer, Duration time) {
    return "\nStatistics:\n===========\nTIME:\t" + showDuration(time) + "\nANSWER:\t" + answer + "\n";
}

}  // namespace

std::string longReport(const std::string& log, const std::string& answer, Duration time) {
    return kProofHeading + log + statistics(answer, time);
}

void pretty(OUTPUTOPT opt, const std::string& command, const std::string& answer, Duration time) {
    switch (opt) {
        case OUTPUTOPT::TABBED: std::cout << tabbedReport(command, answer, time); return;
        case OUTPUTOPT::SIMPLE: std::cout << simpleReport(answer); return;
        case OUTPUTOPT::LONG: {
            const std::string temp = getTempFile();
            const std::string log = getLOGFile();
            // The last run's output joins the log; when the run removed it, cat says so on
            // standard error and the log is shown as it stands. The log is streamed, never
            // held: a prover's output may be of any size.
            shell::appendFileToLog(temp, log);
            sys::copyToStandardOutput(log, kProofHeading);
            std::cout << statistics(answer, time);
            return;
        }
    }
}

}  // namespace zarvo::prove
