// Split encodings: cycle rewriting to string rewriting by cutting every left side in two.
#pragma once

#include "zarvo/types.h"

namespace zarvo::encoding {

/// The transformation of SPLIT: the input rules plus split rules over markers and alphabet copies.
types::RuleList split(const types::RuleList& srs);
/// The transformation of SPLIT2: as split, but the moving markers leave the symbols unchanged.
types::RuleList split2(const types::RuleList& srs);
/// An earlier variant of split2 that rewrites at the front; nothing in the tool calls it.
types::RuleList splitL(const types::RuleList& srs);

}  // namespace zarvo::encoding
