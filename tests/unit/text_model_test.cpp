/*
 * Builds small rule lists and terms and compares their written text, byte for byte, with the
 * expected plain or term notation. The counts over symbols and rules are checked on lists of the
 * same kind, empty sides and empty lists included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zarvo/text_model.h"

namespace {

using namespace zarvo::text_model;

RuleList abba() { return {{{"a", "b"}, {"b", "a"}}, {{"c"}, {}}}; }

TEST(TextForms, ShowSRS) {
    EXPECT_EQ(showSRS(abba()), "(RULES \na b -> b a,\nc -> ,\n)");
    EXPECT_EQ(showSRS(RuleList{}), "(RULES \n)");
    EXPECT_EQ(showSRS(RuleList{{{}, {}}}), "(RULES \n -> ,\n)");
}

TEST(TextForms, ShowTRS) {
    // Each symbol wraps the variable as a one-argument function, so the empty right side of the
    // rule for c becomes the bare X.
    EXPECT_EQ(showTRS(srsToTRS(abba(), Term::var("X")), "X"),
              "(VAR X)\n(RULES\n   a(b(X)) -> b(a(X))\n   c(X) -> X\n\n)\n");
    EXPECT_EQ(showTRS({}, "X"), "(VAR X)\n(RULES\n\n)\n");
    EXPECT_EQ(showTRS(srsToTRS({{{}, {}}}, Term::var("X")), "X"), "(VAR X)\n(RULES\n   X -> X\n\n)\n");
}

TEST(TextForms, DirectTermFormEqualsTheTermWriter) {
    const RuleList systems[] = {
        {}, abba(), {{{}, {}}}, {{{"a", "b", "c"}, {}}, {{}, {"\xCE\xB1", "b"}}, {{"x"}, {"x"}}}};
    for (const RuleList& srs : systems) {
        SCOPED_TRACE(showSRS(srs));
        for (const char* var : {"X", "var"}) {
            std::string direct = showSRSAsTRS(srs, var);
            EXPECT_EQ(direct, showTRS(srsToTRS(srs, Term::var(var)), var));
        }
    }
}

TEST(TextForms, ShowTermWithSeveralArguments) {
    Term t = Term::fn("f", {Term::var("x"), Term::fn("c"), Term::fn("g", {Term::var("y")})});
    EXPECT_EQ(showTerm(t), "f(x,c,g(y))");
    EXPECT_EQ(showTermDiagnostic(Term::fn("g", {Term::var("y")})), "Fn \"g\" [(Var \"y\")]");
    EXPECT_EQ(showSequence({"a", "b"}), "a b");
    EXPECT_EQ(showSequence({}), "");
}

TEST(Terms, DeepChainsCopyCompareAndDieWithoutRecursion) {
    // At a million levels, one stack frame per level would be likely to overflow the stack in
    // copying, comparing or destroying.
    Sequence seq(1000000, "a");
    Term t = sequenceToTerm(seq, Term::var("X"));
    Term copy = t;
    EXPECT_TRUE(copy == t);
    copy = Term::var("Y");
    EXPECT_FALSE(copy == t);
    // Each symbol writes three bytes, its name and two parentheses, and the innermost X adds one:
    // 3000001.
    EXPECT_EQ(showTerm(t).size(), 1000000 * 3 + 1);
}

TEST(Statistics, CountSymbolsRulesAndEmptySides) {
    RuleList srs = {{{"b", "a"}, {"c"}}, {{}, {"a", "d"}}, {{"a"}, {}}};
    EXPECT_EQ(alphabet(srs), (std::vector<Symbol>{"b", "a", "c", "d"}));
    EXPECT_EQ(alphabet_size(srs), 4u);
    EXPECT_EQ(no_rules(srs), 3u);
    // Counts occurrences, not distinct symbols: 2 + 1 + 0 + 2 + 1 + 0 = 6, while the alphabet
    // holds 4.
    EXPECT_EQ(no_symbs(srs), 6u);
    EXPECT_TRUE(hasEmptyLHS(srs));
    EXPECT_TRUE(hasEmptyRHS(srs));
    EXPECT_EQ(alphabet_size(RuleList{}), 0u);
    EXPECT_FALSE(hasEmptyLHS(RuleList{}));
    EXPECT_FALSE(hasEmptyRHS(RuleList{}));
}

}  // namespace
