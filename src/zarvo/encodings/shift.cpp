#include "zarvo/encodings/shift.h"

#include <cassert>
#include <vector>

#include "zarvo/encodings/levels.h"
#include "zarvo/encodings/tools.h"

namespace zarvo::encodings {

using types::StringRewriteSystem;
using types::SymbolId;
using tools::Count;

namespace {

constexpr std::string_view kMarkers[] = {"B", "W", "M", "V", "R", "L", "D", "E"};

}  // namespace

tools::Size shift3Size(const StringRewriteSystem& srs) {
    const std::size_t k = types::alphabet_size(srs);
    const std::size_t n = tools::longestLeftSide(srs);
    const std::size_t ms = n > 1 ? n - 1 : 0;  // the M of B -> W M ... M V
    tools::Size size;
    size.rules = Count(k) * k  // aX b -> b aX, for each pair of symbols
                 + Count(4) * k  // M V a -> V aX, aX E -> a E, L a -> aY L, aY D -> D a, for each symbol
                 + 4  // B -> W M..M V, M -> , W V -> R L, R D -> B
                 + srs.size();  // L l -> D r, for each input rule
    size.symbols = Count(4) * k * k  // aX b -> b aX, for each pair: 2 + 2
                   + Count(17) * k  // M V a -> V aX: 3 + 2; aX E -> a E, L a -> aY L, aY D -> D a: 2 + 2 each
                   + 11  // B -> W M..M V: 1 + 2 (beside the M); M -> : 1; W V -> R L: 2 + 2; R D -> B: 2 + 1
                   + ms  // the M of B -> W M ... M V
                   + srs.ids().size() + Count(2) * srs.size();  // L l -> D r: the input rules and two markers each
    return size;
}

template <class Sink>
void shift3Into(const StringRewriteSystem& srs, Sink& out) {
    const std::vector<SymbolId> V = types::alphabet(srs);
    const std::size_t k = V.size();
    const std::size_t n = tools::longestLeftSide(srs);
    const std::size_t ms = n > 1 ? n - 1 : 0;
    // The failure of get for an empty symbol, and the room for the output, come before any
    // name is chosen: neither depends on the names, and an alphabet too large for the
    // output to be held would cost its copy levels for nothing.
    CopyLevels::requireNonEmpty(srs.table(), V);
    const tools::Size size = shift3Size(srs);
    tools::reserve(out, size);

    const CopyLevels levels(srs.table(), V, "XY", kMarkers, 'Z', "ZARVO/Encoding/Shift");
    const SymbolId B = levels.get(0, "B"), W = levels.get(0, "W"), M = levels.get(0, "M"), Vm = levels.get(0, "V");
    const SymbolId R = levels.get(0, "R"), L = levels.get(0, "L"), D = levels.get(0, "D"), E = levels.get(0, "E");
    // Every rule below names a symbol through get; asking once per symbol and level gives
    // the same names.
    std::vector<SymbolId> a1(k), aX(k), aY(k);
    for (std::size_t j = 0; j < k; ++j) {
        a1[j] = levels.get(1, V[j]);
        aX[j] = levels.get(2, V[j]);
        aY[j] = levels.get(3, V[j]);
    }

    out.push(B);
    out.endSide();
    out.push(W);
    tools::pushRepeated(out, M, ms);
    out.push(Vm);
    out.endSide();
    out.addRule({M}, {});
    for (std::size_t j = 0; j < k; ++j) out.addRule({M, Vm, a1[j]}, {Vm, aX[j]});
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t j = 0; j < k; ++j) out.addRule({aX[i], a1[j]}, {a1[j], aX[i]});
    for (std::size_t j = 0; j < k; ++j) out.addRule({aX[j], E}, {a1[j], E});
    out.addRule({W, Vm}, {R, L});
    for (std::size_t j = 0; j < k; ++j) out.addRule({L, a1[j]}, {aY[j], L});
    tools::markedRules(out, srs, L, D);
    for (std::size_t j = 0; j < k; ++j) out.addRule({aY[j], D}, {D, a1[j]});
    out.addRule({R, D}, {B});
    assert(tools::holds(out, size));
}

#define ZARVO_INSTANTIATE(Sink) template void shift3Into(const StringRewriteSystem&, Sink&);
ZARVO_ENCODING_SINKS(ZARVO_INSTANTIATE)
#undef ZARVO_INSTANTIATE

StringRewriteSystem shift3(const StringRewriteSystem& srs) {
    return tools::built(srs, shift3Into<StringRewriteSystem>);
}

}  // namespace zarvo::encodings
