// The run functions called directly, with the stand-in provers of tests/provers: the answer
// each leaves in "tmp_outfile", and carried times that add up to the picosecond.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>

#include "../common/scratch.h"
#include "../common/stand_in.h"
#include "zarvo/calls_param/calls_param.h"
#include "zarvo/prove/uncalled.h"

namespace {

using namespace zarvo::prove;
using zarvo::testing::InScratchDir;
namespace fs = std::filesystem;

const std::string kProblem = "(RULES \na b -> b a,\n)";
// 1.5 seconds and one picosecond: a sum that went through floating point would lose it.
const Duration kCarried{1'500'000'000'001};

class ProveRunFunctions : public InScratchDir {
protected:
    // The base SetUp must come first: it creates and enters the directory, and the relative names
    // given to put below resolve against it.
    void SetUp() override {
        InScratchDir::SetUp();
        // The record directory lies beside the scratch directory, not in it, so it does not mix
        // with the working files under test; the base TearDown does not reach it, and this class
        // has to remove it.
        record_ = dir_.string() + "-record";
        fs::create_directory(record_);
        put("conf.sh", zarvo::testing::standInConf());
        put("tmp_srsfile.srs", kProblem);
        put("in.srs", "c -> d\n");
        ::setenv("ZARVO_FAKE_RECORD", record_.c_str(), 1);
    }
    void TearDown() override {
        // The environment belongs to the whole process, so a variable left set would still be
        // there for whichever test runs next.
        for (const char* var : {"ZARVO_FAKE_RECORD", "ZARVO_FAKE_JAVA", "ZARVO_FAKE_TTT2", "ZARVO_FAKE_BRISEL",
                                "ZARVO_FAKE_BRISEL2", "ZARVO_FAKE_REMAINING"})
            ::unsetenv(var);
        InScratchDir::TearDown();
        std::error_code ec;
        fs::remove_all(record_, ec);
    }

    static std::string printed(const std::function<void()>& run) {
        ::testing::internal::CaptureStdout();
        run();
        // The capture works on the file descriptor, so it also takes what child processes print,
        // but text still held in the buffer of std::cout would be missed without this flush.
        std::cout.flush();
        return ::testing::internal::GetCapturedStdout();
    }

