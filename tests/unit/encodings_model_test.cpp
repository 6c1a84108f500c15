// What the compact model adds to the encodings: chains share one symbol table, every step
// interning its fresh names into the table of its input and choosing them against its own
// alphabet only; each encoding's size function gives the size of what it builds; and an
// output too large to hold is refused before it is built.
#include <gtest/gtest.h>

#include "encodings_support.h"
#include "zarvo/encoding.h"
#include "zarvo/encodings/rotate.h"
#include "zarvo/encodings/shift.h"
#include "zarvo/encodings/split.h"
#include "zarvo/encodings/srs2cyc.h"
#include "zarvo/encodings/uncalled.h"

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
    const auto shifted = zarvo::encodings::shift3(srs(""));
    ASSERT_EQ(ruleLines(shifted), "B -> W V\nM -> \nW V -> R L\nR D -> B\n");
    const zarvo::types::SymbolId e = shifted.table().find("E");
    ASSERT_NE(e, zarvo::types::kNoSymbol);

    const auto out = zarvo::encodings::srs2cyc(shifted);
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

using Transformation = zarvo::types::StringRewriteSystem (*)(const zarvo::types::StringRewriteSystem&);
using SizeOf = zarvo::encodings::tools::Size (*)(const zarvo::types::StringRewriteSystem&);

struct Sized {
    const char* name;
    Transformation encode;
    SizeOf size;
};

// Every encoding with its size function, the uncalled variants included.
constexpr Sized kSized[] = {
    {"split", zarvo::encodings::split, zarvo::encodings::splitSize},
    {"split2", zarvo::encodings::split2, zarvo::encodings::splitSize},
    {"splitL", zarvo::encodings::splitL, zarvo::encodings::splitSize},
    {"shift3", zarvo::encodings::shift3, zarvo::encodings::shift3Size},
    {"rotate2", zarvo::encodings::rotate2, zarvo::encodings::rotate2Size},
    {"srs2cyc", zarvo::encodings::srs2cyc, zarvo::encodings::srs2cycSize},
    {"shift", zarvo::encodings::shift, zarvo::encodings::shiftSize},
    {"shift2", zarvo::encodings::shift2, zarvo::encodings::shift2Size},
    {"rotate", zarvo::encodings::rotate, zarvo::encodings::rotateSize},
};

TEST(EncodingSizes, EachSizeFunctionGivesTheSizeOfWhatItsEncodingBuilds) {
    // Also where no assertion runs: the generated systems have empty sides, repeated
    // symbols and left sides of every length up to five; the empty system has none.
    std::vector<zarvo::text_model::RuleList> systems = {{}};
    for (unsigned seed = 1; seed <= 5; ++seed) systems.push_back(zarvo::testing::generated(seed, 20, 6, 5));
    for (const Sized& e : kSized) {
        for (std::size_t i = 0; i < systems.size(); ++i) {
            SCOPED_TRACE(std::string(e.name) + " on system " + std::to_string(i));
            const auto in = srs(systems[i]);
            const auto out = e.encode(in);
            const zarvo::encodings::tools::Size size = e.size(in);
            EXPECT_EQ(out.size(), size.rules.value());
            EXPECT_EQ(out.ids().size(), size.symbols.value());
        }
    }
}

TEST(EncodingSizes, TheFiguresOfTheGuidesExample) {
    // Three rules with left sides of three, two and one symbols, worked out by hand in
    // docs/encodings.md.
    const auto in = srs("a b c -> c b a\nb c -> a\nc ->\n");
    struct Row {
        SizeOf size;
        std::size_t rules, symbols;
    };
    const Row rows[] = {
        {zarvo::encodings::splitSize, 22, 97},
        {zarvo::encodings::shift3Size, 28, 116},
        {zarvo::encodings::rotate2Size, 41, 206},
        {zarvo::encodings::srs2cycSize, 10, 44},
    };
    for (const Row& row : rows) {
        const zarvo::encodings::tools::Size size = row.size(in);
        EXPECT_EQ(size.rules.value(), row.rules);
        EXPECT_EQ(size.symbols.value(), row.symbols);
    }
}

TEST(EncodingOutputs, TooLargeToHoldIsAFatalErrorBeforeAnythingIsBuilt) {
    // One rule whose left side holds n = 2^17 distinct symbols: rotate2 and shift3 would
    // write about k^2 = 1.7e10 rules, split m times |V| with m = n - 1 cuts.
    constexpr std::size_t n = std::size_t{1} << 17;
    zarvo::text_model::Rule wide;
    for (std::size_t i = 0; i < n; ++i) wide.lhs.push_back("s" + std::to_string(i));
    const auto in = srs(zarvo::text_model::RuleList{wide});
    const Sized rows[] = {kSized[4], kSized[3], kSized[0]};  // rotate2, shift3, split
    for (const Sized& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string size = std::to_string(row.size(in).rules.value()) + " rules and " +
                                 std::to_string(row.size(in).symbols.value()) + " symbols";
        EXPECT_EQ(fatalMessage([&] { row.encode(in); }).rfind("not enough memory for a system of " + size, 0), 0u);
    }
}

}  // namespace
