// Time limits as the call scripts and strategy files write them: the text that followed
// "-t" as a whole number of any size, and a stage's share of it.
#pragma once

#include <gmpxx.h>

#include <string>

namespace zarvo::calls_param {

/// The whole number of seconds in a time limit text: optional white space around an
/// optional "-" and at least one decimal digit. Fatal, naming the text, otherwise.
mpz_class readSeconds(const std::string& text);

/// The greatest whole number not above n / d (rounding toward minus infinity); d > 0.
mpz_class floorDiv(const mpz_class& n, unsigned long d);

/// U, the seconds a prover may run: the whole limit (share 1), its half or its quarter (t
/// div 2, t div 4), but never below 1, since `timeout` reads 0 as no limit at all and
/// refuses a negative one. Shares of 1 and more are unchanged.
mpz_class shareOf(const mpz_class& seconds, unsigned long share);

/// K, the further delay before `timeout` kills the prover: U + 15 for a prover alone
/// (share 1), U + 10 for a stage of a combination.
mpz_class killDelay(const mpz_class& limit, unsigned long share);

}  // namespace zarvo::calls_param
