// Shared helpers of the encoding tests: systems from text, systems as rule lines, the
// message of a fatal error, and small generated systems.
#pragma once

#include <functional>
#include <random>
#include <string>

#include "../common/fatal_message.h"
#include "zarvo/fatal.h"
#include "zarvo/parser.h"
#include "zarvo/text_model.h"
#include "zarvo/types.h"

namespace zarvo::testing {

/// The system written in the plain text form, over a new table.
inline types::StringRewriteSystem srs(const std::string& text) { return parser::parseSRS(text); }
/// The system of the rules written as texts (which may hold what the reader never makes,
/// such as an empty symbol), over a new table.
inline types::StringRewriteSystem srs(const text_model::RuleList& rules) { return text_model::fromRules(rules); }

/// The rules as texts, for cases that look at single rules.
inline text_model::RuleList rules(const types::StringRewriteSystem& system) { return text_model::toRules(system); }

/// One line "l -> r\n" per rule, symbols joined by single blanks.
inline std::string ruleLines(const text_model::RuleList& system) {
    std::string out;
    for (const text_model::Rule& r : system)
        out += text_model::showSequence(r.lhs) + " -> " + text_model::showSequence(r.rhs) + "\n";
    return out;
}
inline std::string ruleLines(const types::StringRewriteSystem& system) {
    return ruleLines(text_model::toRules(system));
}

/// A system of `rules` rules with sides of 0 to maxSide symbols out of `symbols` letters
/// named s0, s1, ...; the same seed gives the same system.
inline text_model::RuleList generated(unsigned seed, int rules, int symbols, int maxSide) {
    std::mt19937 rng(seed);
    auto side = [&] {
        text_model::Sequence seq(std::uniform_int_distribution<int>(0, maxSide)(rng));
        for (auto& s : seq) s = "s" + std::to_string(std::uniform_int_distribution<int>(0, symbols - 1)(rng));
        return seq;
    };
    text_model::RuleList out;
    for (int i = 0; i < rules; ++i) {
        text_model::Sequence lhs = side();
        out.push_back({lhs, side()});
    }
    return out;
}

}  // namespace zarvo::testing
