#include <gtest/gtest.h>

#include "cli_support.h"

namespace {

using zarvo::testing::ScratchDir;

TEST(EncodeCli, PrintsThePlainForm) {
    ScratchDir dir;
    dir.write("in.srs", "a b -> b a\n");
    auto r = dir.run({"encode", "srs", "none", "in.srs"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "(RULES \na b -> b a,\n)\n");
    EXPECT_EQ(r.err, "");
}

}  // namespace
