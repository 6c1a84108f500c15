/*
 * Covers the work around a prover run: the opening of the long report, the problem files and the
 * run log. A Problem joins an input file with its encodings; writeProblemFiles parses and encodes
 * it, writes the result and returns the name of the file to pass on. These files have fixed names
 * in the current directory, hence the scratch directory fixture with its helpers put, get and has.
 * Faulty input and the tool IDENTITY must fail before a file appears.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../common/scratch.h"
#include "../common/stand_in.h"
#include "zarvo/encoder.h"
#include "zarvo/fatal.h"
#include "zarvo/prove/driver.h"
#include "zarvo/prove/stages.h"
#include "zarvo/prove/uncalled.h"

namespace {

using namespace zarvo::prove;
using zarvo::encoding::Encoding;
using zarvo::testing::banner;
using zarvo::testing::InScratchDir;
namespace fs = std::filesystem;

using ProveDriver = InScratchDir;

TEST_F(ProveDriver, LongOpening) {
    struct Row {
        const char* name;
        std::string input;
        std::string expected;
    };
    // Shared by the rows, since their inputs spell the same single rule.
    const std::string tail = "Transformed Problem\n====================\n(RULES \na b -> b a,\n)\n";
    const Row rows[] = {
        // An input that ends with a line feed leaves one empty line before the heading.
        {"with final line feed", "a b -> b a\n", "Input Problem\n=============\na b -> b a\n\n" + tail},
        {"without final line feed", "a b -> b a", "Input Problem\n=============\na b -> b a\n" + tail},
        // The input is shown exactly as read, the system as the plain form of what was read.
        {"framed input", "(RULES\n  a b -> b a\n)\n",
         "Input Problem\n=============\n(RULES\n  a b -> b a\n)\n\n" + tail},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        put("in.srs", row.input);
        EXPECT_EQ(longOpening({Encoding::NONE}, "in.srs"), row.expected);
        // An empty list of encodings must give the same text as NONE.
        EXPECT_EQ(longOpening({}, "in.srs"), row.expected);
    }
    put("bad.srs", "a b -> -> c\n");
    EXPECT_THROW(longOpening({}, "bad.srs"), zarvo::Fatal);
}

// The input has neither frame nor commas, yet the file holds both: the text is parsed and written
// anew, not copied. For Written there is one file and its name comes back.
TEST_F(ProveDriver, ProblemFilesOfASingleRun) {
    put("in.srs", "a b -> b a");
    Problem problem("in.srs", {Encoding::NONE}, false);
    EXPECT_EQ(writeProblemFiles(problem, ProblemFile::Written), "tmp_srsfile.srs");
    EXPECT_EQ(get("tmp_srsfile.srs"), "(RULES \na b -> b a,\n)");
    EXPECT_FALSE(has("tmp_srsfile1.srs"));
}

TEST_F(ProveDriver, TwoStageCombinationsGetACopyReadBack) {
    for (const TOOL& tool : {TOOL{COMBINED{}}, TOOL{COMBINEDT{}}}) {
        SCOPED_TRACE(tool.index());
        put("in.srs", "a b -> b a\nc ->\n");
        // The stage table says through receives which kind of file the stage expects. The test
        // takes it from there, so it also checks the entries of both tools.
        const auto [row, index] = stageOf(tool);
        Problem problem("in.srs", {}, false);
        // The copy, not the first file, is the one handed on, though both must hold the same text.
        EXPECT_EQ(writeProblemFiles(problem, (*row)[index].receives), "tmp_srsfile1.srs");
        EXPECT_EQ(get("tmp_srsfile.srs"), "(RULES \na b -> b a,\nc -> ,\n)");
        EXPECT_EQ(get("tmp_srsfile1.srs"), "(RULES \na b -> b a,\nc -> ,\n)");
        // Files left from the first tool would let the second pass without writing its own.
        fs::remove("tmp_srsfile.srs");
        fs::remove("tmp_srsfile1.srs");
    }
}

// The rule a b -> b a yields two rules for its cut into a and b, then two for each letter, such as
// Right1 a -> Aa Right1 and Aa Left -> Left a. The rule with Wait and the original rule follow.
// The order matters, as the text is compared as a whole.
TEST_F(ProveDriver, ProblemFilesHoldTheEncodedProblem) {
    // The last encoding writes into the file as it makes its rules.
    const std::string split =
        "(RULES \nBegin b -> Wait Right1,\nRight1 a End -> Left b a End,\nRight1 a -> Aa Right1,\n"
        "Right1 b -> Ab Right1,\nAa Left -> Left a,\nAb Left -> Left b,\nWait Left -> Begin,\n"
        "a b -> b a,\n)";
    put("in.srs", "a b -> b a");
    for (const ProblemFile receives : {ProblemFile::Written, ProblemFile::ReadBack}) {
        SCOPED_TRACE(static_cast<int>(receives));
        Problem problem("in.srs", {Encoding::NONE, Encoding::SPLIT}, false);
        writeProblemFiles(problem, receives);
        EXPECT_EQ(get("tmp_srsfile.srs"), split);
        if (receives == ProblemFile::ReadBack) {
            EXPECT_EQ(get("tmp_srsfile1.srs"), split);
        }
        // SPLIT alone gives the text that NONE followed by SPLIT gave above, so NONE contributes
        // nothing.
        EXPECT_EQ(
            longOpening({Encoding::SPLIT}, "in.srs"),
            "Input Problem\n=============\na b -> b a\nTransformed Problem\n====================\n" + split + "\n");
    }
}

TEST_F(ProveDriver, LaterStageReadsItsHandOverFile) {
    put("tmp_srsfile2.srs", "(RULES \nb -> a,\n)");
    Problem handedOver("tmp_srsfile2.srs", {Encoding::NONE}, false);
    EXPECT_EQ(writeProblemFiles(handedOver, ProblemFile::Written), "tmp_srsfile.srs");
    EXPECT_EQ(get("tmp_srsfile.srs"), "(RULES \nb -> a,\n)");
}

// Making the Problem must not throw; the fault shows when the files are to be written, and before
// the first one is created.
TEST_F(ProveDriver, AFaultyInputWritesNoProblemFile) {
    put("bad.srs", "a -> -> b\n");
    Problem problem("bad.srs", {}, false);
    EXPECT_THROW(writeProblemFiles(problem, ProblemFile::Written), zarvo::Fatal);
    EXPECT_FALSE(has("tmp_srsfile.srs"));
}

TEST_F(ProveDriver, RunLogGetsThePreviousOutputThenTheBanner) {
    // The first run of a request: no output before its banner.
    logRun(TTT2{});
    EXPECT_EQ(get("tmp_log"), banner("TTT2 starts "));
    // A later run: the previous run's output first, exactly as it stands; it stays in place.
    put("tmp_tempfile", "MAYBE\nno line feed at the end");
    // The earlier output is copied into the log, not moved, and gets no line feed of its own even
    // where its last line lacks one.
    logRun(SNDT{Duration{0}});
    EXPECT_EQ(get("tmp_log"), banner("TTT2 starts ") + "MAYBE\nno line feed at the end" + banner("TTT2 015 starts"));
    EXPECT_EQ(get("tmp_tempfile"), "MAYBE\nno line feed at the end");
}

TEST_F(ProveDriver, IdentityNeverStartsARun) {
    EXPECT_THROW(runIt(OUTPUTOPT::SIMPLE, IDENTITY{}, "tmp_srsfile.srs", std::nullopt), zarvo::Fatal);
    EXPECT_THROW(logRun(IDENTITY{}), zarvo::Fatal);
    // The input is valid, so the exception from runStages can only come from the tool.
    put("in.srs", "a -> b\n");
    Problem problem("in.srs", {}, false);
    EXPECT_THROW(runStages(OUTPUTOPT::SIMPLE, IDENTITY{}, problem, std::nullopt), zarvo::Fatal);
    EXPECT_FALSE(has("tmp_srsfile.srs"));
    EXPECT_FALSE(has("tmp_log"));
}

}  // namespace
