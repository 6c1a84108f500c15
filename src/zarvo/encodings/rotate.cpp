#include "zarvo/encodings/rotate.h"

#include <cassert>
#include <span>
#include <string_view>
#include <vector>

#include "zarvo/encodings/levels.h"
#include "zarvo/encodings/tools.h"

namespace zarvo::encodings {

using types::StringRewriteSystem;
using types::SymbolId;
using tools::Count;

namespace {

// The eleven markers of rotate2.
constexpr std::string_view kMarkers[] = {"begin",    "end",     "rewrite", "cut",    "guess",  "rotate",
                                         "moveleft", "goright", "wait",    "finish", "finish2"};

}  // namespace

tools::Size rotate2Size(const StringRewriteSystem& srs) {
    const std::size_t k = types::alphabet_size(srs);
    tools::Size size;
    size.rules = Count(k) * k  // bC moveleft aB -> moveleft aB bA, for each pair of symbols
                 + Count(8) * k  // eight rules for each symbol (begin a, guess a twice, cut moveleft aB, ...)
                 + 5  // the rules of begin end, guess end, goright wait end, cut finish, rotate finish2
                 + srs.size();  // rewrite l -> begin r, for each input rule
    size.symbols = Count(6) * k * k  // the rules of the pairs: 3 + 3
                   + Count(39) * k  // the eight rules of a symbol, in the order written: 6 + 4 + 5 + 6 + 4 + 6 + 4 + 4
                   + 19  // those five rules, in that order: 4 + 4 + 5 + 3 + 3
                   + srs.ids().size() + Count(2) * srs.size();  // rewrite l -> begin r: the input rules, two markers
    return size;
}

template <class Sink>
void rotate2Into(const StringRewriteSystem& srs, Sink& out) {
    const std::vector<SymbolId> V = types::alphabet(srs);
    const std::size_t k = V.size();
    // The failure of get for an empty symbol, and the room for the output, come before any
    // name is chosen: neither depends on the names, and an alphabet too large for the
    // output to be held would cost its copy levels for nothing.
    CopyLevels::requireNonEmpty(srs.table(), V);
    const tools::Size size = rotate2Size(srs);
    tools::reserve(out, size);

    const CopyLevels levels(srs.table(), V, "ABCD", kMarkers, 'E', "ZARVO/Encoding/Rotate");
    auto marker = [&](std::string_view name) { return levels.get(0, name); };
    const SymbolId begin = marker("begin"), end = marker("end"), rewrite = marker("rewrite");
    const SymbolId cut = marker("cut"), guess = marker("guess"), rotate = marker("rotate");
    const SymbolId moveleft = marker("moveleft"), goright = marker("goright"), wait = marker("wait");
    const SymbolId finish = marker("finish"), finish2 = marker("finish2");
    // Every rule below names a symbol through get; asking once per symbol and level gives
    // the same names.
    std::vector<SymbolId> a(k), aA(k), aB(k), aC(k), aD(k);
    for (std::size_t j = 0; j < k; ++j) {
        a[j] = levels.get(1, V[j]);
        aA[j] = levels.get(2, V[j]);
        aB[j] = levels.get(3, V[j]);
        aC[j] = levels.get(4, V[j]);
        aD[j] = levels.get(5, V[j]);
    }

    out.addRule({begin, end}, {rewrite, end});
    for (std::size_t j = 0; j < k; ++j) out.addRule({begin, a[j]}, {rotate, cut, aC[j], guess});
    for (std::size_t j = 0; j < k; ++j) out.addRule({guess, a[j]}, {aC[j], guess});
    for (std::size_t j = 0; j < k; ++j) out.addRule({guess, a[j]}, {moveleft, aB[j], wait});
    out.addRule({guess, end}, {finish, end});
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t j = 0; j < k; ++j) out.addRule({aC[j], moveleft, aB[i]}, {moveleft, aB[i], aA[j]});
    for (std::size_t j = 0; j < k; ++j) out.addRule({cut, moveleft, aB[j]}, {aD[j], cut, goright});
    for (std::size_t j = 0; j < k; ++j) out.addRule({goright, aA[j]}, {aC[j], goright});
    for (std::size_t j = 0; j < k; ++j) out.addRule({goright, wait, a[j]}, {moveleft, aB[j], wait});
    out.addRule({goright, wait, end}, {finish, end});
    for (std::size_t j = 0; j < k; ++j) out.addRule({aC[j], finish}, {finish, a[j]});
    out.addRule({cut, finish}, {finish2});
    for (std::size_t j = 0; j < k; ++j) out.addRule({aD[j], finish2}, {finish2, a[j]});
    out.addRule({rotate, finish2}, {rewrite});
    tools::markedRules(out, srs, rewrite, begin);
    assert(tools::holds(out, size));
}

#define ZARVO_INSTANTIATE(Sink) template void rotate2Into(const StringRewriteSystem&, Sink&);
ZARVO_ENCODING_SINKS(ZARVO_INSTANTIATE)
#undef ZARVO_INSTANTIATE

StringRewriteSystem rotate2(const StringRewriteSystem& srs) {
    return tools::built(srs, rotate2Into<StringRewriteSystem>);
}

}  // namespace zarvo::encodings
