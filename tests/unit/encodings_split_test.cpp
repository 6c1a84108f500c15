/*
 * Pins the rules that split, split2 and splitL produce, including their order, numbering and
 * count. A split cuts a left side into two non-empty parts and gets its own numbered Right marker,
 * which lets a rule apply across the ends of the string. The three encodings share the layout of
 * their output and differ in whether passed symbols are renamed and where the right side is
 * written. Other cases cover systems that have no split, duplicate rules, name clashes and an
 * empty symbol.
 */
#include <gtest/gtest.h>

#include "encodings_support.h"
#include "zarvo/encodings/split.h"
#include "zarvo/encodings/uncalled.h"

namespace {

using namespace zarvo::encodings;
using zarvo::testing::ruleLines;
using zarvo::testing::rules;
using zarvo::testing::srs;

TEST(Split, AllThreeVariantsOfOneSplit) {
    // For a | b the string "Begin b x a End" has the left side across its ends. It becomes "Wait
    // Right1 x a End", "Wait Ax Right1 a End" and "Wait Ax Left b a End". Left then walks back,
    // turning Ax into x, and Wait Left restores Begin, giving "Begin x b a End".
    EXPECT_EQ(ruleLines(split(srs("a b -> b a"))),
              "Begin b -> Wait Right1\n"
              "Right1 a End -> Left b a End\n"
              "Right1 a -> Aa Right1\n"
              "Right1 b -> Ab Right1\n"
              "Aa Left -> Left a\n"
              "Ab Left -> Left b\n"
              "Wait Left -> Begin\n"
              "a b -> b a\n");
    // Same steps as split, but passed symbols keep their names, so no A copies appear.
    EXPECT_EQ(ruleLines(split2(srs("a b -> b a"))),
              "Begin b -> Wait Right1\n"
              "Right1 a End -> Left b a End\n"
              "Right1 a -> a Right1\n"
              "Right1 b -> b Right1\n"
              "a Left -> Left a\n"
              "b Left -> Left b\n"
              "Wait Left -> Begin\n"
              "a b -> b a\n");
    // The right side is written at the front as soon as the split starts, and the End rule merely
    // removes the other part. "Begin b x a End" thus ends as "Begin b a x End".
    EXPECT_EQ(ruleLines(splitL(srs("a b -> b a"))),
              "Begin b -> Wait b a Right1\n"
              "Right1 a End -> Left End\n"
              "Right1 a -> a Right1\n"
              "Right1 b -> b Right1\n"
              "a Left -> Left a\n"
              "b Left -> Left b\n"
              "Wait Left -> Begin\n"
              "a b -> b a\n");
}

TEST(Split, SplitsAreNumberedAcrossRulesAndGroupsNestSymbolsOutside) {
    // The left side a b c splits as a | b c and a b | c, and d a as d | a, numbered 1 to 3 without
    // a restart at the second rule. In the group that passes symbols the symbol is the outer loop
    // and the split the inner one. In all there are 3 + 3 + 12 + 4 + 1 + 2 = 25 rules.
    EXPECT_EQ(ruleLines(split(srs("a b c -> c\nd a -> ,"))),
              "Begin b c -> Wait Right1\n"
              "Begin c -> Wait Right2\n"
              "Begin a -> Wait Right3\n"
              "Right1 a End -> Left c End\n"
              "Right2 a b End -> Left c End\n"
              "Right3 d End -> Left End\n"
              "Right1 a -> Aa Right1\n"
              "Right2 a -> Aa Right2\n"
              "Right3 a -> Aa Right3\n"
              "Right1 b -> Ab Right1\n"
              "Right2 b -> Ab Right2\n"
              "Right3 b -> Ab Right3\n"
              "Right1 c -> Ac Right1\n"
              "Right2 c -> Ac Right2\n"
              "Right3 c -> Ac Right3\n"
              "Right1 d -> Ad Right1\n"
              "Right2 d -> Ad Right2\n"
              "Right3 d -> Ad Right3\n"
              "Aa Left -> Left a\n"
              "Ab Left -> Left b\n"
              "Ac Left -> Left c\n"
              "Ad Left -> Left d\n"
              "Wait Left -> Begin\n"
              "a b c -> c\n"
              "d a -> \n");
}

TEST(Split, SystemsWithoutSplits) {
    // The three functions can stand in one braced list because they have the same type.
    for (auto variant : {split, split2, splitL}) EXPECT_EQ(ruleLines(variant({})), "Wait Left -> Begin\n");
    // A left side of one symbol has no cut with both parts non-empty, so no Begin or Right rule
    // appears. The Left rules depend on the alphabet alone and remain.
    EXPECT_EQ(ruleLines(split(srs("a -> b"))),
              "Aa Left -> Left a\n"
              "Ab Left -> Left b\n"
              "Wait Left -> Begin\n"
              "a -> b\n");
    EXPECT_EQ(ruleLines(split(srs(" -> ,"))), "Wait Left -> Begin\n -> \n");
}

// Equal rules are not merged: two copies of a b give Right1 and Right2, and both copies are kept
// at the end. The count is 4 + 4 + 2 + 1 + 2 = 13.
TEST(Split, DuplicateRulesGiveSplitsOfTheirOwn) {
    EXPECT_EQ(ruleLines(split2(srs("a b -> b a\na b -> b a"))),
              "Begin b -> Wait Right1\n"
              "Begin b -> Wait Right2\n"
              "Right1 a End -> Left b a End\n"
              "Right2 a End -> Left b a End\n"
              "Right1 a -> a Right1\n"
              "Right2 a -> a Right2\n"
              "Right1 b -> b Right1\n"
              "Right2 b -> b Right2\n"
              "a Left -> Left a\n"
              "b Left -> Left b\n"
              "Wait Left -> Begin\n"
              "a b -> b a\n"
              "a b -> b a\n");
}

TEST(Split, MarkerAndCopyOfASymbolSpelledLikeAMarkerDiffer) {
    // Markers are named before copies. The marker Begin takes ABegin, so the copy of the symbol
    // Begin has to move on to AABegin.
    EXPECT_EQ(ruleLines(split(srs("Begin x -> x"))),
              "ABegin x -> Wait Right1\n"
              "Right1 Begin End -> Left x End\n"
              "Right1 Begin -> AABegin Right1\n"
              "Right1 x -> Ax Right1\n"
              "AABegin Left -> Left Begin\n"
              "Ax Left -> Left x\n"
              "Wait Left -> ABegin\n"
              "Begin x -> x\n");
    EXPECT_EQ(ruleLines(split2(srs("Begin x -> x"))),
              "ABegin x -> Wait Right1\n"
              "Right1 Begin End -> Left x End\n"
              "Right1 Begin -> Begin Right1\n"
              "Right1 x -> x Right1\n"
              "Begin Left -> Left Begin\n"
              "x Left -> Left x\n"
              "Wait Left -> ABegin\n"
              "Begin x -> x\n");
    // There is a single split, so Right1 is the one numbered marker that clashes. Right2 and
    // Right3 are plain symbols here and get the ordinary copies ARight2 and ARight3.
    EXPECT_EQ(ruleLines(split(srs("Right1 Right2 -> Right3"))),
              "Begin Right2 -> Wait ARight1\n"
              "ARight1 Right1 End -> Left Right3 End\n"
              "ARight1 Right1 -> AARight1 ARight1\n"
              "ARight1 Right2 -> ARight2 ARight1\n"
              "ARight1 Right3 -> ARight3 ARight1\n"
              "AARight1 Left -> Left Right1\n"
              "ARight2 Left -> Left Right2\n"
              "ARight3 Left -> Left Right3\n"
              "Wait Left -> Begin\n"
              "Right1 Right2 -> Right3\n");
}

TEST(Split, TheTenthSplitMeetsASymbolRight10) {
    // Nine splits leave Right10 alone; ten make the marker ARight10.
    auto markerOfLastSplit = [](int splits) {
        // A left side of splits + 1 equal symbols has exactly that many cuts. The clash is tested
        // per marker, so with eleven splits the last one is still Right11.
        zarvo::text_model::RuleList system = {{zarvo::text_model::Sequence(splits + 1, "Right10"), {}}};
        auto out = rules(split2(srs(system)));
        // The Begin rules come first, one per split, and end in their marker. The last of them is
        // therefore at index splits - 1.
        return out[static_cast<std::size_t>(splits) - 1].rhs.back();
    };
    EXPECT_EQ(markerOfLastSplit(9), "Right9");
    EXPECT_EQ(markerOfLastSplit(10), "ARight10");
    EXPECT_EQ(markerOfLastSplit(11), "Right11");
}

TEST(Split, AnEmptySymbolIsCopiedLikeAnyOther) {
    // The copy of the empty name would be A, which is a symbol already, so it becomes AA and the
    // copy of A becomes AAA. In the listing the empty name shows as two blanks in a row.
    zarvo::text_model::RuleList system = {{{"", "A"}, {}}};
    EXPECT_EQ(ruleLines(split(srs(system))),
              "Begin A -> Wait Right1\n"
              "Right1  End -> Left End\n"
              "Right1  -> AA Right1\n"
              "Right1 A -> AAA Right1\n"
              "AA Left -> Left \n"
              "AAA Left -> Left A\n"
              "Wait Left -> Begin\n"
              " A -> \n");
}

// A split adds one Begin rule, one End rule and one rule per symbol. On top come a Left rule per
// symbol, the Wait rule and the input rules. For a b -> b a that is 2 + 2 + 2 + 1 + 1 = 8.
TEST(Split, RuleCountIsTwoMPlusMTimesVPlusVPlusOnePlusS) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        auto system = zarvo::testing::generated(seed, 20, 6, 5);
        std::size_t m = 0;
        // Sizes are unsigned, so an empty left side needs the guard: 0 - 1 would wrap to a huge
        // number.
        for (const auto& r : system) m += r.lhs.size() > 1 ? r.lhs.size() - 1 : 0;
        std::size_t v = zarvo::text_model::alphabet(system).size();
        std::size_t expected = 2 * m + m * v + v + 1 + system.size();
        EXPECT_EQ(split(srs(system)).size(), expected);
        EXPECT_EQ(split2(srs(system)).size(), expected);
        EXPECT_EQ(splitL(srs(system)).size(), expected);
    }
}

}  // namespace
