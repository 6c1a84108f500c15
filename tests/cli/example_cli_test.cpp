// The bundled example gives exactly the output the README shows.
#include <gtest/gtest.h>

#include "../common/scratch.h"

namespace {

TEST(Example, SplitOfTheBundledSystem) {
    zarvo::testing::RunResult r =
        zarvo::testing::run({"encode", "srs", "split", zarvo::testing::sourceDir() + "/examples/abba.srs"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // Two rules come from the one way to cut a b, four from the symbols a and b (two each), then
    // the closing Wait Left -> Begin and the input rule itself: 2 + 4 + 1 + 1 = 8.
    EXPECT_EQ(r.out,
              "(RULES \n"
              "Begin b -> Wait Right1,\n"
              "Right1 a End -> Left b a End,\n"
              "Right1 a -> Aa Right1,\n"
              "Right1 b -> Ab Right1,\n"
              "Aa Left -> Left a,\n"
              "Ab Left -> Left b,\n"
              "Wait Left -> Begin,\n"
              "a b -> b a,\n"
              ")\n");
}

}  // namespace
