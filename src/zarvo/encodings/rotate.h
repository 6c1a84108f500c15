// Rotate encodings: cycle rewriting to string rewriting by rotation and prefix rewriting.
#pragma once

#include "zarvo/types.h"

namespace zarvo::encoding {

/// The transformation of ROTATE.
types::RuleList rotate2(const types::RuleList& srs);
/// An earlier variant without copy levels; nothing in the tool calls it.
types::RuleList rotate(const types::RuleList& srs);

}  // namespace zarvo::encoding
