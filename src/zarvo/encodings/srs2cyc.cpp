#include "zarvo/encodings/srs2cyc.h"

#include <string>

#include "zarvo/encodings/tools.h"
#include "zarvo/fatal.h"

namespace zarvo::encoding {

using types::Rule;
using types::Sequence;
using types::StringRewriteSystem;
using types::Symbol;

StringRewriteSystem srs2cyc(const StringRewriteSystem& srs) {
    const std::vector<Symbol> V = types::alphabet(srs);
    // An input symbol spelled "R", "E" or "L" stands twice in the wanted list; marker and
    // copy each take their own entry, so they get different names.
    std::vector<std::string> wanted = {"R", "E", "L"};
    wanted.insert(wanted.end(), V.begin(), V.end());
    const tools::NameMap names = tools::fresh(V, wanted);
    auto own = [&](std::size_t i) -> const Symbol& { return tools::ownEntry(names, i, wanted[i], tools::kNotFound); };
    const Symbol &R = own(0), &E = own(1), &L = own(2);

    const std::size_t k = V.size();
    std::vector<const Symbol*> copy(k);
    for (std::size_t j = 0; j < k; ++j) {
        if (V[j].empty()) throw Fatal("fresh with []");
        copy[j] = &own(3 + j);
    }

    StringRewriteSystem out;
    out.reserve(1 + 2 * k + srs.size());
    out.push_back({{R, E}, {L, E}});
    for (std::size_t j = 0; j < k; ++j) out.push_back({{V[j], L}, {L, *copy[j]}});
    for (std::size_t j = 0; j < k; ++j) out.push_back({{R, *copy[j]}, {V[j], R}});
    for (const Rule& r : srs) {
        Sequence lhs = r.lhs;
        lhs.push_back(L);
        Sequence rhs = r.rhs;
        rhs.push_back(R);
        out.push_back({std::move(lhs), std::move(rhs)});
    }
    return out;
}

}  // namespace zarvo::encoding
