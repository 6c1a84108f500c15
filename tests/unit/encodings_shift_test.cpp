/*
 * Pins the rules, their order and their number for shift3 and the variants shift and shift2, and
 * checks the CopyLevels table of fresh names directly. Systems come from text through srs, and
 * results are compared as rule lines or as single rules taken by index. The length of the longest
 * left side decides how many M markers a rule carries, so several cases vary that length while the
 * rest stays small. Name clashes and fatal messages are checked as exact strings.
 */
#include <gtest/gtest.h>

#include "encodings_support.h"
#include "zarvo/encodings/levels.h"
#include "zarvo/encodings/shift.h"
#include "zarvo/encodings/uncalled.h"

namespace {

using namespace zarvo::encodings;
using zarvo::testing::fatalMessage;
using zarvo::testing::ruleLines;
using zarvo::testing::rules;
using zarvo::testing::srs;

// The rules move symbols from the front of the string to its end. From "B b a E" come "W M V b a
// E", "W V Xb a E", "W V a Xb E" and "W V a b E". Then W V becomes R L, the rule for a b gives "R
// D b a E", and R D closes the round with "B b a E". M -> lets a round shift fewer symbols than it
// has markers for.
TEST(Shift3, OneRuleOfTwoSymbols) {
    EXPECT_EQ(ruleLines(shift3(srs("a b -> b a"))),
              "B -> W M V\n"
              "M -> \n"
              "M V a -> V Xa\n"
              "M V b -> V Xb\n"
              "Xa a -> a Xa\n"
              "Xa b -> b Xa\n"
              "Xb a -> a Xb\n"
              "Xb b -> b Xb\n"
              "Xa E -> a E\n"
              "Xb E -> b E\n"
              "W V -> R L\n"
              "L a -> Ya L\n"
              "L b -> Yb L\n"
              "L a b -> D b a\n"
              "Ya D -> D a\n"
              "Yb D -> D b\n"
              "R D -> B\n");
}

// The run of M is one shorter than the longest left side and never below zero: a b c gives two,
// while a and an empty side give none. The row with b c d on the right shows that a long right
// side adds nothing.
TEST(Shift3, OnlyLeftSidesCountForTheRunOfMarkers) {
    struct Row {
        const char* system;
        const char* first;
        const char* lastGroup8;  // the rule of the last input rule
        std::size_t rules;
    };
    const Row rows[] = {
        {"a -> b", "B -> W V\n", "L a -> D b\n", 17},
        {"a -> b c d", "B -> W V\n", "L a -> D b c d\n", 37},
        {" -> a", "B -> W V\n", "L -> D a\n", 10},
        {"a b c -> c\nb -> ,", "B -> W M M V\n", "L b -> D\n", 27},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.system);
        auto in = srs(row.system);
        auto out = rules(shift3(in));
        // The sizes follow (k + 2) squared plus the number of input rules, for example 25 + 2 = 27
        // for three symbols and two rules. A mismatch ends the test here, before the computed
        // index is used.
        ASSERT_EQ(out.size(), row.rules);
        // Groups 9 and 10 follow group 8: one rule per symbol, then R D -> B.
        std::size_t k = zarvo::types::alphabet(in).size();
        // Behind the last encoded input rule stand k rules for D and the closing one, so its index
        // is size - 1 - k - 1. In the first row that is 17 - 2 - 2 = 13.
        EXPECT_EQ(ruleLines({out.front(), out[out.size() - k - 2]}), std::string(row.first) + row.lastGroup8);
    }
    EXPECT_EQ(ruleLines(shift3(srs(" -> a"))),
              "B -> W V\n"
              "M -> \n"
              "M V a -> V Xa\n"
              "Xa a -> a Xa\n"
              "Xa E -> a E\n"
              "W V -> R L\n"
              "L a -> Ya L\n"
              "L -> D a\n"
              "Ya D -> D a\n"
              "R D -> B\n");
}

// With no left side to measure, the run of M is empty, and with no symbols just the four fixed
// rules remain.
TEST(Shift3, TheEmptySystemTakesNZero) {
    EXPECT_EQ(ruleLines(shift3({})),
              "B -> W V\n"
              "M -> \n"
              "W V -> R L\n"
              "R D -> B\n");
}

TEST(Shift3, NamesInUseLengthenCopiesAndMarkers) {
    // Xa comes before a in the alphabet and takes XXa as its copy. For a both Xa and XXa are then
    // gone, which leaves XXXa. The Y copies meet no clash and stay short. The marker B is in use
    // as a symbol and becomes ZB.
    EXPECT_EQ(ruleLines(shift3(srs("B Xa -> a"))),
              "ZB -> W M V\n"
              "M -> \n"
              "M V B -> V XB\n"
              "M V Xa -> V XXa\n"
              "M V a -> V XXXa\n"
              "XB B -> B XB\n"
              "XB Xa -> Xa XB\n"
              "XB a -> a XB\n"
              "XXa B -> B XXa\n"
              "XXa Xa -> Xa XXa\n"
              "XXa a -> a XXa\n"
              "XXXa B -> B XXXa\n"
              "XXXa Xa -> Xa XXXa\n"
              "XXXa a -> a XXXa\n"
              "XB E -> B E\n"
              "XXa E -> Xa E\n"
              "XXXa E -> a E\n"
              "W V -> R L\n"
              "L B -> YB L\n"
              "L Xa -> YXa L\n"
              "L a -> Ya L\n"
              "L B Xa -> D a\n"
              "YB D -> D B\n"
              "YXa D -> D Xa\n"
              "Ya D -> D a\n"
              "R D -> ZB\n");
    EXPECT_EQ(rules(shift3(srs("B ZB -> "))).front().lhs, (zarvo::text_model::Sequence{"ZZB"}));
}

