// The message of the fatal error that a call ends with, for the tests that compare it whole.
#pragma once

#include <string>

#include "zarvo/fatal.h"

namespace zarvo::testing {

/// What fatalMessage gives for a call that returns normally.
inline const std::string kNoFatal = "<no fatal error>";

/// The whole message of the zarvo::Fatal that the call throws (NUL bytes included, where
/// what() would stop at the first), or kNoFatal when it throws none.
template <class Call>
std::string fatalMessage(Call&& call) {
    try {
        call();
    } catch (const Fatal& e) {
        return e.message();
    }
    return kNoFatal;
}

}  // namespace zarvo::testing
