// Shift encodings: cycle rewriting to string rewriting by shifting symbols around.
#pragma once

#include "zarvo/types.h"

namespace zarvo::encoding {

/// The transformation of SHIFT.
types::RuleList shift3(const types::RuleList& srs);
/// Earlier variants; nothing in the tool calls them.
types::RuleList shift(const types::RuleList& srs);
types::RuleList shift2(const types::RuleList& srs);

}  // namespace zarvo::encoding
