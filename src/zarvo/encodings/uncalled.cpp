// Named by the encodings' vocabulary and kept with their tests; the tool calls none of them.
#include "zarvo/encodings/uncalled.h"

#include <cassert>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zarvo/fatal.h"

namespace zarvo::encodings {

using types::StringRewriteSystem;
using types::SymbolId;
using tools::Count;

namespace {

// The markers of rotate: those of rotate2 but finish2.
constexpr std::string_view kRotateMarkers[] = {"begin",  "end",      "rewrite", "cut",  "guess",
                                               "rotate", "moveleft", "goright", "wait", "finish"};

}  // namespace

// ---- earlier variants of the transformations ------------------------------------------

tools::Size shiftSize(const StringRewriteSystem& srs) {
    const std::size_t k = types::alphabet_size(srs);
    const std::size_t n = tools::longestLeftSide(srs);
    const std::size_t ms = n > 0 ? n - 1 : 0;  // the M put behind each right side
    tools::Size size;
    size.rules = Count(srs.size())  // l -> M..M r, for each input rule
                 + Count(2) * k  // a M -> M a and aR E -> a E, for each symbol
                 + 1  // M ->
                 + Count(k) * n  // B M^i a -> B M^(i-1) aR, for each symbol and 1 <= i <= n
                 + Count(k) * k;  // aR b -> b aR, for each pair of symbols
    size.symbols = Count(srs.ids().size()) + Count(srs.size()) * ms  // l -> M..M r: the input rules and the M
                   + Count(8) * k  // a M -> M a and aR E -> a E: 2 + 2 each
                   + 1  // M ->
                   + Count(k) * n * (Count(n) + 4)  // B M^i a -> B M^(i-1) aR: 2i + 3, summed over i, for each symbol
                   + Count(4) * k * k;  // aR b -> b aR: 2 + 2
    return size;
}

tools::Size shift2Size(const StringRewriteSystem& srs) {
    const std::size_t k = types::alphabet_size(srs);
    const std::size_t n = tools::longestLeftSide(srs);
    const std::size_t ms = n > 0 ? n - 1 : 0;  // the M of B a -> W L M..M a
    tools::Size size;
    size.rules = Count(srs.size())  // L l -> R r, for each input rule
                 + Count(k) * k  // S a b -> b S a, for each pair of symbols
                 + Count(4) * k  // B a -> W L M..M a, M a -> S a, L a -> a L, a R -> R a, for each symbol
                 + 3;  // L M -> L, S E -> E, W R -> B
    size.symbols = Count(srs.ids().size()) + Count(2) * srs.size()  // L l -> R r: the input rules, two markers each
                   + Count(k) * (Count(ms) + 5)  // B a -> W L M..M a: 2 + 3 beside the M
                   + Count(6) * k * k  // S a b -> b S a: 3 + 3
                   + Count(12) * k  // M a -> S a, L a -> a L, a R -> R a: 2 + 2 each
                   + 9;  // L M -> L, S E -> E, W R -> B: 2 + 1 each
    return size;
}

tools::Size rotateSize(const StringRewriteSystem& srs) {
    const std::size_t k = types::alphabet_size(srs);
    tools::Size size;
    size.rules = Count(k) * k  // b moveleft a -> moveleft a b, for each pair of symbols
                 + Count(7) * k  // seven rules for each symbol (begin a, guess a twice, cut moveleft a, ...)
                 + 5  // the rules of begin end, guess end, goright wait end, cut finish, rotate finish
                 + srs.size();  // rewrite l -> begin r, for each input rule
    size.symbols = Count(6) * k * k  // the rules of the pairs: 3 + 3
                   + Count(35) * k  // the seven rules of a symbol, in the order written: 6 + 4 + 5 + 6 + 4 + 6 + 4
                   + 19  // those five rules, in that order: 4 + 4 + 5 + 3 + 3
                   + srs.ids().size() + Count(2) * srs.size();  // rewrite l -> begin r: the input rules, two markers
    return size;
}

StringRewriteSystem shift(const StringRewriteSystem& srs) {
    const std::vector<SymbolId> V = types::alphabet(srs);
    const std::size_t k = V.size();
    const std::size_t n = tools::longestLeftSide(srs);
    const std::size_t ms = n > 0 ? n - 1 : 0;

    StringRewriteSystem out(srs.sharedTable());
    const tools::Size size = shiftSize(srs);
    tools::reserve(out, size);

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
        tools::pushRepeated(out, M, ms);
        tools::pushAll(out, srs.rhs(i));
        out.endSide();
    }
    for (SymbolId a : V) out.addRule({a, M}, {M, a});
    out.addRule({M}, {});
    for (std::size_t j = 0; j < k; ++j) {
        for (std::size_t i = 1; i <= n; ++i) {
            out.push(B);
            tools::pushRepeated(out, M, i);
            out.push(V[j]);
            out.endSide();
            out.push(B);
            tools::pushRepeated(out, M, i - 1);
            out.push(aR[j]);
            out.endSide();
        }
    }
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t j = 0; j < k; ++j) out.addRule({aR[i], V[j]}, {V[j], aR[i]});
    for (std::size_t j = 0; j < k; ++j) out.addRule({aR[j], E}, {V[j], E});
    assert(tools::holds(out, size));
    return out;
}

