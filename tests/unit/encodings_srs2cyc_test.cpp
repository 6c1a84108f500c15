/*
 * Pins the rules that srs2cyc produces, their order and their count, for small systems and for
 * generated ones. The exact listings also fix how markers and copies are renamed when the input
 * already uses their names.
 */
#include <gtest/gtest.h>

#include "encodings_support.h"
#include "zarvo/encodings/srs2cyc.h"

namespace {

using zarvo::encodings::srs2cyc;
using zarvo::testing::fatalMessage;
using zarvo::testing::ruleLines;
using zarvo::testing::srs;

// L moves left and turns symbols into A copies, and R moves right and restores them. With a b -> b
// a, "a b x L E" becomes "a b L Ax E", then "b a R Ax E", "b a x R E" and "b a x L E". In the row
// using R, E and L as symbols the markers take AR, AE and AL, so the copy of R is AAR.
TEST(Srs2cyc, RulesApplyInFrontOfTheMarkerL) {
    struct Row {
        const char* system;
        const char* expected;
    };
    const Row rows[] = {
        {"a b -> b a",
         "R E -> L E\n"
         "a L -> L Aa\n"
         "b L -> L Ab\n"
         "R Aa -> a R\n"
         "R Ab -> b R\n"
         "a b L -> b a R\n"},
        {"a -> ,\n -> b",
         "R E -> L E\n"
         "a L -> L Aa\n"
         "b L -> L Ab\n"
         "R Aa -> a R\n"
         "R Ab -> b R\n"
         "a L -> R\n"
         "L -> b R\n"},
        {"", "R E -> L E\n"},
        // Symbols spelled like the markers: markers and copies take their own entries.
        {"R E -> L",
         "AR AE -> AL AE\n"
         "R AL -> AL AAR\n"
         "E AL -> AL AAE\n"
         "L AL -> AL AAL\n"
         "AR AAR -> R AR\n"
         "AR AAE -> E AR\n"
         "AR AAL -> L AR\n"
         "R E AL -> L AR\n"},
        {"a Aa -> a",
         "R E -> L E\n"
         "a L -> L AAa\n"
         "Aa L -> L AAAa\n"
         "R AAa -> a R\n"
         "R AAAa -> Aa R\n"
         "a Aa L -> a R\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.system);
        EXPECT_EQ(ruleLines(srs2cyc(srs(row.system))), row.expected);
    }
}

TEST(Srs2cyc, AnEmptySymbolFailsWithFreshWithEmpty) {
    // The empty symbol stands in the last right side, so even there it stops the encoding.
    zarvo::text_model::RuleList system = {{{"a", "b"}, {"b"}}, {{"c"}, {""}}};
    EXPECT_EQ(fatalMessage([&] { srs2cyc(srs(system)); }), "fresh with []");
}

// There is one turning rule at E, two rules per symbol and one per input rule: 1 + 4 + 1 = 6 for a
// b -> b a.
TEST(Srs2cyc, RuleCountIsOnePlusTwoVPlusS) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        auto system = zarvo::testing::generated(seed, 30, 12, 4);
        std::size_t v = zarvo::text_model::alphabet(system).size();
        EXPECT_EQ(srs2cyc(srs(system)).size(), 1 + 2 * v + system.size());
    }
}

}  // namespace
