#include "zarvo/encodings/split.h"

#include <cassert>
#include <charconv>
#include <vector>

#include "zarvo/encodings/tools.h"

namespace zarvo::encodings {

using types::StringRewriteSystem;
using types::SymbolId;
using tools::Count;

namespace {

enum class Variant { SPLIT, SPLIT2, SPLITL };

template <class Sink>
void splitWith(const StringRewriteSystem& srs, Variant variant, Sink& out) {
    const std::vector<SymbolId> V = types::alphabet(srs);
    const bool copies = variant == Variant::SPLIT;

    // Every cut of a left side of n symbols writes the n symbols of that side, its right
    // side and seven symbols of its own over its two rules.
    std::size_t m = 0;
    Count cutSymbols;
    for (std::size_t i = 0; i < srs.size(); ++i) {
        const std::size_t n = srs.lhs(i).size();
        if (n < 2) continue;
        m += n - 1;
        cutSymbols += Count(n - 1) * (Count(n) + srs.rhs(i).size() + 7);
    }
    const std::size_t v = V.size();
    const Count rules = Count(2) * m + Count(m) * v + v + 1 + srs.size();
    const Count symbols = cutSymbols + Count(4) * m * v + Count(4) * v + 3 + srs.ids().size();
    tools::reserve(out, rules, symbols);

    // The markers and copies each come from their own entry: an input symbol spelled like a
    // marker stands twice in the wanted list and so gets a name apart from the marker.
    tools::FreshIds names('A', srs.table(), V);
    const SymbolId B = names.give("Begin");
    const SymbolId W = names.give("Wait");
    const SymbolId E = names.give("End");
    const SymbolId Lf = names.give("Left");
    std::vector<SymbolId> R(m);
    char right[32] = "Right";
    for (std::size_t k = 0; k < m; ++k) {
        char* end = std::to_chars(right + 5, right + sizeof right, k + 1).ptr;
        R[k] = names.give(std::string_view(right, static_cast<std::size_t>(end - right)));
    }
    std::vector<SymbolId> copy(V);
    if (copies)
        for (SymbolId& c : copy) c = names.give(c);

    std::size_t k = 0;
    for (std::size_t i = 0; i < srs.size(); ++i) {
        const auto lhs = srs.lhs(i);
        for (std::size_t at = 1; at < lhs.size(); ++at, ++k) {
            out.push(B);
            out.pushAll(lhs.subspan(at));
            out.endSide();
            out.push(W);
            if (variant == Variant::SPLITL) out.pushAll(srs.rhs(i));
            out.push(R[k]);
            out.endSide();
        }
    }
    k = 0;
    for (std::size_t i = 0; i < srs.size(); ++i) {
        const auto lhs = srs.lhs(i);
        for (std::size_t at = 1; at < lhs.size(); ++at, ++k) {
            out.push(R[k]);
            out.pushAll(lhs.first(at));
            out.push(E);
            out.endSide();
            out.push(Lf);
            if (variant != Variant::SPLITL) out.pushAll(srs.rhs(i));
            out.push(E);
            out.endSide();
        }
    }
    for (std::size_t j = 0; j < v; ++j)
        for (std::size_t c = 0; c < m; ++c) out.addRule({R[c], V[j]}, {copy[j], R[c]});
    for (std::size_t j = 0; j < v; ++j) out.addRule({copy[j], Lf}, {Lf, V[j]});
    out.addRule({W, Lf}, {B});
    out.append(srs);
    assert(tools::holds(out, rules, symbols));
}

}  // namespace

template <class Sink>
void splitInto(const StringRewriteSystem& srs, Sink& out) {
    splitWith(srs, Variant::SPLIT, out);
}
template <class Sink>
void split2Into(const StringRewriteSystem& srs, Sink& out) {
    splitWith(srs, Variant::SPLIT2, out);
}

#define ZARVO_INSTANTIATE(Sink)                                 \
    template void splitInto(const StringRewriteSystem&, Sink&); \
    template void split2Into(const StringRewriteSystem&, Sink&);
ZARVO_ENCODING_SINKS(ZARVO_INSTANTIATE)
#undef ZARVO_INSTANTIATE

StringRewriteSystem split(const StringRewriteSystem& srs) { return tools::built(srs, splitInto<StringRewriteSystem>); }
StringRewriteSystem split2(const StringRewriteSystem& srs) {
    return tools::built(srs, split2Into<StringRewriteSystem>);
}
StringRewriteSystem splitL(const StringRewriteSystem& srs) {
    return tools::built(
        srs, [](const StringRewriteSystem& in, StringRewriteSystem& out) { splitWith(in, Variant::SPLITL, out); });
}

}  // namespace zarvo::encodings
