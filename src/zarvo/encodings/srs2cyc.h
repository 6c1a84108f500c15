// String rewriting to cycle rewriting.
#pragma once

#include "zarvo/types.h"

namespace zarvo::encoding {

/// The transformation of SRSCYC.
types::RuleList srs2cyc(const types::RuleList& srs);

}  // namespace zarvo::encoding
