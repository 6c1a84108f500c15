#include "zarvo/encodings/split.h"

#include <cassert>
#include <charconv>
#include <vector>

#include "zarvo/encodings/tools.h"
#include "zarvo/encodings/uncalled.h"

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

    const std::size_t v = V.size();
    std::size_t m = 0;  // the cuts: one marker Right1, ..., Rightm each
    for (std::size_t i = 0; i < srs.size(); ++i)
        if (srs.lhs(i).size() > 1) m += srs.lhs(i).size() - 1;
    const tools::Size size = splitSize(srs);
    tools::reserve(out, size);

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
    assert(tools::holds(out, size));
}

}  // namespace

tools::Size splitSize(const StringRewriteSystem& srs) {
    std::size_t m = 0;  // the cuts: a left side of n > 1 symbols is cut in n - 1 places
    // Each cut u v of l -> r writes Begin v -> Wait Rightk and Rightk u End -> Left r End:
    // (1 + |v|) + 2 + (1 + |u| + 1) + (1 + |r| + 1) = |l| + |r| + 7 symbols.
    Count cutSymbols;
    for (std::size_t i = 0; i < srs.size(); ++i) {
        const std::size_t n = srs.lhs(i).size();
        if (n < 2) continue;
        m += n - 1;
        cutSymbols += Count(n - 1) * (Count(n) + srs.rhs(i).size() + 7);
    }
    const std::size_t v = types::alphabet_size(srs);
    tools::Size size;
    size.rules = Count(2) * m  // the two rules of each cut
                 + Count(m) * v  // Rightk a -> a' Rightk, for each cut and symbol
                 + v  // a' Left -> Left a, for each symbol
                 + 1  // Wait Left -> Begin
                 + srs.size();  // the input rules, unchanged
    size.symbols = cutSymbols  // the rules of the cuts (above)
                   + Count(4) * m * v  // Rightk a -> a' Rightk: 2 + 2 each
                   + Count(4) * v  // a' Left -> Left a: 2 + 2 each
                   + 3  // Wait Left -> Begin: 2 + 1
                   + srs.ids().size();  // the input rules, unchanged
    return size;
}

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
// ---- uncalled (declared in uncalled.h): the third way of split's engine ----------------

StringRewriteSystem splitL(const StringRewriteSystem& srs) {
    return tools::built(
        srs, [](const StringRewriteSystem& in, StringRewriteSystem& out) { splitWith(in, Variant::SPLITL, out); });
}

}  // namespace zarvo::encodings
