// The text of the TTT2 strategy files "comp.conf" and "comp1.conf": one fixed strategy
// whose numeric limits are derived from the time budget T of the TTT2 stage.
#pragma once

#include <gmpxx.h>

#include <string>

namespace zarvo::calls_param {

/// The 401 lines of the strategy for a budget of T seconds, each ended by a line feed.
/// The limits print T - 1, T div 2, T div 3, T div 6 and T div 15 in plain decimal.
std::string compconf(const mpz_class& T);

}  // namespace zarvo::calls_param
