#include "zarvo/encodings/rotate.h"

#include <string>

#include "zarvo/encodings/levels.h"
#include "zarvo/encodings/tools.h"

namespace zarvo::encoding {

using types::Rule;
using types::Sequence;
using types::StringRewriteSystem;
using types::Symbol;

namespace {

// The eleven markers of rotate2; rotate uses the first ten.
const std::vector<std::string> kMarkers = {"begin", "end",      "rewrite", "cut",    "guess",  "rotate",
                                           "moveleft", "goright", "wait",  "finish", "finish2"};

}  // namespace

StringRewriteSystem rotate2(const StringRewriteSystem& srs) {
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

    StringRewriteSystem out;
    out.reserve(k * k + 8 * k + 5 + srs.size());
    out.push_back({{begin, end}, {rewrite, end}});
    for (std::size_t j = 0; j < k; ++j) out.push_back({{begin, *a[j]}, {rotate, cut, *aC[j], guess}});
    for (std::size_t j = 0; j < k; ++j) out.push_back({{guess, *a[j]}, {*aC[j], guess}});
    for (std::size_t j = 0; j < k; ++j) out.push_back({{guess, *a[j]}, {moveleft, *aB[j], wait}});
    out.push_back({{guess, end}, {finish, end}});
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t j = 0; j < k; ++j)
            out.push_back({{*aC[j], moveleft, *aB[i]}, {moveleft, *aB[i], *aA[j]}});
    for (std::size_t j = 0; j < k; ++j) out.push_back({{cut, moveleft, *aB[j]}, {*aD[j], cut, goright}});
    for (std::size_t j = 0; j < k; ++j) out.push_back({{goright, *aA[j]}, {*aC[j], goright}});
    for (std::size_t j = 0; j < k; ++j) out.push_back({{goright, wait, *a[j]}, {moveleft, *aB[j], wait}});
    out.push_back({{goright, wait, end}, {finish, end}});
    for (std::size_t j = 0; j < k; ++j) out.push_back({{*aC[j], finish}, {finish, *a[j]}});
    out.push_back({{cut, finish}, {finish2}});
    for (std::size_t j = 0; j < k; ++j) out.push_back({{*aD[j], finish2}, {finish2, *a[j]}});
    out.push_back({{rotate, finish2}, {rewrite}});
    for (const Rule& r : srs) out.push_back({tools::prepend(rewrite, r.lhs), tools::prepend(begin, r.rhs)});
    return out;
}

StringRewriteSystem rotate(const StringRewriteSystem& srs) {
    const std::vector<Symbol> V = types::alphabet(srs);
    const std::vector<std::string> wanted(kMarkers.begin(), kMarkers.end() - 1);  // no finish2
    const tools::NameMap names = tools::fresh(V, wanted);
    auto own = [&](std::size_t i) -> const Symbol& { return tools::ownEntry(names, i, wanted[i], tools::kNotFound); };
    const Symbol &begin = own(0), &end = own(1), &rewrite = own(2), &cut = own(3), &guess = own(4);
    const Symbol &rotate = own(5), &moveleft = own(6), &goright = own(7), &wait = own(8), &finish = own(9);

    StringRewriteSystem out;
    out.reserve(V.size() * V.size() + 8 * V.size() + 5 + srs.size());
    out.push_back({{begin, end}, {rewrite, end}});
    for (const Symbol& a : V) out.push_back({{begin, a}, {rotate, cut, a, guess}});
    for (const Symbol& a : V) out.push_back({{guess, a}, {a, guess}});
    for (const Symbol& a : V) out.push_back({{guess, a}, {moveleft, a, wait}});
    out.push_back({{guess, end}, {finish, end}});
    for (const Symbol& a : V)
        for (const Symbol& b : V) out.push_back({{b, moveleft, a}, {moveleft, a, b}});
    for (const Symbol& a : V) out.push_back({{cut, moveleft, a}, {a, cut, goright}});
    for (const Symbol& a : V) out.push_back({{goright, a}, {a, goright}});
    for (const Symbol& a : V) out.push_back({{goright, wait, a}, {moveleft, a, wait}});
    out.push_back({{goright, wait, end}, {finish, end}});
    for (const Symbol& a : V) out.push_back({{a, finish}, {finish, a}});
    out.push_back({{cut, finish}, {finish}});
    out.push_back({{rotate, finish}, {rewrite}});
    for (const Rule& r : srs) out.push_back({tools::prepend(rewrite, r.lhs), tools::prepend(begin, r.rhs)});
    return out;
}

}  // namespace zarvo::encoding
