// Turning what a prover left behind into an answer: its output lines and its exit status.
// Pure functions; the steps that read the files are in run_steps.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::prove {

/// The exit status with which the call scripts' `timeout` ends when the time limit expired.
inline constexpr int kTimeoutStatus = 124;

/// At most this many bytes of a prover's first line make its answer: plenty for every answer
/// word, and a prover that prints one endless line cannot make zarvo hold it.
inline constexpr std::size_t kAnswerLimit = 4096;

/// What an answer claims.
enum class Verdict { Yes, No, Maybe };

/// Judges the answer by its first word, the bytes before the first blank, tab, carriage
/// return, line feed, vertical tab or form feed: exactly "YES" is Yes, exactly "NO" is No,
/// anything else (an answer that begins with white space too) is Maybe. The simple report
/// and the nontermination check of the three-stage combinations both judge by it.
Verdict verdictOf(std::string_view answer);

/// "TIMEOUT" for the status 124, "MAYBE" for success and every other status.
std::string checkExitcode(int status);

/// The first line without any carriage return or line feed; checkExitcode(status) when
/// there is no line at all.
std::string head2(const std::vector<std::string>& lines, int status);

}  // namespace zarvo::prove
