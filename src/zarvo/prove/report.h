// The one report of a prove request in the chosen format, and the text form of a duration.
#pragma once

#include <string>

#include "zarvo/prove/tool.h"

namespace zarvo::prove {

/// Whole seconds, then (unless the fraction is zero) "." and the twelve-digit fraction
/// without its trailing zeros, then "s": "2s", "0.5s", "12.00034s", "0.000001s".
std::string showDuration(Duration time);

/// TABBED: "COMMAND: \t<command>\tANSWER:\t<answer>\tTIME:\t<time>" and a line feed.
std::string tabbedReport(const std::string& command, const std::string& answer, Duration time);

/// SIMPLE: "Yes", "No" or "Maybe" as verdictOf judges the answer by its first word; one line.
std::string simpleReport(const std::string& answer);

/// LONG after the opening: the proof heading, the run log as read and a line feed, then
/// the statistics with the time and the answer.
std::string longReport(const std::string& log, const std::string& answer, Duration time);

/// Prints the report. LONG first appends the last run's "tmp_tempfile" to "tmp_log" by
/// "cat" (a failing cat only prints its own message), then shows the whole log as
/// longReport does, streaming it from the file.
void pretty(OUTPUTOPT opt, const std::string& command, const std::string& answer, Duration time);

}  // namespace zarvo::prove