    std::string record_;
};

void act(const char* prover, const char* actions) {
    ::setenv((std::string("ZARVO_FAKE_") + prover).c_str(), actions, 1);
}

TEST_F(ProveRunFunctions, TheAnswerIsLeftInTheOutFile) {
    struct Row {
        const char* name;
        const char* prover;
        const char* actions;
        std::function<void()> run;
        // What is printed and what is stored can differ: CRASHED and TIMEOUT in the file both
        // appear as Maybe on the output.
        const char* out;
        const char* answer;
    };
    const OUTPUTOPT s = OUTPUTOPT::SIMPLE;
    const std::string f = "tmp_srsfile.srs";
    // encodeAndProve overwrites tmp_srsfile.srs with c -> d, so a row placed after it would no
    // longer start from kProblem.
    const Row rows[] = {
        {"aprove", "JAVA", "YES", [&] { runAprove(s, f, std::nullopt); }, "Yes\n", "YES"},
        {"aprove crashed", "JAVA", "crash", [&] { runAprove(s, f, std::nullopt); }, "Maybe\n", "CRASHED"},
        {"ttt2 first line", "TTT2", "cr", [&] { runTTT2(s, f, std::nullopt); }, "No\n", "NO"},
        {"ttt2 silent", "TTT2", "silent:124", [&] { runTTT2(s, f, std::nullopt); }, "Maybe\n", "TIMEOUT"},
        {"brisel proved", "BRISEL", "proved", [&] { runbrisel2(s, f, std::nullopt); }, "Yes\n", "YES"},
        {"brisel no srs", "BRISEL", "nosrs:124", [&] { runbrisel2(s, f, std::nullopt); }, "Maybe\n", "CRASHED"},
        {"first stage proved", "BRISEL", "proved", [&] { runcombined(s, f, std::nullopt); }, "Yes\n", "YES"},
        {"check says NO", "JAVA", "NO", [&] { runcombined3(s, f, std::nullopt); }, "No\n", "NO"},
        {"check crashed", "TTT2", "crash", [&] { runcombined3t(s, f, std::nullopt); }, "Maybe\n", "CRASHED"},
        {"combinedt first stage proved", "BRISEL", "proved", [&] { runcombinedt(s, f, std::nullopt); }, "Yes\n", "YES"},
        {"runTool", "JAVA", "MAYBE", [&] { runTool(s, TOOL{APROVE{}}, f, std::nullopt); }, "Maybe\n", "MAYBE"},
        {"encodeAndProve", "TTT2", "NO", [&] { encodeAndProve(TOOL{TTT2{}}, s, {}, "in.srs", std::nullopt); }, "No\n",
         "NO"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // get returns empty text for a missing file, so after this removal a run that writes no
        // answer fails instead of being judged by an earlier row's.
        fs::remove("tmp_outfile");
        fs::remove(record_ + "/calls");
        act(row.prover, row.actions);
        EXPECT_EQ(printed(row.run), row.out);
        EXPECT_EQ(get("tmp_outfile"), row.answer);
    }
    // runTool logged its banner before the run; encodeAndProve wrote the problem file from
    // in.srs first and logged the banner of TTT2.
    EXPECT_NE(get("tmp_log").find("*** AProVE starts\n"), std::string::npos);
    EXPECT_NE(get("tmp_log").find("*** TTT2 starts \n"), std::string::npos);
    EXPECT_EQ(get("tmp_srsfile.srs"), "(RULES \nc -> d,\n)");
}

// The reported time: whole seconds (at least the carried one), then twelve digits of which
// the last is the carried picosecond, as the clock counts whole nanoseconds.
void expectCarried(const std::string& report) {
    const std::string label = "\tTIME:\t";
    const std::size_t at = report.find(label);
    ASSERT_NE(at, std::string::npos) << report;
    const std::string time = report.substr(at + label.size());
    const std::size_t point = time.find('.');
    ASSERT_NE(point, std::string::npos) << report;
    EXPECT_GE(std::stol(time.substr(0, point)), 1) << report;
    // Measured to the end of the report, so TIME must also be its last field. With 0.25 seconds of
    // run time the text is 1.750000000001s: 15 characters from the point on, line feed included.
    EXPECT_EQ(time.size() - point, 1u + 12u + 2u) << report;  // ".", digits, "s", line feed
    EXPECT_EQ(time.substr(time.size() - 3), "1s\n") << report;
}

TEST_F(ProveRunFunctions, LaterStagesAddTheCarriedTimeExactly) {
    // The runs below enter at later stages, which start scripts but do not write them, so the
    // writers are called by hand first.
    zarvo::calls_param::mkCallCombined3t(std::nullopt);  // call_brisel.sh, call_ttt2.sh
    zarvo::calls_param::mkCallCombined3(std::nullopt);  // call_aprove.sh
    const OUTPUTOPT t = OUTPUTOPT::TABBED;
    const std::string f = "tmp_srsfile.srs";
    // One action per run below: two runs each for JAVA and TTT2, one for BRISEL2.
    act("JAVA", "MAYBE MAYBE");
    act("TTT2", "YES YES");
    act("BRISEL2", "proved");
    const std::function<void()> runs[] = {
        [&] { runAproveSnd(t, kCarried, f, std::nullopt); },      [&] { runAproveThird(t, kCarried, f, std::nullopt); },
        [&] { runTTT2Snd(t, kCarried, f, std::nullopt); },        [&] { runTTT2Third(t, kCarried, f, std::nullopt); },
        [&] { runcombined3Prime(t, kCarried, f, std::nullopt); },
    };
    const char* answers[] = {"MAYBE", "MAYBE", "YES", "YES", "YES"};
    for (std::size_t i = 0; i < std::size(runs); ++i) {
        SCOPED_TRACE(i);
        const std::string report = printed(runs[i]);
        expectCarried(report);
        EXPECT_NE(report.find("\tANSWER:\t" + std::string(answers[i]) + "\t"), std::string::npos) << report;
        EXPECT_EQ(get("tmp_outfile"), answers[i]);
    }
}

TEST_F(ProveRunFunctions, AMiddleStageHandsOnItsOwnProblemAndTheSum) {
    zarvo::calls_param::mkCallCombined3t(std::nullopt);
    // The first prover settles nothing here, so the run has to pass on to TTT2, whose NO becomes
    // the final answer.
    act("BRISEL2", "nosrs");
    act("TTT2", "NO");
    const std::string report =
        printed([&] { runcombined3tPrime(OUTPUTOPT::TABBED, kCarried, "tmp_srsfile.srs", std::nullopt); });
    EXPECT_NE(report.find("COMMAND: \t./call_ttt2.sh tmp_srsfile.srs > tmp_tempfile\tANSWER:\tNO\t"), std::string::npos)
        << report;
    // The carried picosecond must survive the times of two stages being added, not just one.
    expectCarried(report);
    // The hand-over copy of COMB3T's cycle prover stage, and the split problem made from it.
    EXPECT_EQ(get("tmp_srsfile3.srs"), kProblem);
    EXPECT_EQ(get("tmp_srsfile.srs").rfind("(RULES \nBegin b -> Wait Right1,\n", 0), 0u) << get("tmp_srsfile.srs");
    EXPECT_FALSE(has("tmp_srsfile2.srs"));
    EXPECT_EQ(get("tmp_outfile"), "NO");
}

}  // namespace
