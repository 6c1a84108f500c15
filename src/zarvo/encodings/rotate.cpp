#include "zarvo/encodings/rotate.h"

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

// The eleven markers of rotate2; rotate uses the first ten.
const std::vector<std::string> kMarkers = {"begin", "end",      "rewrite", "cut",    "guess",  "rotate",
                                           "moveleft", "goright", "wait",  "finish", "finish2"};

}  // namespace

RuleList rotate2(const RuleList& srs) {
    const std::vector<Symbol> V = types::alphabet(srs);
    const CopyLevels levels(V, "ABCD", kMarkers, 'E', "ZARVO/Encoding/Rotate");
    auto marker = [&](const char* name) -> const Symbol& { return levels.get(0, name); };
    const Symbol &begin = marker("begin"), &end = marker("end"), &rewrite = marker("rewrite");
    const Symbol &cut = marker("cut"), &guess = marker("guess"), &rotate = marker("rotate");
    const Symbol &moveleft = marker("moveleft"), &goright = marker("goright"), &wait = marker("wait");
    const Symbol &finish = marker("finish"), &finish2 = marker("finish2");

    // Every rule below names a symbol through get; asking once per symbol and level gives
    // the same names, and the same failure for an empty symbol.
    const std::size_t k = V.size();
    std::vector<const Symbol*> a(k), aA(k), aB(k), aC(k), aD(k);
    for (std::size_t j = 0; j < k; ++j) {
        a[j] = &levels.get(1, V[j]);
        aA[j] = &levels.get(2, V[j]);
        aB[j] = &levels.get(3, V[j]);
        aC[j] = &levels.get(4, V[j]);
        aD[j] = &levels.get(5, V[j]);
    }

    RuleList out;
    out.reserve(k * k + 8 * k + 5 + srs.size());
    out.push_back(rule({begin, end}, {rewrite, end}));
    for (std::size_t j = 0; j < k; ++j) out.push_back(rule({begin, *a[j]}, {rotate, cut, *aC[j], guess}));
    for (std::size_t j = 0; j < k; ++j) out.push_back(rule({guess, *a[j]}, {*aC[j], guess}));
    for (std::size_t j = 0; j < k; ++j) out.push_back(rule({guess, *a[j]}, {moveleft, *aB[j], wait}));
    out.push_back(rule({guess, end}, {finish, end}));
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t j = 0; j < k; ++j)
            out.push_back(rule({*aC[j], moveleft, *aB[i]}, {moveleft, *aB[i], *aA[j]}));
    for (std::size_t j = 0; j < k; ++j) out.push_back(rule({cut, moveleft, *aB[j]}, {*aD[j], cut, goright}));
    for (std::size_t j = 0; j < k; ++j) out.push_back(rule({goright, *aA[j]}, {*aC[j], goright}));
    for (std::size_t j = 0; j < k; ++j) out.push_back(rule({goright, wait, *a[j]}, {moveleft, *aB[j], wait}));
    out.push_back(rule({goright, wait, end}, {finish, end}));
    for (std::size_t j = 0; j < k; ++j) out.push_back(rule({*aC[j], finish}, {finish, *a[j]}));
    out.push_back(rule({cut, finish}, {finish2}));
    for (std::size_t j = 0; j < k; ++j) out.push_back(rule({*aD[j], finish2}, {finish2, *a[j]}));
    out.push_back(rule({rotate, finish2}, {rewrite}));
    for (const Rule& r : srs) out.push_back({tools::prepend(rewrite, r.lhs), tools::prepend(begin, r.rhs)});
    return out;
}

RuleList rotate(const RuleList& srs) {
    const std::vector<Symbol> V = types::alphabet(srs);
    std::vector<std::string> wanted(kMarkers.begin(), kMarkers.end() - 1);  // no finish2
    const tools::FreshNames names(V, std::move(wanted), tools::kNotFound);
    const Symbol &begin = names[0], &end = names[1], &rewrite = names[2], &cut = names[3], &guess = names[4];
    const Symbol &rotate = names[5], &moveleft = names[6], &goright = names[7], &wait = names[8], &finish = names[9];

    RuleList out;
    out.reserve(V.size() * V.size() + 8 * V.size() + 5 + srs.size());
    out.push_back(rule({begin, end}, {rewrite, end}));
    for (const Symbol& a : V) out.push_back(rule({begin, a}, {rotate, cut, a, guess}));
    for (const Symbol& a : V) out.push_back(rule({guess, a}, {a, guess}));
    for (const Symbol& a : V) out.push_back(rule({guess, a}, {moveleft, a, wait}));
    out.push_back(rule({guess, end}, {finish, end}));
    for (const Symbol& a : V)
        for (const Symbol& b : V) out.push_back(rule({b, moveleft, a}, {moveleft, a, b}));
    for (const Symbol& a : V) out.push_back(rule({cut, moveleft, a}, {a, cut, goright}));
    for (const Symbol& a : V) out.push_back(rule({goright, a}, {a, goright}));
    for (const Symbol& a : V) out.push_back(rule({goright, wait, a}, {moveleft, a, wait}));
    out.push_back(rule({goright, wait, end}, {finish, end}));
    for (const Symbol& a : V) out.push_back(rule({a, finish}, {finish, a}));
    out.push_back(rule({cut, finish}, {finish}));
    out.push_back(rule({rotate, finish}, {rewrite}));
    for (const Rule& r : srs) out.push_back({tools::prepend(rewrite, r.lhs), tools::prepend(begin, r.rhs)});
    return out;
}

}  // namespace zarvo::encoding
