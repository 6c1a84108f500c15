// The rewrite-system model shared by every module: symbols, sequences, rules and systems,
// the term form of a system, its two text forms and the statistics of statistic mode.
// Everything here is a pure function; nothing reads or writes files.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zarvo::types {

using Symbol = std::string;             // one letter; equal texts are the same letter
using Sequence = std::vector<Symbol>;   // a string over the alphabet, possibly empty

struct Rule {
    Sequence lhs;
    Sequence rhs;
    friend bool operator==(const Rule&, const Rule&) = default;
};

using StringRewriteSystem = std::vector<Rule>;  // in the order read, duplicates kept

/// The distinct symbols in order of first occurrence (rule by rule, left side first).
std::vector<Symbol> alphabet(const StringRewriteSystem& srs);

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
std::string showSRS(const StringRewriteSystem& srs);
/// The symbols joined by one blank.
std::string showSequence(const Sequence& seq);
/// a1(a2(...an(t)...)); t itself for the empty sequence.
Term sequenceToTerm(const Sequence& seq, const Term& innermost);
/// One term rule per rule, both sides built around the same innermost term.
std::vector<TermRule> srsToTRS(const StringRewriteSystem& srs, const Term& innermost);
/// name, or name(arg1,arg2,...) with no blanks.
std::string showTerm(const Term& t);
/// "(VAR v)\n(RULES\n", "   l -> r\n" per rule, "\n)\n".
std::string showTRS(const std::vector<TermRule>& rules, const std::string& var);

/// The same text as showTRS(srsToTRS(srs, Var v), v), written straight from the sequences:
/// the terms of a string rewriting system are chains, so nothing needs to be built.
std::string showSRSAsTRS(const StringRewriteSystem& srs, const std::string& var);

std::size_t alphabet_size(const StringRewriteSystem& srs);
std::size_t no_rules(const StringRewriteSystem& srs);
std::size_t no_symbs(const StringRewriteSystem& srs);
bool hasEmptyLHS(const StringRewriteSystem& srs);
bool hasEmptyRHS(const StringRewriteSystem& srs);

}  // namespace zarvo::types
