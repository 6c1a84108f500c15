// What the compact model adds to the encodings: chains share one symbol table, every step
// interning its fresh names into the table of its input and choosing them against its own
// alphabet only; and an output too large to hold is refused before it is built.
#include <gtest/gtest.h>

#include "encodings_support.h"
#include "zarvo/encoding.h"
#include "zarvo/encodings/rotate.h"
#include "zarvo/encodings/shift.h"
#include "zarvo/encodings/split.h"
#include "zarvo/encodings/srs2cyc.h"

namespace {

using zarvo::encoding::Encoding;
using zarvo::testing::fatalMessage;
using zarvo::testing::ruleLines;
using zarvo::testing::srs;

TEST(EncodingChains, TheSecondStepAvoidsTheNamesOfTheFirst) {
    const auto in = srs("a -> b");
    const auto out = zarvo::encoding::applyEncodings({Encoding::SRSCYC, Encoding::NONE, Encoding::SRSCYC}, in);
    EXPECT_EQ(out.sharedTable(), in.sharedTable());
    EXPECT_EQ(ruleLines(out),
              "AR AE -> AL AE\n"
              "R AL -> AL AAR\n"
              "E AL -> AL AAE\n"
              "L AL -> AL AAL\n"
              "a AL -> AL AAa\n"
              "Aa AL -> AL AAAa\n"
              "b AL -> AL AAb\n"
              "Ab AL -> AL AAAb\n"
              "AR AAR -> R AR\n"
              "AR AAE -> E AR\n"
              "AR AAL -> L AR\n"
              "AR AAa -> a AR\n"
              "AR AAAa -> Aa AR\n"
              "AR AAb -> b AR\n"
              "AR AAAb -> Ab AR\n"
              "R E AL -> L E AR\n"
              "a L AL -> L Aa AR\n"
              "b L AL -> L Ab AR\n"
              "R Aa AL -> a R AR\n"
              "R Ab AL -> b R AR\n"
              "a L AL -> b R AR\n");
}

TEST(EncodingChains, ANameLeftInTheTableButNotInTheAlphabetIsFree) {
    // shift3 of the empty system interns the marker E but writes no rule with it.
    const auto shifted = zarvo::encoding::shift3(srs(""));
    ASSERT_EQ(ruleLines(shifted), "B -> W V\nM -> \nW V -> R L\nR D -> B\n");
    const zarvo::types::SymbolId e = shifted.table().find("E");
    ASSERT_NE(e, zarvo::types::kNoSymbol);

    const auto out = zarvo::encoding::srs2cyc(shifted);
    EXPECT_EQ(out.sharedTable(), shifted.sharedTable());
    EXPECT_EQ(ruleLines(out),
              "AR E -> AL E\n"
              "B AL -> AL AB\n"
              "W AL -> AL AW\n"
              "V AL -> AL AV\n"
              "M AL -> AL AM\n"
              "R AL -> AL AAR\n"
              "L AL -> AL AAL\n"
              "D AL -> AL AD\n"
              "AR AB -> B AR\n"
              "AR AW -> W AR\n"
              "AR AV -> V AR\n"
              "AR AM -> M AR\n"
              "AR AAR -> R AR\n"
              "AR AAL -> L AR\n"
              "AR AD -> D AR\n"
              "B AL -> W V AR\n"
              "M AL -> AR\n"
              "W V AL -> R L AR\n"
              "R D AL -> B AR\n");
    EXPECT_EQ(out.lhs(0)[1], e);  // the marker E is the table's entry, not a second one
}

TEST(EncodingOutputs, TooLargeToHoldIsAFatalErrorBeforeAnythingIsBuilt) {
    // One rule whose left side holds n = 2^17 distinct symbols: rotate2 and shift3 would
    // write about k^2 = 1.7e10 rules, split m times |V| with m = n - 1 cuts.
    constexpr std::size_t n = std::size_t{1} << 17;
    zarvo::text_model::Rule wide;
    for (std::size_t i = 0; i < n; ++i) wide.lhs.push_back("s" + std::to_string(i));
    const auto in = srs(zarvo::text_model::RuleList{wide});
    struct Row {
        const char* name;
        zarvo::types::StringRewriteSystem (*encode)(const zarvo::types::StringRewriteSystem&);
        std::size_t rules;
    };
    const Row rows[] = {
        {"rotate2", zarvo::encoding::rotate2, n * n + 8 * n + 5 + 1},
        {"shift3", zarvo::encoding::shift3, (n + 2) * (n + 2) + 1},
        {"split", zarvo::encoding::split, 2 * (n - 1) + (n - 1) * n + n + 1 + 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(fatalMessage([&] {
                      row.encode(in);
                  }).rfind("not enough memory for a system of " + std::to_string(row.rules) + " rules and ", 0),
                  0u);
    }
}

}  // namespace
