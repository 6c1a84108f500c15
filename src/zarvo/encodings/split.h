// Split encodings: cycle rewriting to string rewriting by cutting every left side in two.
#pragma once

#include "zarvo/encodings/tools.h"
#include "zarvo/types.h"

namespace zarvo::encodings {

/// split and split2 writing their rules into a sink (see types.h) instead of a new system,
/// in the same order; the input's table receives the new names.
template <class Sink>
void splitInto(const types::StringRewriteSystem& srs, Sink& out);
template <class Sink>
void split2Into(const types::StringRewriteSystem& srs, Sink& out);

/// The transformation of SPLIT: the input rules plus split rules over markers and alphabet
/// copies. The result shares the input's table, which receives the new names.
types::StringRewriteSystem split(const types::StringRewriteSystem& srs);
/// The transformation of SPLIT2: as split, but the moving markers leave the symbols unchanged.
types::StringRewriteSystem split2(const types::StringRewriteSystem& srs);
/// The size of the result of split and of split2 (and of splitL, see uncalled.h).
tools::Size splitSize(const types::StringRewriteSystem& srs);

}  // namespace zarvo::encodings
