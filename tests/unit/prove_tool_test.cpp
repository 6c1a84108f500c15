#include <gtest/gtest.h>

#include "zarvo/fatal.h"
#include "zarvo/prove/tool.h"

namespace {

using namespace zarvo::prove;

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

TEST(ProveWords, ReadTool) {
    struct Row {
        const char* word;
        std::size_t alternative;  // index into TOOL, or kNone
    };
    const Row rows[] = {
        {"aprove", 0},     {"brisel", 1},     {"combA1", 2},  {"combined", 2},
        {"identity", 8},   {"combA2", 9},     {"comb3", 9},   {"ttt2", 11},
        {"combT1", 12},    {"combinedt", 12}, {"combT2", 13}, {"comb3t", 13},
        // No upper-case forms, no other spellings, no stage alternatives.
        {"APROVE", kNone}, {"Aprove", kNone}, {"TTT2", kNone}, {"comba1", kNone},
        {"Identity", kNone}, {"snd", kNone},  {"", kNone},     {"aprove ", kNone},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.word);
        std::optional<TOOL> tool = readTool(row.word);
        if (row.alternative == kNone) {
            EXPECT_FALSE(tool.has_value());
        } else {
            ASSERT_TRUE(tool.has_value());
            EXPECT_EQ(tool->index(), row.alternative);
        }
    }
}

TEST(ProveWords, GetOutputOpt) {
    struct Row {
        const char* word;
        std::optional<OUTPUTOPT> opt;
    };
    const Row rows[] = {
        {"LONG", OUTPUTOPT::LONG},     {"long", OUTPUTOPT::LONG},     {"SIMPLE", OUTPUTOPT::SIMPLE},
        {"simple", OUTPUTOPT::SIMPLE}, {"TABBED", OUTPUTOPT::TABBED}, {"tabbed", OUTPUTOPT::TABBED},
        {"Long", std::nullopt},        {"sImple", std::nullopt},      {"verbose", std::nullopt},
        {"", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.word);
        EXPECT_EQ(getOutputOpt(row.word), row.opt);
    }
}

TEST(ProveWords, BannerOfEveryTool) {
    const Duration d{1500};
    struct Row {
        TOOL tool;
        const char* banner;
    };
    const Row rows[] = {
        {APROVE{}, "AProVE starts"},         {BRISEL{}, "brisel 2015 starts"},
        {COMBINED{}, "brisel 2015 starts"},  {SND{d}, "AProVE starts"},
        {SNDT{d}, "TTT2 015 starts"},        {THIRDT{d}, "TTT2 starts"},
        {TSNDT{d}, "brisel 2015 starts"},    {THIRD{d}, "AProVE starts"},
        {COMB3{}, "AProVE starts"},          {TSND{d}, "brisel 2015 starts"},
        {TTT2{}, "TTT2 starts "},            {COMBINEDT{}, "brisel 2015 starts"},
        {COMB3T{}, "TTT2 starts"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tool.index());
        EXPECT_EQ(thetool(row.tool), row.banner);
    }
    EXPECT_THROW(thetool(IDENTITY{}), zarvo::Fatal);
}

}  // namespace
