// The command line's functions that the tool itself does not call, printed as the modes
// print: the statistic line of a whole system, and the notice of an unbuilt feature.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "zarvo/cli/cli.h"
#include "zarvo/parser.h"

namespace {

std::string printed(void (*print)()) {
    ::testing::internal::CaptureStdout();
    print();
    std::cout.flush();
    return ::testing::internal::GetCapturedStdout();
}

TEST(CliNamedFunctions, StatisticLineOfAWholeSystem) {
    static const zarvo::types::StringRewriteSystem srs = zarvo::parser::parseSRS("a b -> b a\nc ->\n");
    EXPECT_EQ(printed([] { zarvo::cli::prettyStat(srs, "in-none"); }),
              "File: \tin-none\tAlphabet:\t3\tRules:\t2\tSymbols:\t5\tEmptyRHS:\tTrue\tEmptyLHS:\tFalse\n");
}

TEST(CliNamedFunctions, TheNoticeOfAFeatureNotBuilt) {
    EXPECT_EQ(printed(zarvo::cli::tbd), "feature not implemented yet\n");
}

}  // namespace
