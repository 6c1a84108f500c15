#include "zarvo/encodings/split.h"

#include <string>

#include "zarvo/encodings/tools.h"

namespace zarvo::encoding {

using types::Rule;
using types::Sequence;
using types::RuleList;
using types::Symbol;
using tools::rule;

namespace {

enum class Variant { SPLIT, SPLIT2, SPLITL };

// One numbered split: the left side of *rule cut before position `at` (0 < at < size).
struct Cut {
    const Rule* rule;
    std::size_t at;
};

RuleList splitWith(const RuleList& srs, Variant variant) {
    const std::vector<Symbol> V = types::alphabet(srs);
    std::vector<Cut> cuts;
    for (const Rule& r : srs)
        for (std::size_t at = 1; at < r.lhs.size(); ++at) cuts.push_back({&r, at});
    const std::size_t m = cuts.size();
    const bool copies = variant == Variant::SPLIT;

    // The markers and copies each come from their own entry: an input symbol spelled like a
    // marker stands twice in the wanted list and so gets a name apart from the marker.
    std::vector<std::string> wanted = {"Begin", "Wait", "End", "Left"};
    wanted.reserve(4 + m + (copies ? V.size() : 0));
    for (std::size_t k = 1; k <= m; ++k) wanted.push_back("Right" + std::to_string(k));
    if (copies) wanted.insert(wanted.end(), V.begin(), V.end());
    const tools::FreshNames names(V, std::move(wanted), tools::kNotFoundSplit);

    const Symbol& B = names[0];
    const Symbol& W = names[1];
    const Symbol& E = names[2];
    const Symbol& Lf = names[3];
    std::vector<const Symbol*> R(m);
    for (std::size_t k = 0; k < m; ++k) R[k] = &names[4 + k];
    std::vector<const Symbol*> copy(V.size());
    for (std::size_t j = 0; j < V.size(); ++j) copy[j] = copies ? &names[4 + m + j] : &V[j];

    RuleList out;
    out.reserve(2 * m + m * V.size() + V.size() + 1 + srs.size());
    for (std::size_t k = 0; k < m; ++k) {
        const Rule& r = *cuts[k].rule;
        Sequence lhs{B};
        lhs.insert(lhs.end(), r.lhs.begin() + static_cast<std::ptrdiff_t>(cuts[k].at), r.lhs.end());
        Sequence rhs{W};
        if (variant == Variant::SPLITL) rhs.insert(rhs.end(), r.rhs.begin(), r.rhs.end());
        rhs.push_back(*R[k]);
        out.push_back({std::move(lhs), std::move(rhs)});
    }
    for (std::size_t k = 0; k < m; ++k) {
        const Rule& r = *cuts[k].rule;
        Sequence lhs{*R[k]};
        lhs.insert(lhs.end(), r.lhs.begin(), r.lhs.begin() + static_cast<std::ptrdiff_t>(cuts[k].at));
        lhs.push_back(E);
        Sequence rhs{Lf};
        if (variant != Variant::SPLITL) rhs.insert(rhs.end(), r.rhs.begin(), r.rhs.end());
        rhs.push_back(E);
        out.push_back({std::move(lhs), std::move(rhs)});
    }
    for (std::size_t j = 0; j < V.size(); ++j)
        for (std::size_t k = 0; k < m; ++k) out.push_back(rule({*R[k], V[j]}, {*copy[j], *R[k]}));
    for (std::size_t j = 0; j < V.size(); ++j) out.push_back(rule({*copy[j], Lf}, {Lf, V[j]}));
    out.push_back(rule({W, Lf}, {B}));
    out.insert(out.end(), srs.begin(), srs.end());
    return out;
}

}  // namespace

RuleList split(const RuleList& srs) { return splitWith(srs, Variant::SPLIT); }
RuleList split2(const RuleList& srs) { return splitWith(srs, Variant::SPLIT2); }
RuleList splitL(const RuleList& srs) { return splitWith(srs, Variant::SPLITL); }

}  // namespace zarvo::encoding
