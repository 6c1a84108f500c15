// The stage table: every tool is one row, and the rows are shaped so that the loop that
// walks them can end every request.
#include <gtest/gtest.h>

#include <filesystem>

#include "../common/scratch.h"
#include "../common/stand_in.h"
#include "zarvo/fatal.h"
#include "zarvo/prove/files.h"
#include "zarvo/prove/stages.h"

namespace {

using namespace zarvo::prove;

TEST(ProveStages, EveryAlternativeButIdentityRunsExactlyOneStage) {
    const Duration d{7};
    const TOOL all[] = {APROVE{}, BRISEL{}, COMBINED{}, SND{d}, SNDT{d},     THIRDT{d}, TSNDT{d},
                        THIRD{d}, COMB3{},  TSND{d},    TTT2{}, COMBINEDT{}, COMB3T{}};
    for (const TOOL& tool : all) {
        SCOPED_TRACE(thetool(tool));
        std::size_t found = 0;
        for (const Row& row : rows())
            for (const Stage& stage : row) found += stage.tool(d).index() == tool.index();
        EXPECT_EQ(found, 1u);
        const auto [row, index] = stageOf(tool);
        EXPECT_EQ((*row)[index].tool(d).index(), tool.index());
    }
    EXPECT_THROW(stageOf(IDENTITY{}), zarvo::Fatal);
}

TEST(ProveStages, RowsAreShapedToEnd) {
    for (const Row& row : rows()) {
        ASSERT_FALSE(row.empty());
        SCOPED_TRACE(thetool(row.front().tool(Duration::zero())));
        // The first stage writes every script of the row; the later ones reuse them.
        EXPECT_NE(row.front().writer, nullptr);
        for (std::size_t i = 1; i < row.size(); ++i) EXPECT_EQ(row[i].writer, nullptr);
        // Every stage but the last may hand on; the last always ends the request.
        for (std::size_t i = 0; i + 1 < row.size(); ++i) {
            EXPECT_TRUE(row[i].handOver.has_value());
            EXPECT_TRUE(row[i].judge == Judge::CycleStage || row[i].judge == Judge::Precheck);
        }
        EXPECT_FALSE(row.back().handOver.has_value());
        EXPECT_TRUE(row.back().judge == Judge::FirstLine || row.back().judge == Judge::ResultFile);
        // Only the stage alternatives carry time, so only first stages may have none to carry.
        for (std::size_t i = 1; i < row.size(); ++i) EXPECT_EQ(carriedOf(row[i].tool(Duration{5})), Duration{5});
    }
}

// A row's first stage writes what all its stages start, and every file a writer leaves is
// one that prove mode removes at its clean-up or refuses to take as its input.
using ProveStagesDir = zarvo::testing::InScratchDir;

TEST_F(ProveStagesDir, TheWritersLeaveOnlyWorkingFilesAndEveryScriptTheirRowStarts) {
    namespace fs = std::filesystem;
    put("conf.sh", zarvo::testing::standInConf());
    for (const Row& row : rows()) {
        SCOPED_TRACE(thetool(row.front().tool(Duration::zero())));
        for (const std::string& name : tmpFiles()) safeRemoveFile(name);
        row.front().writer(std::string("60"));
        for (const Stage& stage : row) EXPECT_TRUE(has(*stage.script)) << *stage.script;
        for (const auto& entry : fs::directory_iterator("."))
            EXPECT_TRUE(workingFileOf(entry.path().filename().string())) << entry.path();
    }
}

}  // namespace
