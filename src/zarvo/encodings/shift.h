// Shift encodings: cycle rewriting to string rewriting by shifting symbols around.
#pragma once

#include "zarvo/encodings/tools.h"
#include "zarvo/types.h"

namespace zarvo::encodings {

/// shift3 writing its rules into a sink (see types.h) instead of a new system, in the same
/// order; the input's table receives the new names.
template <class Sink>
void shift3Into(const types::StringRewriteSystem& srs, Sink& out);
/// The transformation of SHIFT. The result shares the input's table, which receives the new names.
types::StringRewriteSystem shift3(const types::StringRewriteSystem& srs);
/// The size of shift3's result.
tools::Size shift3Size(const types::StringRewriteSystem& srs);

}  // namespace zarvo::encodings
