/*
 * Pins the exact rules, and their order, that rotate2 and the variant rotate produce for small
 * rewriting systems. Listing cases compare a whole encoded system as text. Cases with larger
 * output pick rules by index instead, and those indexes rest on the group order that the full
 * listings spell out, so regrouping the rules means updating both. Further cases cover markers
 * that clash with input symbols, an empty symbol, and the number of rules on generated systems.
 */
#include <gtest/gtest.h>

#include "encodings_support.h"
#include "zarvo/encodings/rotate.h"
#include "zarvo/encodings/uncalled.h"

namespace {

using namespace zarvo::encodings;
using zarvo::testing::fatalMessage;
using zarvo::testing::ruleLines;
using zarvo::testing::rules;
using zarvo::testing::srs;

// The rules turn a string between begin and end. With a b -> b a, "begin b a end" becomes "rotate
// cut Cb guess a end", then "rotate cut moveleft Ba Ab wait end", "rotate Da cut Cb goright wait
// end", "rotate Da finish2 b end" and "rewrite a b end". There the input rule applies and gives
// "begin b a end". The prefixes B, A, C and D keep symbols in different phases apart.
TEST(Rotate2, OneRuleOfTwoSymbols) {
    EXPECT_EQ(ruleLines(rotate2(srs("a b -> b a"))),
              "begin end -> rewrite end\n"
              "begin a -> rotate cut Ca guess\n"
              "begin b -> rotate cut Cb guess\n"
              "guess a -> Ca guess\n"
              "guess b -> Cb guess\n"
              "guess a -> moveleft Ba wait\n"
              "guess b -> moveleft Bb wait\n"
              "guess end -> finish end\n"
              "Ca moveleft Ba -> moveleft Ba Aa\n"
              "Cb moveleft Ba -> moveleft Ba Ab\n"
              "Ca moveleft Bb -> moveleft Bb Aa\n"
              "Cb moveleft Bb -> moveleft Bb Ab\n"
              "cut moveleft Ba -> Da cut goright\n"
              "cut moveleft Bb -> Db cut goright\n"
              "goright Aa -> Ca goright\n"
              "goright Ab -> Cb goright\n"
              "goright wait a -> moveleft Ba wait\n"
              "goright wait b -> moveleft Bb wait\n"
              "goright wait end -> finish end\n"
              "Ca finish -> finish a\n"
              "Cb finish -> finish b\n"
              "cut finish -> finish2\n"
              "Da finish2 -> finish2 a\n"
              "Db finish2 -> finish2 b\n"
              "rotate finish2 -> rewrite\n"
              "rewrite a b -> begin b a\n");
}

TEST(Rotate2, EmptySystemAndEmptySides) {
    EXPECT_EQ(ruleLines(rotate2({})),
              "begin end -> rewrite end\n"
              "guess end -> finish end\n"
              "goright wait end -> finish end\n"
              "cut finish -> finish2\n"
              "rotate finish2 -> rewrite\n");
    auto out = rules(rotate2(srs(" -> a\nb -> ,")));
    // Two symbols and two input rules give 4 + 16 + 5 + 2 = 27 rules, so the encoded input rules
    // sit last, at 25 and 26, in input order. An empty side leaves just the marker.
    ASSERT_EQ(out.size(), 27u);
    EXPECT_EQ(ruleLines({out[25], out[26]}), "rewrite -> begin a\nrewrite b -> begin\n");
}

TEST(Rotate2, NamesInUseLengthenCopiesAndMarkers) {
    auto out = rules(rotate2(srs("a Aa -> begin")));
    // With three symbols and one rule the size is 9 + 24 + 5 + 1. The assertion stops the test
    // before any index below could run past the end.
    ASSERT_EQ(out.size(), 39u);
    // Symbols get copies in order of first occurrence. For a the name Aa is in use, so its copy is
    // AAa; the copy of Aa then finds AAa taken and becomes AAAa. The marker begin clashes with an
    // input symbol and turns into Ebegin. Index 11 opens the moveleft group, after 1 + 3 + 3 + 3 +
    // 1 rules.
    EXPECT_EQ(ruleLines({out.front(), out[11], out.back()}),
              "Ebegin end -> rewrite end\n"
              "Ca moveleft Ba -> moveleft Ba AAa\n"
              "rewrite a Aa -> Ebegin begin\n");
    // All four copy levels of the three symbols, through the rules that show them.
    EXPECT_EQ(ruleLines({out[17], out[18], out[19], out[23], out[24], out[25]}),
              "Ca moveleft Bbegin -> moveleft Bbegin AAa\n"
              "CAa moveleft Bbegin -> moveleft Bbegin AAAa\n"
              "Cbegin moveleft Bbegin -> moveleft Bbegin Abegin\n"
              "goright AAa -> Ca goright\n"
              "goright AAAa -> CAa goright\n"
              "goright Abegin -> Cbegin goright\n");
    EXPECT_EQ(ruleLines({out[34], out[35], out[36]}),
              "Da finish2 -> finish2 a\n"
              "DAa finish2 -> finish2 Aa\n"
              "Dbegin finish2 -> finish2 begin\n");
    // One added letter is not enough when the input also uses Ebegin, so the prefix is repeated
    // until the name is free.
    EXPECT_EQ(rules(rotate2(srs("Ebegin begin -> "))).front().lhs, (zarvo::text_model::Sequence{"EEbegin", "end"}));
}

TEST(Rotate2, AnEmptySymbolIsAnInternalError) {
    // The rule is given as texts because the reader never makes an empty symbol. It stands in a
    // right side, which shows that both sides count for the alphabet.
    zarvo::text_model::RuleList system = {{{"a"}, {"", "b"}}};
    EXPECT_EQ(fatalMessage([&] { rotate2(srs(system)); }), "<internal error>: get called with []");
}

// One group has a rule per pair of symbols, eight groups have a rule per symbol, five rules are
// fixed, and each input rule adds one. For k = 2 and one input rule that is 4 + 16 + 5 + 1 = 26,
// the length of the first listing.
TEST(Rotate2, RuleCountIsKSquaredPlusEightKPlusFivePlusS) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        auto system = zarvo::testing::generated(seed, 15, 8, 4);
        std::size_t k = zarvo::text_model::alphabet(system).size();
        EXPECT_EQ(rotate2(srs(system)).size(), k * k + 8 * k + 5 + system.size());
    }
}

