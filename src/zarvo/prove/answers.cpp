#include "zarvo/prove/answers.h"

#include <algorithm>

namespace zarvo::prove {

namespace {

std::string withoutLineBreaks(std::string line) {
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
    return line;
}

}  // namespace

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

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

std::string checkBrisel(const std::string& output, int status) {
    if (output.empty()) return checkExitcode(status);
    const std::vector<std::string> lines = splitLines(output);
    const bool provedAtEnd = lines.back().find("termination has been proved") != std::string::npos;
    if (provedAtEnd || output.find("Terminating due to match bound") != std::string::npos) return "YES";
    return checkExitcode(status);
}

std::string mlast(const std::vector<std::string>& lines) {
    if (lines.empty()) return "CRASH";
    return withoutLineBreaks(lines.back());
}

}  // namespace zarvo::prove
