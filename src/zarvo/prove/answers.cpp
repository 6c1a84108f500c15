#include "zarvo/prove/answers.h"

#include <algorithm>

namespace zarvo::prove {

namespace {

std::string withoutLineBreaks(std::string line) {
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
    return line;
}

}  // namespace

Verdict verdictOf(std::string_view answer) {
    // Only a whole first word counts: "NOTE: ...", "NOT YES" or "UNKNOWN" claim nothing.
    const std::string_view word = answer.substr(0, answer.find_first_of(" \t\r\n\v\f"));
    if (word == "YES") return Verdict::Yes;
    if (word == "NO") return Verdict::No;
    return Verdict::Maybe;
}

std::string checkExitcode(int status) { return status == kTimeoutStatus ? "TIMEOUT" : "MAYBE"; }

std::string head2(const std::vector<std::string>& lines, int status) {
    // An empty output is what a prover killed by the time limit leaves, so the status decides.
    if (lines.empty()) return checkExitcode(status);
    return withoutLineBreaks(lines.front());
}

}  // namespace zarvo::prove