TEST(Shift3, AnEmptySymbolIsAnInternalError) {
    zarvo::text_model::RuleList system = {{{"a"}, {"", "a"}}};
    EXPECT_EQ(fatalMessage([&] { shift3(srs(system)); }), "<internal error>: get called with []");
}

// The square covers k * k rules for pairs, four groups of k and four fixed rules. With k = 2 and
// one input rule this gives 16 + 1 = 17, as in the first listing.
TEST(Shift3, RuleCountIsKPlusTwoSquaredPlusS) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        auto system = zarvo::testing::generated(seed, 15, 8, 4);
        std::size_t k = zarvo::text_model::alphabet(system).size();
        EXPECT_EQ(shift3(srs(system)).size(), (k + 2) * (k + 2) + system.size());
    }
}

TEST(CopyLevels, UnknownLevelsAndNamesAreInternalErrors) {
    zarvo::types::SymbolTable table;
    const zarvo::types::SymbolId a = table.intern("a");
    const std::string_view markers[] = {"B"};
    const CopyLevels levels(table, {&a, 1}, "XY", markers, 'Z', "ZARVO/Encoding/Shift");
    // Level 3 is the one with the prefix Y, the second letter of "XY". Level 0 holds the markers,
    // here B under its own name because the table has no clash.
    EXPECT_EQ(table.name(levels.get(3, "a")), "Ya");
    EXPECT_EQ(levels.fresh(0), (tools::NameMap{{"B", "B"}}));
    EXPECT_EQ(fatalMessage([&] { levels.fresh(4); }),
              "ZARVO/Encoding/Shift: non-exhaustive case analysis in function fresh");
    // get reports an unknown level with the message of fresh, so both fail alike.
    EXPECT_EQ(fatalMessage([&] { levels.get(-1, "a"); }),
              "ZARVO/Encoding/Shift: non-exhaustive case analysis in function fresh");
    // Level 0 exists but knows markers and not the symbol a, which is a different failure from an
    // unknown level.
    EXPECT_EQ(fatalMessage([&] { levels.get(0, "a"); }), "<internal error>: did not find fresh symbol for: \"a\"");
    // The empty name is reported ahead of the level, even for a number as high as 7.
    EXPECT_EQ(fatalMessage([&] { levels.get(7, ""); }), "<internal error>: get called with []");
}

TEST(ShiftVariants, OneRuleOfTwoSymbols) {
    // This variant puts M into the right sides of the input rules and has no phase markers. After
    // the rule a b -> M b a, "B M b a E" becomes "B Rb a E", "B a Rb E" and "B a b E", where the
    // rule fits again.
    EXPECT_EQ(ruleLines(shift(srs("a b -> b a"))),
              "a b -> M b a\n"
              "a M -> M a\n"
              "b M -> M b\n"
              "M -> \n"
              "B M a -> B Ra\n"
              "B M M a -> B M Ra\n"
              "B M b -> B Rb\n"
              "B M M b -> B M Rb\n"
              "Ra a -> a Ra\n"
              "Ra b -> b Ra\n"
              "Rb a -> a Rb\n"
              "Rb b -> b Rb\n"
              "Ra E -> a E\n"
              "Rb E -> b E\n");
    // Here the encoded input rules come first, and M is added by the rules for B, once per symbol.
    EXPECT_EQ(ruleLines(shift2(srs("a b -> b a"))),
              "L a b -> R b a\n"
              "B a -> W L M a\n"
              "B b -> W L M b\n"
              "L M -> L\n"
              "M a -> S a\n"
              "M b -> S b\n"
              "S a a -> a S a\n"
              "S a b -> b S a\n"
              "S b a -> a S b\n"
              "S b b -> b S b\n"
              "S E -> E\n"
              "L a -> a L\n"
              "L b -> b L\n"
              "a R -> R a\n"
              "b R -> R b\n"
              "W R -> B\n");
}

TEST(ShiftVariants, EmptySystemsAndNamesInUse) {
    EXPECT_EQ(ruleLines(shift({})), "M -> \n");
    EXPECT_EQ(ruleLines(shift2({})), "L M -> L\nS E -> E\nW R -> B\n");
    // M is an input symbol, so the marker becomes AM. The first eight rules are one input rule,
    // three for B, one for L and three for AM, which shows the marker in all its places.
    auto out = rules(shift2(srs("a b -> M")));
    out.resize(8);
    EXPECT_EQ(ruleLines(out),
              "L a b -> R M\n"
              "B a -> W L AM a\n"
              "B b -> W L AM b\n"
              "B M -> W L AM M\n"
              "L AM -> L\n"
              "AM a -> S a\n"
              "AM b -> S b\n"
              "AM M -> S M\n");
    // Empty left sides only: no marker M before the right sides.
    EXPECT_EQ(ruleLines({rules(shift(srs(" -> a"))).front(), rules(shift2(srs(" -> a")))[1]}), " -> a\nB a -> W L a\n");
}

}  // namespace
