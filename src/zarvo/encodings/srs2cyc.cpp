#include "zarvo/encodings/srs2cyc.h"

#include <cassert>
#include <vector>

#include "zarvo/encodings/tools.h"
#include "zarvo/fatal.h"

namespace zarvo::encodings {

using types::StringRewriteSystem;
using types::SymbolId;
using tools::Count;

void srs2cycRefuses(const StringRewriteSystem& srs) {
    for (SymbolId a : types::alphabet(srs))
        if (srs.name(a).empty()) throw Fatal("fresh with []");
}

tools::Size srs2cycSize(const StringRewriteSystem& srs) {
    const std::size_t k = types::alphabet_size(srs);
    tools::Size size;
    size.rules = Count(1)  // R E -> L E
                 + Count(2) * k  // a L -> L a', R a' -> a R, for each symbol
                 + srs.size();  // l L -> r R, for each input rule
    size.symbols = Count(4)  // R E -> L E
                   + Count(8) * k  // a L -> L a', R a' -> a R: 2 + 2 each
                   + srs.ids().size() + Count(2) * srs.size();  // l L -> r R: the input rules, two markers each
    return size;
}

template <class Sink>
void srs2cycInto(const StringRewriteSystem& srs, Sink& out) {
    const std::vector<SymbolId> V = types::alphabet(srs);
    const std::size_t k = V.size();
    // An empty symbol fails where its copy is first needed; it fails before anything is
    // put into the sink instead (the callers that write check it before they open their
    // output, by the same function).
    srs2cycRefuses(srs);

    const tools::Size size = srs2cycSize(srs);
    tools::reserve(out, size);

    // An input symbol spelled "R", "E" or "L" stands twice in the wanted list; marker and
    // copy each take their own entry, so they get different names.
    tools::FreshIds names('A', srs.table(), V);
    const SymbolId R = names.give("R"), E = names.give("E"), L = names.give("L");
    std::vector<SymbolId> copy(V);
    for (SymbolId& c : copy) c = names.give(c);

    out.addRule({R, E}, {L, E});
    for (std::size_t j = 0; j < k; ++j) out.addRule({V[j], L}, {L, copy[j]});
    for (std::size_t j = 0; j < k; ++j) out.addRule({R, copy[j]}, {V[j], R});
    for (std::size_t i = 0; i < srs.size(); ++i) {
        out.pushAll(srs.lhs(i));
        out.push(L);
        out.endSide();
        out.pushAll(srs.rhs(i));
        out.push(R);
        out.endSide();
    }
    assert(tools::holds(out, size));
}

#define ZARVO_INSTANTIATE(Sink) template void srs2cycInto(const StringRewriteSystem&, Sink&);
ZARVO_ENCODING_SINKS(ZARVO_INSTANTIATE)
#undef ZARVO_INSTANTIATE

StringRewriteSystem srs2cyc(const StringRewriteSystem& srs) {
    return tools::built(srs, srs2cycInto<StringRewriteSystem>);
}

}  // namespace zarvo::encodings
