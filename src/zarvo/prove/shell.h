// Every command line prove mode runs through /bin/sh: the prover runs and the three chores
// ("cat", "cp", "touch"). Each line is made here from the fixed working-file and script
// names alone; any other name is an internal error, so no caller can bring a file name of
// the user into a command line. The files the lines write are never reached through a
// symbolic link planted under their names.
#pragma once

#include <string>

#include "zarvo/prove/tool.h"

namespace zarvo::prove::shell {

/// How the call script gets its problem: as its argument (AProVE, TTT2) or on standard
/// input (the cycle prover).
enum class Feed { Argument, StandardInput };

/// The command text of a prover run as reports show it: "<script> <file> > <output>" or
/// "<script> < <file> > <output>".
std::string proverCommand(const std::string& script, Feed feed, const std::string& file, const std::string& output);

/// A prover run that has ended: its command text, exit status and run time.
struct ProverRun {
    std::string command;
    int status;
    Duration time;
};

/// Runs the call script on the problem file with its standard output in `output`, which
/// must not exist yet: it is created new (never through a link), then the script runs
/// between two readings of the monotonic clock. Every process the script left behind is
/// ended and waited for before this returns.
ProverRun runProver(const std::string& script, Feed feed, const std::string& file, const std::string& output);

/// "cat <from> >> <log>": appends the file to the log (the log opened here, never through
/// a link); a failing cat only prints its own message.
void appendFileToLog(const std::string& from, const std::string& log);

/// "cp <from> <to>" after whatever stood under `to` (a link too) is removed. Fatal "cannot
/// copy <from> to <to>" when cp does not end with status 0 (it prints its own reason).
void copyFile(const std::string& from, const std::string& to);

/// Leaves a new empty file under the name: whatever stood there is removed, the file is
/// created new, then "touch <name>" runs; a failure of either goes unnoticed.
void touchFile(const std::string& name);

}  // namespace zarvo::prove::shell
