#include "zarvo/encodings/srs2cyc.h"

#include <string>

#include "zarvo/encodings/tools.h"
#include "zarvo/fatal.h"

namespace zarvo::encoding {

using types::Rule;
using types::RuleList;
using types::Symbol;
using tools::rule;

RuleList srs2cyc(const RuleList& srs) {
    const std::vector<Symbol> V = types::alphabet(srs);
    // An input symbol spelled "R", "E" or "L" stands twice in the wanted list; marker and
    // copy each take their own entry, so they get different names.
    std::vector<std::string> wanted = {"R", "E", "L"};
    wanted.insert(wanted.end(), V.begin(), V.end());
    const tools::FreshNames names(V, std::move(wanted), tools::kNotFound);
    const Symbol &R = names[0], &E = names[1], &L = names[2];

    const std::size_t k = V.size();
    std::vector<const Symbol*> copy(k);
    for (std::size_t j = 0; j < k; ++j) {
        if (V[j].empty()) throw Fatal("fresh with []");
        copy[j] = &names[3 + j];
    }

    RuleList out;
    out.reserve(1 + 2 * k + srs.size());
    out.push_back(rule({R, E}, {L, E}));
    for (std::size_t j = 0; j < k; ++j) out.push_back(rule({V[j], L}, {L, *copy[j]}));
    for (std::size_t j = 0; j < k; ++j) out.push_back(rule({R, *copy[j]}, {V[j], R}));
    for (const Rule& r : srs) out.push_back({tools::append(r.lhs, L), tools::append(r.rhs, R)});
    return out;
}

}  // namespace zarvo::encoding
