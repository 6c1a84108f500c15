#include "zarvo/encodings/shift.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <vector>

#include "zarvo/encodings/levels.h"
#include "zarvo/encodings/tools.h"

namespace zarvo::encodings {

using types::StringRewriteSystem;
using types::SymbolId;
using tools::Count;

namespace {

// The longest left side, 0 when there is none: the empty system is a valid input, and
// taking n = 0 gives it a result instead of failing on the maximum of nothing.
std::size_t longestLeftSide(const StringRewriteSystem& srs) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < srs.size(); ++i) n = std::max(n, srs.lhs(i).size());
    return n;
}

template <class Sink>
void pushRepeated(Sink& out, SymbolId s, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) out.push(s);
}

constexpr std::string_view kMarkers[] = {"B", "W", "M", "V", "R", "L", "D", "E"};

}  // namespace

template <class Sink>
void shift3Into(const StringRewriteSystem& srs, Sink& out) {
    const std::vector<SymbolId> V = types::alphabet(srs);
    const std::size_t k = V.size();
    const std::size_t n = longestLeftSide(srs);
    const std::size_t ms = n > 1 ? n - 1 : 0;
    // The failure of get for an empty symbol, and the room for the output, come before any
    // name is chosen: neither depends on the names, and an alphabet too large for the
    // output to be held would cost its copy levels for nothing.
    CopyLevels::requireNonEmpty(srs.table(), V);
    const Count rules = Count(k + 2) * (k + 2) + srs.size();
    const Count symbols = Count(4) * k * k + Count(17) * k + 11 + ms + srs.ids().size() + Count(2) * srs.size();
    tools::reserve(out, rules, symbols);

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
    pushRepeated(out, M, ms);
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
    assert(tools::holds(out, rules, symbols));
}

#define ZARVO_INSTANTIATE(Sink) template void shift3Into(const StringRewriteSystem&, Sink&);
ZARVO_ENCODING_SINKS(ZARVO_INSTANTIATE)
#undef ZARVO_INSTANTIATE

StringRewriteSystem shift3(const StringRewriteSystem& srs) {
    return tools::built(srs, shift3Into<StringRewriteSystem>);
}

StringRewriteSystem shift(const StringRewriteSystem& srs) {
    const std::vector<SymbolId> V = types::alphabet(srs);
    const std::size_t k = V.size();
    const std::size_t n = longestLeftSide(srs);
    const std::size_t ms = n > 0 ? n - 1 : 0;

    const Count rules = Count(srs.size()) + Count(2) * k + 1 + Count(k) * n + Count(k) * k;
    const Count symbols = Count(srs.ids().size()) + Count(srs.size()) * ms + Count(8) * k + 1 +
                          Count(k) * n * (Count(n) + 4) + Count(4) * k * k;
    StringRewriteSystem out = tools::reservedFor(srs, rules, symbols);

    tools::FreshIds names('A', srs.table(), V);
    const SymbolId B = names.give("B"), M = names.give("M"), E = names.give("E");
    std::vector<SymbolId> aR(k);
    std::string wanted;
    for (std::size_t j = 0; j < k; ++j) {
        wanted.assign("R");
        wanted += srs.name(V[j]);
        aR[j] = names.give(wanted);
    }

    for (std::size_t i = 0; i < srs.size(); ++i) {
        tools::pushAll(out, srs.lhs(i));
        out.endSide();
        pushRepeated(out, M, ms);
        tools::pushAll(out, srs.rhs(i));
        out.endSide();
    }
    for (SymbolId a : V) out.addRule({a, M}, {M, a});
    out.addRule({M}, {});
    for (std::size_t j = 0; j < k; ++j) {
        for (std::size_t i = 1; i <= n; ++i) {
            out.push(B);
            pushRepeated(out, M, i);
            out.push(V[j]);
            out.endSide();
            out.push(B);
            pushRepeated(out, M, i - 1);
            out.push(aR[j]);
            out.endSide();
        }
    }
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t j = 0; j < k; ++j) out.addRule({aR[i], V[j]}, {V[j], aR[i]});
    for (std::size_t j = 0; j < k; ++j) out.addRule({aR[j], E}, {V[j], E});
    assert(tools::holds(out, rules, symbols));
    return out;
}

StringRewriteSystem shift2(const StringRewriteSystem& srs) {
    const std::vector<SymbolId> V = types::alphabet(srs);
    const std::size_t k = V.size();
    const std::size_t n = longestLeftSide(srs);
    const std::size_t ms = n > 0 ? n - 1 : 0;

    const Count rules = Count(srs.size()) + Count(k) * k + Count(4) * k + 3;
    const Count symbols = Count(srs.ids().size()) + Count(2) * srs.size() + Count(k) * (Count(ms) + 5) +
                          Count(6) * k * k + Count(12) * k + 9;
    StringRewriteSystem out = tools::reservedFor(srs, rules, symbols);

    tools::FreshIds names('A', srs.table(), V);
    const SymbolId B = names.give("B"), M = names.give("M"), E = names.give("E"), W = names.give("W");
    const SymbolId R = names.give("R"), L = names.give("L"), S = names.give("S");

    tools::markedRules(out, srs, L, R);
    for (SymbolId a : V) {
        out.push(B);
        out.push(a);
        out.endSide();
        out.push(W);
        out.push(L);
        pushRepeated(out, M, ms);
        out.push(a);
        out.endSide();
    }
    out.addRule({L, M}, {L});
    for (SymbolId a : V) out.addRule({M, a}, {S, a});
    for (SymbolId a : V)
        for (SymbolId b : V) out.addRule({S, a, b}, {b, S, a});
    out.addRule({S, E}, {E});
    for (SymbolId a : V) out.addRule({L, a}, {a, L});
    for (SymbolId a : V) out.addRule({a, R}, {R, a});
    out.addRule({W, R}, {B});
    assert(tools::holds(out, rules, symbols));
    return out;
}

}  // namespace zarvo::encodings
