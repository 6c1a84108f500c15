// The prover scripts of prove mode: the check for the configuration script conf.sh and its
// default copy, the texts of the five call scripts, the cycle prover's parameter file, and
// the seven writers that put a prover's files into the current directory before it runs.
#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

#include "zarvo/calls_param/seconds.h"
#include "zarvo/calls_param/strategy_text.h"
#include "zarvo/timeout.h"

namespace zarvo::calls_param {

/// The configuration path of a directory: the directory followed by "/conf.sh", not
/// normalised (the root directory gives "//conf.sh").
std::string confPath(const std::string& directory);

/// The configuration check: the absolute path of conf.sh in the current directory when it
/// names something other than a directory. Fatal "configuration file <path> is a symbolic
/// link that points nowhere" when a dangling link stands there (the default copy would be
/// written wherever it points). Otherwise confnotfound, then Fatal "STOPPED!".
std::string checkConf();

/// The default text of conf.sh: 62 lines, exporting the eleven variables the scripts use.
extern const std::string_view confinput;

/// Writes confinput to "conf.sh" in the current directory as a new regular file with the
/// permissions of a new file (not executable), never through a link; Fatal when anything
/// stands under the name or the file cannot be written.
void createConf();

/// Prints the first two notices about the missing file at path, writes the default copy,
/// then prints the third notice. Fatal (after two notices) when the copy cannot be written.
void confnotfound(const std::string& path);

/// A builder: the text of one six-line call script for the time limit and the
/// configuration path. Fatal when a time limit is present but not a whole number.
using Builder = std::string (*)(const Timeout& t, const std::string& confPath);

// Every limit U below is at least 1 (shareOf), and K follows from that U.
/// AProVE alone: limit t, killed t + 15 seconds later.
std::string callAproveScript(const Timeout& t, const std::string& confPath);
/// AProVE as the last stage of a combination: limit t div 2.
std::string callAproveScriptComb(const Timeout& t, const std::string& confPath);
/// AProVE as the first stage of a three-stage combination: limit t div 4.
std::string callAproveScriptComb3A(const Timeout& t, const std::string& confPath);
/// The cycle prover "brisel" alone: limit t, killed t + 15 seconds later.
std::string callBriselScript(const Timeout& t, const std::string& confPath);
/// "brisel" in a two-stage combination: limit t div 2.
std::string callBriselScriptComb(const Timeout& t, const std::string& confPath);
/// "brisel2" in a three-stage combination: limit t div 4.
std::string callBriselScriptComb3(const Timeout& t, const std::string& confPath);
/// TTT2 with "comp.conf" alone: limit t, killed t + 15 seconds later.
std::string callttt2(const Timeout& t, const std::string& confPath);
/// TTT2 with "comp.conf" as the last stage of a combination: limit t div 2.
std::string callttt2Comb(const Timeout& t, const std::string& confPath);
/// TTT2 with "comp1.conf" as the first stage of a three-stage combination: limit t div 4.
std::string callttt2Comb3A(const Timeout& t, const std::string& confPath);

/// The cycle prover's parameter file "param": seven constant lines.
extern const std::string_view param2;

/// Runs the configuration check, removes whatever stands under the file name (a link too),
/// writes builder(t, P) to it as a new file and adds the owner's execute bit, keeping
/// every other bit. Nothing is created when the builder fails. The parameter file is
/// written as a new file in the same way; the strategy files "comp.conf" and "comp1.conf"
/// are written to a fresh file that is renamed over the name.
void mkCallScript(const std::string& name, Builder builder, const Timeout& t);

/// "call_aprove.sh" for AProVE alone.
void mkCallAprove(const Timeout& t);
/// "call_ttt2.sh", then "comp.conf" for T = t (300 without a limit).
void mkCallTTT2(const Timeout& t);
/// "call_brisel.sh", then "param".
void mkCallBrisel(const Timeout& t);
/// "call_brisel.sh", "call_aprove.sh" (halves), then "param".
void mkCallCombined(const Timeout& t);
/// "call_brisel.sh" and "call_aproveA.sh" (quarters), "call_aprove.sh" (half), "param".
void mkCallCombined3(const Timeout& t);
/// "comp.conf" for t div 2 (or 300), "call_brisel.sh", "call_ttt2.sh" (halves), "param".
void mkCallCombinedt(const Timeout& t);
/// "comp1.conf" for t div 4 and "comp.conf" for t div 2 (or 300 each), "call_brisel.sh",
/// "call_ttt2A.sh" (quarters), "call_ttt2.sh" (half), "param".
void mkCallCombined3t(const Timeout& t);

}  // namespace zarvo::calls_param
