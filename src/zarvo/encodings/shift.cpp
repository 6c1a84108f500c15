#include "zarvo/encodings/shift.h"

#include <algorithm>
#include <string>

#include "zarvo/encodings/levels.h"
#include "zarvo/encodings/tools.h"

namespace zarvo::encoding {

using types::Rule;
using types::Sequence;
using types::RuleList;
using types::Symbol;
using tools::rule;

namespace {

// The longest left side, 0 when there is none: the empty system is a valid input, and
// taking n = 0 gives it a result instead of failing on the maximum of nothing.
std::size_t longestLeftSide(const RuleList& srs) {
    std::size_t n = 0;
    for (const Rule& r : srs) n = std::max(n, r.lhs.size());
    return n;
}

// W M^(n-1) V and the like: `count` copies of `repeated` between the two ends.
Sequence between(const Symbol& first, const Symbol& repeated, std::size_t count, const Symbol& last) {
    Sequence seq;
    seq.reserve(count + 2);
    seq.push_back(first);
    seq.insert(seq.end(), count, repeated);
    seq.push_back(last);
    return seq;
}

}  // namespace

RuleList shift3(const RuleList& srs) {
    const std::vector<Symbol> V = types::alphabet(srs);
    const CopyLevels levels(V, "XY", {"B", "W", "M", "V", "R", "L", "D", "E"}, 'Z', "ZARVO/Encoding/Shift");
    auto marker = [&](const char* name) -> const Symbol& { return levels.get(0, name); };
    const Symbol &B = marker("B"), &W = marker("W"), &M = marker("M"), &Vm = marker("V");
    const Symbol &R = marker("R"), &L = marker("L"), &D = marker("D"), &E = marker("E");

    // Every rule below names a symbol through get; asking once per symbol and level gives
    // the same names, and the same failure for an empty symbol.
    const std::size_t k = V.size();
    std::vector<const Symbol*> a1(k), aX(k), aY(k);
    for (std::size_t j = 0; j < k; ++j) {
        a1[j] = &levels.get(1, V[j]);
        aX[j] = &levels.get(2, V[j]);
        aY[j] = &levels.get(3, V[j]);
    }
    const std::size_t n = longestLeftSide(srs);

    RuleList out;
    out.reserve((k + 2) * (k + 2) + srs.size());
    out.push_back({{B}, between(W, M, n > 1 ? n - 1 : 0, Vm)});
    out.push_back(rule({M}, {}));
    for (std::size_t j = 0; j < k; ++j) out.push_back(rule({M, Vm, *a1[j]}, {Vm, *aX[j]}));
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t j = 0; j < k; ++j) out.push_back(rule({*aX[i], *a1[j]}, {*a1[j], *aX[i]}));
    for (std::size_t j = 0; j < k; ++j) out.push_back(rule({*aX[j], E}, {*a1[j], E}));
    out.push_back(rule({W, Vm}, {R, L}));
    for (std::size_t j = 0; j < k; ++j) out.push_back(rule({L, *a1[j]}, {*aY[j], L}));
    for (const Rule& r : srs) out.push_back({tools::prepend(L, r.lhs), tools::prepend(D, r.rhs)});
    for (std::size_t j = 0; j < k; ++j) out.push_back(rule({*aY[j], D}, {D, *a1[j]}));
    out.push_back(rule({R, D}, {B}));
    return out;
}

RuleList shift(const RuleList& srs) {
    const std::vector<Symbol> V = types::alphabet(srs);
    std::vector<std::string> wanted = {"B", "M", "E"};
    for (const Symbol& a : V) wanted.push_back("R" + a);
    const tools::FreshNames names(V, std::move(wanted), tools::kNotFound);
    const Symbol &B = names[0], &M = names[1], &E = names[2];
    const std::size_t k = V.size();
    std::vector<const Symbol*> aR(k);
    for (std::size_t j = 0; j < k; ++j) aR[j] = &names[3 + j];
    const std::size_t n = longestLeftSide(srs);
    const std::size_t ms = n > 0 ? n - 1 : 0;

    RuleList out;
    out.reserve(srs.size() + 2 * k + 1 + k * n + k * k);
    for (const Rule& r : srs) {
        Sequence rhs;
        rhs.reserve(ms + r.rhs.size());
        rhs.insert(rhs.end(), ms, M);
        rhs.insert(rhs.end(), r.rhs.begin(), r.rhs.end());
        out.push_back({r.lhs, std::move(rhs)});
    }
    for (const Symbol& a : V) out.push_back(rule({a, M}, {M, a}));
    out.push_back(rule({M}, {}));
    for (std::size_t j = 0; j < k; ++j)
        for (std::size_t i = 1; i <= n; ++i) out.push_back({between(B, M, i, V[j]), between(B, M, i - 1, *aR[j])});
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t j = 0; j < k; ++j) out.push_back(rule({*aR[i], V[j]}, {V[j], *aR[i]}));
    for (std::size_t j = 0; j < k; ++j) out.push_back(rule({*aR[j], E}, {V[j], E}));
    return out;
}

RuleList shift2(const RuleList& srs) {
    const std::vector<Symbol> V = types::alphabet(srs);
    const tools::FreshNames names(V, {"B", "M", "E", "W", "R", "L", "S"}, tools::kNotFound);
    const Symbol &B = names[0], &M = names[1], &E = names[2], &W = names[3];
    const Symbol &R = names[4], &L = names[5], &S = names[6];
    const std::size_t n = longestLeftSide(srs);
    const std::size_t ms = n > 0 ? n - 1 : 0;
    const std::size_t k = V.size();

    RuleList out;
    out.reserve(srs.size() + 5 * k + k * k + 3);
    for (const Rule& r : srs) out.push_back({tools::prepend(L, r.lhs), tools::prepend(R, r.rhs)});
    for (const Symbol& a : V) {
        Sequence rhs = between(W, M, ms, a);
        rhs.insert(rhs.begin() + 1, L);
        out.push_back({{B, a}, std::move(rhs)});
    }
    out.push_back(rule({L, M}, {L}));
    for (const Symbol& a : V) out.push_back(rule({M, a}, {S, a}));
    for (const Symbol& a : V)
        for (const Symbol& b : V) out.push_back(rule({S, a, b}, {b, S, a}));
    out.push_back(rule({S, E}, {E}));
    for (const Symbol& a : V) out.push_back(rule({L, a}, {a, L}));
    for (const Symbol& a : V) out.push_back(rule({a, R}, {R, a}));
    out.push_back(rule({W, R}, {B}));
    return out;
}

}  // namespace zarvo::encoding
