// The command line: mode dispatch, argument checks and the error line, the statistic line,
// the help screen and prove mode's argument checks. Everything is printed on standard output.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zarvo/types.h"

namespace zarvo::cli {

enum class Mode { ENCODE, PROVE, STATISTIC, HELP };

/// The name the tool was started under, last path component only; set once by main.
void setProgramName(const std::string& argv0);
const std::string& programName();

/// Runs one request. Argument errors are printed and end it normally; Fatal escapes.
/// args[0] is the mode word (the program name is not part of the list).
void dispatch(const std::vector<std::string>& args);

/// The mode words, upper-case forms first, exact and case-sensitive.
std::optional<Mode> getMode(const std::string& word);

/// "error: " + message + "\ntype '<program> help' to display all options\n" on standard output.
void displayErr(const std::string& message);

/// The tab-separated statistic line of the figures, with its label.
void prettyStat(const types::Figures& figures, const std::string& label);

void encodeMode(const std::vector<std::string>& args);
void statisticMode(const std::vector<std::string>& args);
void proveMode(const std::vector<std::string>& args);

/// The 91 lines of the help screen, each followed by a line feed.
std::string helptext(const std::string& program);
/// The help screen and one more line feed.
void displayHelp();

// ---- named, but nothing in the tool calls them ------------------------------------------
// The system's vocabulary names these; they are kept under those names. Statistic mode
// counts the figures as the last encoding writes its rules and prints them with
// prettyStat of the figures.

/// The statistic line of the whole system, with its label.
void prettyStat(const types::StringRewriteSystem& srs, const std::string& label);

/// Prints "feature not implemented yet".
void tbd();

}  // namespace zarvo::cli
