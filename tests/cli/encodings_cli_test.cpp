/*
 * Runs the command line tool on small systems in a scratch directory and compares what it prints
 * with fixed text or with a second run. The tests cover which transformation a word selects, the
 * order in which two words apply, the result for an input with no rules, and the statistics line.
 * Inputs are written first, and the runs name them relative to that directory.
 */
#include <gtest/gtest.h>

#include "../common/scratch.h"

namespace {

using zarvo::testing::ScratchDir;

TEST(EncodingsCli, EveryWordReachesItsTransformation) {
    ScratchDir dir;
    dir.write("in.srs", "a b -> b a\n");
    struct Row {
        const char* word;
        const char* firstRules;  // the text up to and including the second rule
    };
    // The split2 row runs one rule further, because its first two rules equal those of split; the
    // third, Right1 a -> a Right1, stands where split has Right1 a -> Aa Right1.
    const Row rows[] = {
        {"split", "(RULES \nBegin b -> Wait Right1,\nRight1 a End -> Left b a End,\n"},
        {"SPLIT", "(RULES \nBegin b -> Wait Right1,\nRight1 a End -> Left b a End,\n"},
        {"split2", "(RULES \nBegin b -> Wait Right1,\nRight1 a End -> Left b a End,\nRight1 a -> a Right1,\n"},
        {"shift", "(RULES \nB -> W M V,\nM -> ,\n"},
        {"SHIFT", "(RULES \nB -> W M V,\nM -> ,\n"},
        {"rotate", "(RULES \nbegin end -> rewrite end,\nbegin a -> rotate cut Ca guess,\n"},
        {"ROTATE", "(RULES \nbegin end -> rewrite end,\nbegin a -> rotate cut Ca guess,\n"},
        {"srscyc", "(RULES \nR E -> L E,\na L -> L Aa,\n"},
        {"SRSCYC", "(RULES \nR E -> L E,\na L -> L Aa,\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.word);
        auto r = dir.run({"encode", "srs", row.word, "in.srs"});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out.substr(0, std::string(row.firstRules).size()), row.firstRules);
    }
    auto r = dir.run({"encode", "srs", "srscyc", "in.srs"});
    EXPECT_EQ(r.out,
              "(RULES \nR E -> L E,\na L -> L Aa,\nb L -> L Ab,\nR Aa -> a R,\nR Ab -> b R,\na b L -> b a R,\n)\n");
}

TEST(EncodingsCli, EncodingWordsApplyFirstToLast) {
    ScratchDir dir;
    dir.write("in.srs", "a b -> b a\nc -> ,\nb c c -> a\n");
    for (auto [first, second] : {std::pair{"srscyc", "split"}, std::pair{"split", "srscyc"}}) {
        SCOPED_TRACE(std::string(first) + " " + second);
        auto chained = dir.run({"encode", "srs", first, second, "in.srs"});
        auto mid = dir.run({"encode", "srs", first, "in.srs", "-omid.srs"});
        // Both compared results come from stdout, where the text ends in a line feed that a file
        // written with -o lacks.
        auto stepwise = dir.run({"encode", "srs", second, "mid.srs"});
        ASSERT_EQ(chained.status, 0);
        ASSERT_EQ(mid.status, 0);
        EXPECT_EQ(chained.err, "");
        EXPECT_EQ(chained.out, stepwise.out);
    }
    // Without this difference, the equality above would also hold for a tool that applied the
    // words in reverse.
    EXPECT_NE(dir.run({"encode", "srs", "srscyc", "split", "in.srs"}).out,
              dir.run({"encode", "srs", "split", "srscyc", "in.srs"}).out);
}

TEST(EncodingsCli, TheEmptySystemUnderShift) {
    ScratchDir dir;
    dir.write("empty.srs", "");
    auto r = dir.run({"encode", "srs", "shift", "empty.srs", "-oout.srs"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out + r.err, "");
    EXPECT_EQ(dir.read("out.srs"), "(RULES \nB -> W V,\nM -> ,\nW V -> R L,\nR D -> B,\n)");
}

TEST(EncodingsCli, StatisticOfAnEncodedSystem) {
    ScratchDir dir;
    dir.write("x.srs", "a b -> b a\n");
    auto r = dir.run({"statistic", "split", "x.srs"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // Symbols are counted by occurrence on both sides: the eight rules hold 4 + 7 + 4 + 4 + 4 + 4
    // + 3 + 4 = 34.
    EXPECT_EQ(r.out, "File: \tx-split\tAlphabet:\t9\tRules:\t8\tSymbols:\t34\tEmptyRHS:\tFalse\tEmptyLHS:\tFalse\n");
}

}  // namespace
