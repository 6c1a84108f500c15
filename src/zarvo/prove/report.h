// The one report of a prove request in the chosen format, the text form of a duration, and
// the html wrapping of a file that nothing calls.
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

/// The opening and closing lines that manipulate puts around a file's text.
inline const std::string hdr = "<html><body><xmp>";
inline const std::string ft = "</xmp></body></html>";

/// Rewrites the file as hdr, a line feed, its text, ft and a line feed, by way of the
/// scratch file ".tmphtml" in the current directory. Fatal when the file cannot be read
/// (nothing written) or replaced (".tmphtml" keeps the new text). Nothing calls it.
void manipulate(const std::string& file);

}  // namespace zarvo::prove
