// String rewriting to cycle rewriting.
#pragma once

#include "zarvo/types.h"

namespace zarvo::encoding {

/// The transformation of SRSCYC. The result shares the input's table, which receives the new names.
types::StringRewriteSystem srs2cyc(const types::StringRewriteSystem& srs);

}  // namespace zarvo::encoding