// Symbols keep their own names here, and a single finish marker does the work of finish and
// finish2. Without the D group there are seven groups per symbol, so this listing has 4 + 14 + 5 +
// 1 = 24 rules.
TEST(Rotate, TheVariantWithoutCopyLevels) {
    EXPECT_EQ(ruleLines(rotate(srs("a b -> b a"))),
              "begin end -> rewrite end\n"
              "begin a -> rotate cut a guess\n"
              "begin b -> rotate cut b guess\n"
              "guess a -> a guess\n"
              "guess b -> b guess\n"
              "guess a -> moveleft a wait\n"
              "guess b -> moveleft b wait\n"
              "guess end -> finish end\n"
              "a moveleft a -> moveleft a a\n"
              "b moveleft a -> moveleft a b\n"
              "a moveleft b -> moveleft b a\n"
              "b moveleft b -> moveleft b b\n"
              "cut moveleft a -> a cut goright\n"
              "cut moveleft b -> b cut goright\n"
              "goright a -> a goright\n"
              "goright b -> b goright\n"
              "goright wait a -> moveleft a wait\n"
              "goright wait b -> moveleft b wait\n"
              "goright wait end -> finish end\n"
              "a finish -> finish a\n"
              "b finish -> finish b\n"
              "cut finish -> finish\n"
              "rotate finish -> rewrite\n"
              "rewrite a b -> begin b a\n");
    EXPECT_EQ(ruleLines(rotate({})),
              "begin end -> rewrite end\n"
              "guess end -> finish end\n"
              "goright wait end -> finish end\n"
              "cut finish -> finish\n"
              "rotate finish -> rewrite\n");
    // Clashing markers take the prefix A here, not E as in rotate2. Since begin and Abegin are
    // both in use, the marker becomes AAbegin.
    auto out = rules(rotate(srs("begin finish -> Abegin a")));
    EXPECT_EQ(ruleLines({out.front(), out[out.size() - 3], out.back()}),
              "AAbegin end -> rewrite end\n"
              "cut Afinish -> Afinish\n"
              "rewrite begin finish -> AAbegin Abegin a\n");
}

}  // namespace
