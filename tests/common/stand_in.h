// What the prove-mode tests share about the stand-in provers of tests/provers.
#pragma once

#include <string>

namespace zarvo::testing {

/// A conf.sh exporting the eleven variables, with java, ttt2 and brisel taken from
/// tests/provers and memory limits the stand-ins can always set.
std::string standInConf();

/// The three-line banner that the run log gets before a run.
std::string banner(const std::string& text);

}  // namespace zarvo::testing
