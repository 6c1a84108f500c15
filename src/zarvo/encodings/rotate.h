// Rotate encodings: cycle rewriting to string rewriting by rotation and prefix rewriting.
#pragma once

#include "zarvo/encodings/tools.h"
#include "zarvo/types.h"

namespace zarvo::encodings {

/// rotate2 writing its rules into a sink (see types.h) instead of a new system, in the same
/// order; the input's table receives the new names.
template <class Sink>
void rotate2Into(const types::StringRewriteSystem& srs, Sink& out);
/// The transformation of ROTATE. The result shares the input's table, which receives the new names.
types::StringRewriteSystem rotate2(const types::StringRewriteSystem& srs);
/// The size of rotate2's result.
tools::Size rotate2Size(const types::StringRewriteSystem& srs);

}  // namespace zarvo::encodings