StringRewriteSystem shift2(const StringRewriteSystem& srs) {
    const std::vector<SymbolId> V = types::alphabet(srs);
    const std::size_t n = tools::longestLeftSide(srs);
    const std::size_t ms = n > 0 ? n - 1 : 0;

    StringRewriteSystem out(srs.sharedTable());
    const tools::Size size = shift2Size(srs);
    tools::reserve(out, size);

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
        tools::pushRepeated(out, M, ms);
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
    assert(tools::holds(out, size));
    return out;
}

StringRewriteSystem rotate(const StringRewriteSystem& srs) {
    const std::vector<SymbolId> V = types::alphabet(srs);
    StringRewriteSystem out(srs.sharedTable());
    const tools::Size size = rotateSize(srs);
    tools::reserve(out, size);

    tools::FreshIds names('A', srs.table(), V);
    SymbolId m[10];
    for (std::size_t i = 0; i < 10; ++i) m[i] = names.give(kRotateMarkers[i]);
    const SymbolId begin = m[0], end = m[1], rewrite = m[2], cut = m[3], guess = m[4];
    const SymbolId rotate = m[5], moveleft = m[6], goright = m[7], wait = m[8], finish = m[9];

    out.addRule({begin, end}, {rewrite, end});
    for (SymbolId a : V) out.addRule({begin, a}, {rotate, cut, a, guess});
    for (SymbolId a : V) out.addRule({guess, a}, {a, guess});
    for (SymbolId a : V) out.addRule({guess, a}, {moveleft, a, wait});
    out.addRule({guess, end}, {finish, end});
    for (SymbolId a : V)
        for (SymbolId b : V) out.addRule({b, moveleft, a}, {moveleft, a, b});
    for (SymbolId a : V) out.addRule({cut, moveleft, a}, {a, cut, goright});
    for (SymbolId a : V) out.addRule({goright, a}, {a, goright});
    for (SymbolId a : V) out.addRule({goright, wait, a}, {moveleft, a, wait});
    out.addRule({goright, wait, end}, {finish, end});
    for (SymbolId a : V) out.addRule({a, finish}, {finish, a});
    out.addRule({cut, finish}, {finish});
    out.addRule({rotate, finish}, {rewrite});
    tools::markedRules(out, srs, rewrite, begin);
    assert(tools::holds(out, size));
    return out;
}

}  // namespace zarvo::encodings

namespace zarvo::encodings::tools {

// ---- name maps of texts ----------------------------------------------------------------

NameMap fresh(const std::vector<std::string>& used, const std::vector<std::string>& wanted) {
    return freshI('A', used, wanted);
}

NameMap freshI(char prefix, const std::vector<std::string>& used, const std::vector<std::string>& wanted) {
    Chooser chooser(prefix);
    for (const std::string& u : used) chooser.block(u);
    NameMap map(wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        auto& pair = map[wanted.size() - 1 - i];  // the last wanted name comes first
        pair.first = wanted[i];
        chooser.give(wanted[i], pair.second);
    }
    return map;
}

// ---- lookups ---------------------------------------------------------------------------

Lookup::Lookup(const NameMap& map) {
    given_.reserve(map.size());
    for (const auto& [wanted, given] : map) given_.emplace(wanted, &given);  // first pair wins
}

const std::string* Lookup::find(std::string_view wanted) const {
    auto it = given_.find(wanted);
    return it == given_.end() ? nullptr : it->second;
}

const std::string& ownEntry(const NameMap& map, std::size_t i, const std::string& wanted, std::string_view notFound) {
    if (i < map.size() && map[map.size() - 1 - i].first == wanted) return map[map.size() - 1 - i].second;
    throw Fatal(std::string(notFound) + quoted(wanted));
}

FreshNames::FreshNames(const std::vector<std::string>& used, std::vector<std::string> wanted, std::string_view notFound)
    : wanted_(std::move(wanted)), map_(fresh(used, wanted_)), notFound_(notFound) {}

}  // namespace zarvo::encodings::tools
