// What prove mode refuses before it touches the current directory, because the run would
// otherwise destroy something or hand the provers a different problem than the one read.
#pragma once

#include <string>
#include <vector>

#include "zarvo/encoding.h"
#include "zarvo/prove/tool.h"
#include "zarvo/types.h"

namespace zarvo::prove {

/// Fatal when the input is one of the working files (the opening clean-up would delete it
/// and the provers overwrite it), and for IDENTITY when the derived output would be one
/// (the closing clean-up would delete it after "OK").
void refuseWorkingFiles(const TOOL& tool, const std::vector<encoding::Encoding>& encs, const std::string& input);

/// Fatal "standard output is <name>, ..." or "standard error is <name>, ..." when the
/// descriptor is one of the working files of the current directory (by identity): the
/// clean-up would remove the report or the fatal message with it.
void refuseWorkingStreams();

/// Takes the lock that lets one prove run at a time work in the current directory; Fatal
/// "another prove run is working in the current directory" when another run (or anything
/// it started) holds it, and "cannot lock the current directory DIR: REASON" when the
/// directory cannot be locked at all.
void lockWorkingDirectory();

/// Fatal naming the first symbol (in the order of the alphabet) that holds white space, a
/// comma, a parenthesis or "->": written into a problem file it would not read back as the
/// same symbol, so a prover would get other rules than those read.
void refuseUnwritableSymbols(const types::StringRewriteSystem& srs);

/// The symbol as the message shows it: in double quotes, with \ " and control characters
/// escaped (\n, \t, \r, \xHH) and white space other than the blank as \u{HHHH}.
std::string quoteSymbol(std::string_view name);

}  // namespace zarvo::prove
