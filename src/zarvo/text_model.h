// The text-form model: a system as lists of symbol texts (RuleList), the first-order terms
// of its term form, and their text forms and figures. The tool runs on the compact model
// in types.h and calls nothing here: this one serves the tests, the fuzzers and the named
// functions that speak of symbol lists (parseRule, getXML, formatSRS of a rule list), none
// of which the tool calls. The conversions between the two models live here, so types.h
// never depends on it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "zarvo/types.h"

namespace zarvo::text_model {

using Symbol = std::string;  // one letter as text; equal texts are the same letter
using Sequence = std::vector<Symbol>;  // a string over the alphabet as texts, possibly empty

struct Rule {
    Sequence lhs;
    Sequence rhs;
    friend bool operator==(const Rule&, const Rule&) = default;
};

using RuleList = std::vector<Rule>;  // a system as texts

/// The distinct symbols in order of first occurrence (rule by rule, left side first).
std::vector<Symbol> alphabet(const RuleList& srs);

/// A first-order term: Fn (name, arguments) or Var (name).
/// Copying, comparing and destroying never recurse, so chains of a million symbols are safe.
struct Term {
    enum class Kind { Fn, Var };

    Kind kind = Kind::Var;
    std::string name;
    std::vector<Term> args;

    static Term fn(std::string name, std::vector<Term> args = {});
    static Term var(std::string name);

    Term() = default;
    Term(const Term& other);
    Term(Term&& other) noexcept = default;
    Term& operator=(const Term& other);
    Term& operator=(Term&& other) noexcept;
    ~Term();

    friend bool operator==(const Term& a, const Term& b);
};

/// Diagnostic text form, e.g. `Fn "a" [Var "X"]`; nothing in the tool shows it.
std::string showTermDiagnostic(const Term& t);

struct TermRule {
    Term lhs;
    Term rhs;
};

/// The plain SRS text form: "(RULES \n", one "l -> r,\n" per rule, then ")" (no line feed).
std::string showSRS(const RuleList& srs);
/// The symbols joined by one blank.
std::string showSequence(const Sequence& seq);
/// a1(a2(...an(t)...)); t itself for the empty sequence.
Term sequenceToTerm(const Sequence& seq, const Term& innermost);
/// One term rule per rule, both sides built around the same innermost term.
std::vector<TermRule> srsToTRS(const RuleList& srs, const Term& innermost);
/// name, or name(arg1,arg2,...) with no blanks.
std::string showTerm(const Term& t);
/// "(VAR v)\n(RULES\n", "   l -> r\n" per rule, "\n)\n".
std::string showTRS(const std::vector<TermRule>& rules, const std::string& var);

/// The same text as showTRS(srsToTRS(srs, Var v), v), written straight from the sequences:
/// the terms of a string rewriting system are chains, so nothing needs to be built.
std::string showSRSAsTRS(const RuleList& srs, const std::string& var);

std::size_t alphabet_size(const RuleList& srs);
std::size_t no_rules(const RuleList& srs);
std::size_t no_symbs(const RuleList& srs);
bool hasEmptyLHS(const RuleList& srs);
bool hasEmptyRHS(const RuleList& srs);

// ---- conversions to and from the compact model -----------------------------------------

/// The rules as texts, interned into a new table in order of first occurrence.
types::StringRewriteSystem fromRules(const RuleList& rules);
/// The rules of the system as texts.
RuleList toRules(const types::StringRewriteSystem& srs);

/// The same rules, compared by text.
bool operator==(const types::StringRewriteSystem& srs, const RuleList& rules);

}  // namespace zarvo::text_model
