// String rewriting to cycle rewriting.
#pragma once

#include "zarvo/encodings/tools.h"
#include "zarvo/types.h"

namespace zarvo::encodings {

/// srs2cyc writing its rules into a sink (see types.h) instead of a new system, in the same
/// order; the input's table receives the new names.
template <class Sink>
void srs2cycInto(const types::StringRewriteSystem& srs, Sink& out);
/// Fatal with srs2cyc's failure ("fresh with []") when a symbol of srs is the empty one:
/// the one fault of the input that srs2cyc meets, checked before an output is opened.
void srs2cycRefuses(const types::StringRewriteSystem& srs);
/// The size of srs2cyc's result.
tools::Size srs2cycSize(const types::StringRewriteSystem& srs);
/// The transformation of SRSCYC. The result shares the input's table, which receives the new names.
types::StringRewriteSystem srs2cyc(const types::StringRewriteSystem& srs);

}  // namespace zarvo::encodings
