#include "zarvo/encodings/shift.h"

#include <algorithm>
#include <string>

#include "zarvo/encodings/levels.h"
#include "zarvo/encodings/tools.h"

namespace zarvo::encoding {

using types::Rule;
using types::Sequence;
using types::StringRewriteSystem;
using types::Symbol;

namespace {

// The longest left side; 0 for the empty system too, which thus has a result.
std::size_t longestLeftSide(const StringRewriteSystem& srs) {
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

StringRewriteSystem shift3(const StringRewriteSystem& srs) {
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

    StringRewriteSystem out;
    out.reserve((k + 2) * (k + 2) + srs.size());
    out.push_back({{B}, between(W, M, n > 1 ? n - 1 : 0, Vm)});
    out.push_back({{M}, {}});
    for (std::size_t j = 0; j < k; ++j) out.push_back({{M, Vm, *a1[j]}, {Vm, *aX[j]}});
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t j = 0; j < k; ++j) out.push_back({{*aX[i], *a1[j]}, {*a1[j], *aX[i]}});
    for (std::size_t j = 0; j < k; ++j) out.push_back({{*aX[j], E}, {*a1[j], E}});
    out.push_back({{W, Vm}, {R, L}});
    for (std::size_t j = 0; j < k; ++j) out.push_back({{L, *a1[j]}, {*aY[j], L}});
    for (const Rule& r : srs) out.push_back({tools::prepend(L, r.lhs), tools::prepend(D, r.rhs)});
    for (std::size_t j = 0; j < k; ++j) out.push_back({{*aY[j], D}, {D, *a1[j]}});
    out.push_back({{R, D}, {B}});
    return out;
}

StringRewriteSystem shift(const StringRewriteSystem& srs) {
    const std::vector<Symbol> V = types::alphabet(srs);
    std::vector<std::string> wanted = {"B", "M", "E"};
    for (const Symbol& a : V) wanted.push_back("R" + a);
    const tools::NameMap names = tools::fresh(V, wanted);
    auto own = [&](std::size_t i) -> const Symbol& { return tools::ownEntry(names, i, wanted[i], tools::kNotFound); };
    const Symbol &B = own(0), &M = own(1), &E = own(2);
    const std::size_t k = V.size();
    std::vector<const Symbol*> aR(k);
    for (std::size_t j = 0; j < k; ++j) aR[j] = &own(3 + j);
    // n is needed only when there is a rule, and then it exists.
    const std::size_t n = longestLeftSide(srs);
    const std::size_t ms = n > 0 ? n - 1 : 0;

    StringRewriteSystem out;
    out.reserve(srs.size() + 2 * k + 1 + k * n + k * k);
    for (const Rule& r : srs) {
        Sequence rhs(ms, M);
        rhs.insert(rhs.end(), r.rhs.begin(), r.rhs.end());
        out.push_back({r.lhs, std::move(rhs)});
    }
    for (const Symbol& a : V) out.push_back({{a, M}, {M, a}});
    out.push_back({{M}, {}});
    for (std::size_t j = 0; j < k; ++j)
        for (std::size_t i = 1; i <= n; ++i) out.push_back({between(B, M, i, V[j]), between(B, M, i - 1, *aR[j])});
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t j = 0; j < k; ++j) out.push_back({{*aR[i], V[j]}, {V[j], *aR[i]}});
    for (std::size_t j = 0; j < k; ++j) out.push_back({{*aR[j], E}, {V[j], E}});
    return out;
}

StringRewriteSystem shift2(const StringRewriteSystem& srs) {
    const std::vector<Symbol> V = types::alphabet(srs);
    const std::vector<std::string> wanted = {"B", "M", "E", "W", "R", "L", "S"};
    const tools::NameMap names = tools::fresh(V, wanted);
    auto own = [&](std::size_t i) -> const Symbol& { return tools::ownEntry(names, i, wanted[i], tools::kNotFound); };
    const Symbol &B = own(0), &M = own(1), &E = own(2), &W = own(3), &R = own(4), &L = own(5), &S = own(6);
    const std::size_t n = longestLeftSide(srs);
    const std::size_t ms = n > 0 ? n - 1 : 0;
    const std::size_t k = V.size();

    StringRewriteSystem out;
    out.reserve(srs.size() + 5 * k + k * k + 3);
    for (const Rule& r : srs) out.push_back({tools::prepend(L, r.lhs), tools::prepend(R, r.rhs)});
    for (const Symbol& a : V) {
        Sequence rhs{W, L};
        rhs.insert(rhs.end(), ms, M);
        rhs.push_back(a);
        out.push_back({{B, a}, std::move(rhs)});
    }
    out.push_back({{L, M}, {L}});
    for (const Symbol& a : V) out.push_back({{M, a}, {S, a}});
    for (const Symbol& a : V)
        for (const Symbol& b : V) out.push_back({{S, a, b}, {b, S, a}});
    out.push_back({{S, E}, {E}});
    for (const Symbol& a : V) out.push_back({{L, a}, {a, L}});
    for (const Symbol& a : V) out.push_back({{a, R}, {R, a}});
    out.push_back({{W, R}, {B}});
    return out;
}

}  // namespace zarvo::encoding
