/*
 * Checks table by table how a tool is chosen and announced: a word becomes a TOOL alternative, a
 * stage alternative hands back the Duration it was built with, and thetool turns an alternative
 * into its start banner. Output option words are checked in the same way. The tables hold
 * expectations as plain values, so a new word or tool needs only another row.
 */
#include <gtest/gtest.h>

#include "zarvo/fatal.h"
#include "zarvo/prove/tool.h"

namespace {

using namespace zarvo::prove;

// An instantiation such as is<APROVE> converts to the plain function pointer a table row stores,
// so a row can name an alternative without building one.
template <class Alternative>
bool is(const TOOL& tool) {
    return std::holds_alternative<Alternative>(tool);
}

TEST(ProveWords, ReadTool) {
    struct Row {
        const char* word;
        bool (*expected)(const TOOL&);  // nullptr: no tool
    };
    const Row rows[] = {
        {"aprove", is<APROVE>},
        {"brisel", is<BRISEL>},
        {"combA1", is<COMBINED>},
        {"combined", is<COMBINED>},
        {"identity", is<IDENTITY>},
        {"combA2", is<COMB3>},
        {"comb3", is<COMB3>},
        {"ttt2", is<TTT2>},
        {"combT1", is<COMBINEDT>},
        {"combinedt", is<COMBINEDT>},
        {"combT2", is<COMB3T>},
        {"comb3t", is<COMB3T>},
        // No upper-case forms, no other spellings, no stage alternatives.
        {"APROVE", nullptr},
        {"Aprove", nullptr},
        {"TTT2", nullptr},
        {"comba1", nullptr},
        {"Identity", nullptr},
        {"snd", nullptr},
        {"", nullptr},
        {"aprove ", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.word);
        std::optional<TOOL> tool = readTool(row.word);
        if (!row.expected) {
            EXPECT_FALSE(tool.has_value());
        } else {
            // ASSERT leaves the test here, because dereferencing an empty optional is undefined;
            // the rows after a failing one are then not run.
            ASSERT_TRUE(tool.has_value());
            EXPECT_TRUE(row.expected(*tool));
        }
    }
}

TEST(ProveWords, CarriedTime) {
    // The value ends in 1, so a stage that rounded or cut the carried time would fail the
    // comparison.
    const Duration d{1'500'000'000'001};
    for (const TOOL& stage :
         {TOOL{SND{d}}, TOOL{SNDT{d}}, TOOL{THIRDT{d}}, TOOL{TSNDT{d}}, TOOL{THIRD{d}}, TOOL{TSND{d}}})
        EXPECT_EQ(carriedOf(stage), d);
    for (const TOOL& first : {TOOL{APROVE{}}, TOOL{COMBINED{}}, TOOL{IDENTITY{}}, TOOL{COMB3T{}}})
        EXPECT_EQ(carriedOf(first), Duration::zero());
}

TEST(ProveWords, GetOutputOpt) {
    struct Row {
        const char* word;
        std::optional<OUTPUTOPT> opt;
    };
    const Row rows[] = {
        {"LONG", OUTPUTOPT::LONG},     {"long", OUTPUTOPT::LONG},
        {"SIMPLE", OUTPUTOPT::SIMPLE}, {"simple", OUTPUTOPT::SIMPLE},
        {"TABBED", OUTPUTOPT::TABBED}, {"tabbed", OUTPUTOPT::TABBED},
        {"Long", std::nullopt},        {"sImple", std::nullopt},
        {"verbose", std::nullopt},     {"", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.word);
        // Two empty optionals compare equal, so refused words need no branch of their own.
        EXPECT_EQ(getOutputOpt(row.word), row.opt);
    }
}

TEST(ProveWords, BannerOfEveryTool) {
    const Duration d{1500};
    struct Row {
        TOOL tool;
        const char* banner;
    };
    // Banners must match to the last byte: TTT2 expects a blank after "starts", while THIRDT and
    // COMB3T expect none.
    const Row rows[] = {
        {APROVE{}, "AProVE starts"},      {BRISEL{}, "brisel 2015 starts"}, {COMBINED{}, "brisel 2015 starts"},
        {SND{d}, "AProVE starts"},        {SNDT{d}, "TTT2 015 starts"},     {THIRDT{d}, "TTT2 starts"},
        {TSNDT{d}, "brisel 2015 starts"}, {THIRD{d}, "AProVE starts"},      {COMB3{}, "AProVE starts"},
        {TSND{d}, "brisel 2015 starts"},  {TTT2{}, "TTT2 starts "},         {COMBINEDT{}, "brisel 2015 starts"},
        {COMB3T{}, "TTT2 starts"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.banner);
        EXPECT_EQ(thetool(row.tool), row.banner);
    }
    // IDENTITY has no banner and raises Fatal, so it stands outside the table.
    EXPECT_THROW(thetool(IDENTITY{}), zarvo::Fatal);
}

}  // namespace
