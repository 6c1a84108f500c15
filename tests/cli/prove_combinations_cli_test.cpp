// Prove mode's combinations run by the stand-ins: the stage that ends the request, the
// problem each stage receives, the summed time and the run log.
#include <gtest/gtest.h>

#include "stand_ins.h"

namespace {

using namespace zarvo::testing;

// The split encoding of kIn.
const std::string kInSplit =
    "(RULES \nBegin b -> Wait Right1,\nRight1 a End -> Left b a End,\nRight1 a -> Aa Right1,\n"
    "Right1 b -> Ab Right1,\nRight1 c -> Ac Right1,\nAa Left -> Left a,\nAb Left -> Left b,\n"
    "Ac Left -> Left c,\nWait Left -> Begin,\na b -> b a,\nc -> ,\n)";
// What the cycle prover leaves, and its split encoding.
const std::string kRemaining = "(RULES \nb a -> a b\n)\n";
const std::string kRemainingSplit =
    "(RULES \nBegin a -> Wait Right1,\nRight1 b End -> Left a b End,\nRight1 b -> Ab Right1,\n"
    "Right1 a -> Aa Right1,\nAb Left -> Left b,\nAa Left -> Left a,\nWait Left -> Begin,\nb a -> a b,\n)";

const std::string kBrisel1 = "./call_brisel.sh < tmp_srsfile1.srs > tmp_tempfile";
const std::string kAproveA = "./call_aproveA.sh tmp_srsfile.srs > tmp_tempfile";
const std::string kTTT2A = "./call_ttt2A.sh tmp_srsfile.srs > tmp_tempfile";

// One combination request and what it must give.
struct Case {
    const char* name;
    const char* tool;
    Actions actions;
    std::string command;               // of the stage that ends the request
    std::string answer;
    std::vector<std::string> calls;    // as recorded, limit 60
    std::vector<std::string> problems; // what each call received
};

void check(const Case& c) {
    SCOPED_TRACE(std::string(c.tool) + ": " + c.name);
    ProverBench bench;
    bench.dir().write("in.srs", kIn);
    RunResult r = bench.run({"prove", c.tool, "tabbed", "none", "in.srs", "-t60"}, c.actions);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(withoutTimes(r.out), tabbed(c.command, c.answer));
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(bench.calls(), c.calls);
    for (std::size_t i = 0; i < c.problems.size() && i < bench.calls().size(); ++i) {
        SCOPED_TRACE("call " + std::to_string(i + 1));
        EXPECT_EQ(bench.problem(static_cast<int>(i) + 1), c.problems[i]);
    }
    // "comp1.conf" is never removed; every other file of the request is.
    std::vector<std::string> left = {"conf.sh", "in.srs"};
    if (std::string(c.tool) == "comb3t" || std::string(c.tool) == "combT2") left.insert(left.begin(), "comp1.conf");
    EXPECT_EQ(bench.dir().list(), left);
}

TEST(ProveCombinationsCli, TwoStages) {
    const std::string brisel = "1 brisel ";
    const Case cases[] = {
        {"proved by the cycle prover", "combA1", {.brisel = "proved"}, kBrisel1, "YES", {brisel}, {kInSRS}},
        {"proved whatever the status", "combined", {.brisel = "proved:124"}, kBrisel1, "YES", {brisel}, {kInSRS}},
        {"proved by the cycle prover", "combT1", {.brisel = "proved"}, kBrisel1, "YES", {brisel}, {kInSRS}},
        // What remains goes to the last stage split-encoded.
        {"a remaining problem", "combA1", {.java = "YES", .brisel = "remain", .remaining = kRemaining}, kAprove,
         "YES", {brisel, "2 " + kJavaArgs + " 30"}, {kInSRS, kRemainingSplit}},
        {"a remaining problem", "combinedt", {.ttt2 = "NO", .brisel = "remain:124", .remaining = kRemaining},
         kTTT2, "NO", {brisel, "2 ttt2 -c comp.conf -s COMP tmp_srsfile.srs"}, {kInSRS, kRemainingSplit}},
        // No "srs": the last stage works on the cycle prover's own problem.
        {"no srs", "combA1", {.java = "MAYBE", .brisel = "nosrs"}, kAprove, "MAYBE",
         {brisel, "2 " + kJavaArgs + " 30"}, {kInSRS, kInSplit}},
        {"no srs", "combT1", {.ttt2 = "YES", .brisel = "nosrs:124"}, kTTT2, "YES",
         {brisel, "2 ttt2 -c comp.conf -s COMP tmp_srsfile.srs"}, {kInSRS, kInSplit}},
    };
    for (const Case& c : cases) check(c);
}

TEST(ProveCombinationsCli, ThreeStages) {
    const std::string java1 = "1 " + kJavaArgs + " 15";
    const std::string java3 = "3 " + kJavaArgs + " 30";
    const std::string ttt2A = "1 ttt2 -c comp1.conf -s COMP tmp_srsfile.srs";
    const std::string ttt2 = "3 ttt2 -c comp.conf -s COMP tmp_srsfile.srs";
    const std::string brisel2 = "2 brisel2 ";
    const std::string rem = kRemaining;
    const Case cases[] = {
        // The nontermination check ends the request only with "NO" or a crash.
        {"NO first", "comb3", {.java = "NO"}, kAproveA, "NO", {java1}, {kInSRS}},
        {"NO with a carriage return", "combA2", {.java = "cr"}, kAproveA, "NO", {java1}, {kInSRS}},
        {"crashed first", "comb3", {.java = "crash"}, kAproveA, "CRASHED", {java1}, {kInSRS}},
        {"NO first", "comb3t", {.ttt2 = "NO"}, kTTT2A, "NO", {ttt2A}, {kInSRS}},
        {"crashed first", "combT2", {.ttt2 = "crash:124"}, kTTT2A, "CRASHED", {ttt2A}, {kInSRS}},
        // Every other answer goes on, with the same problem for the cycle prover.
        {"YES first, proved", "comb3", {.java = "YES", .brisel2 = "proved"}, kBrisel, "YES", {java1, brisel2},
         {kInSRS, kInSRS}},
        {"TIMEOUT first, proved", "comb3t", {.ttt2 = "silent:124", .brisel2 = "proved"}, kBrisel, "YES",
         {ttt2A, brisel2}, {kInSRS, kInSRS}},
        {"MAYBE first, remaining", "comb3", {.java = "MAYBE YES", .brisel2 = "remain", .remaining = rem}, kAprove,
         "YES", {java1, brisel2, java3}, {kInSRS, kInSRS, kRemainingSplit}},
        {"empty first, remaining", "comb3t", {.ttt2 = "blank MAYBE", .brisel2 = "remain:124", .remaining = rem},
         kTTT2, "MAYBE", {ttt2A, brisel2, ttt2}, {kInSRS, kInSRS, kRemainingSplit}},
        {"YES first, no srs", "comb3", {.java = "YES NO", .brisel2 = "nosrs"}, kAprove, "NO",
         {java1, brisel2, java3}, {kInSRS, kInSRS, kInSplit}},
        {"YES first, no srs", "comb3t", {.ttt2 = "YES YES", .brisel2 = "nosrs:124"}, kTTT2, "YES",
         {ttt2A, brisel2, ttt2}, {kInSRS, kInSRS, kInSplit}},
    };
    for (const Case& c : cases) check(c);
}

TEST(ProveCombinationsCli, EveryAnswerOfTheLastStage) {
    struct Tool {
        const char* word;
        const char* stage1;  // what lets the first stage hand on
        bool ttt2;
        std::string command;
    };
    const Tool tools[] = {
        {"combA1", "", false, kAprove},
        {"combT1", "", true, kTTT2},
        {"comb3", "MAYBE ", false, kAprove},
        {"comb3t", "MAYBE ", true, kTTT2},
    };
    struct Answer {
        const char* action;
        const char* answer;
    };
    const Answer answers[] = {
        {"NO", "NO"}, {"cr", "NO"}, {"blank", ""}, {"silent:124", "TIMEOUT"}, {"silent:1", "MAYBE"},
        {"crash", "CRASHED"},
    };
    for (const Tool& tool : tools) {
        for (const Answer& a : answers) {
            SCOPED_TRACE(std::string(tool.word) + " " + a.action);
            ProverBench bench;
            bench.dir().write("in.srs", kIn);
            const std::string last = std::string(tool.stage1) + a.action;
            Actions actions = {.brisel = "nosrs", .brisel2 = "nosrs"};
            (tool.ttt2 ? actions.ttt2 : actions.java) = last;
            RunResult r = bench.run({"prove", tool.word, "tabbed", "none", "in.srs"}, actions);
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(withoutTimes(r.out), tabbed(tool.command, a.answer));
            EXPECT_EQ(r.err, "");
        }
    }
}

TEST(ProveCombinationsCli, SimpleReportOfAStoppedNonterminationCheck) {
    ProverBench bench;
    bench.dir().write("in.srs", kIn);
    RunResult r = bench.run({"prove", "comb3", "simple", "none", "in.srs"}, {.java = "NO"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "No\n");
    EXPECT_EQ(bench.calls().size(), 1u);
}

const std::string kOpening =
    "Input Problem\n=============\n" + kIn + "\nTransformed Problem\n====================\n" + kInSRS + "\n";

std::string longReport(const std::string& log, const std::string& answer) {
    return kOpening + "Proof (as delivered by provers):\n===========\n" + log +
           "\nStatistics:\n===========\nTIME:\t<t>\nANSWER:\t" + answer + "\n";
}

TEST(ProveCombinationsCli, TheRunLogOfAThreeStageRun) {
    ProverBench bench;
    bench.dir().write("in.srs", kIn);
    RunResult r = bench.run({"prove", "comb3", "long", "none", "in.srs"},
                            {.java = "YES MAYBE", .brisel2 = "remain", .remaining = kRemaining});
    EXPECT_EQ(r.status, 0);
    // Each stage's output between the banners, the last one's at the end.
    EXPECT_EQ(withoutTimes(r.out), longReport(banner("AProVE starts") + "YES\njava stand-in, call 1\n" +
                                                  banner("brisel 2015 starts") + "brisel2: a problem remains\n" +
                                                  banner("AProVE starts") + "MAYBE\njava stand-in, call 3\n",
                                              "MAYBE"));
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(bench.dir().list(), (std::vector<std::string>{"conf.sh", "in.srs"}));
}

TEST(ProveCombinationsCli, TheRunLogOfTwoStageRuns) {
    struct Row {
        const char* tool;
        Actions actions;
        std::string log;
        std::string answer;
    };
    const Row rows[] = {
        {"combT1", {.ttt2 = "YES", .brisel = "nosrs"},
         banner("brisel 2015 starts") + "brisel: no result\n" + banner("TTT2 015 starts") +
             "YES\nttt2 stand-in, call 2\n",
         "YES"},
        // Proved at the first stage: one banner.
        {"combA1", {.brisel = "proved"}, banner("brisel 2015 starts") + "brisel: termination has been proved\n", "YES"},
        {"comb3t", {.ttt2 = "NO"}, banner("TTT2 starts") + "NO\nttt2 stand-in, call 1\n", "NO"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tool);
        ProverBench bench;
        bench.dir().write("in.srs", kIn);
        RunResult r = bench.run({"prove", row.tool, "long", "none", "in.srs"}, row.actions);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(withoutTimes(r.out), longReport(row.log, row.answer));
        EXPECT_EQ(r.err, "");
    }
}

TEST(ProveCombinationsCli, AMissingConfStopsAtTheFirstStage) {
    struct Row {
        const char* tool;
        std::vector<std::string> left;
    };
    const Row rows[] = {
        {"combA1", {"conf.sh", "err.out", "in.srs", "tmp_log", "tmp_srsfile.srs", "tmp_srsfile1.srs"}},
        // The TTT2 combinations write their strategy files before the check.
        {"combT1", {"comp.conf", "conf.sh", "err.out", "in.srs", "tmp_log", "tmp_srsfile.srs", "tmp_srsfile1.srs"}},
        {"comb3", {"conf.sh", "err.out", "in.srs", "tmp_log", "tmp_srsfile.srs"}},
        {"comb3t", {"comp.conf", "comp1.conf", "conf.sh", "err.out", "in.srs", "tmp_log", "tmp_srsfile.srs"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tool);
        ScratchDir dir;
        dir.write("in.srs", kIn);
        RunResult r = dir.run({"prove", row.tool, "long", "none", "in.srs", "-t60"});
        EXPECT_EQ(r.status, 1);
        // The long opening, the notices, and no report.
        EXPECT_EQ(r.out, kOpening + zarvo::testing::confNotices(dir));
        EXPECT_EQ(r.err, "zarvo: STOPPED!\n");
        EXPECT_EQ(dir.list(), row.left);
    }
}

TEST(ProveCombinationsCli, ATimeLimitThatIsNotANumber) {
    ProverBench bench;
    bench.dir().write("in.srs", kIn);
    RunResult r = bench.run({"prove", "combT2", "simple", "none", "in.srs", "-tabc"}, {});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "zarvo: invalid time limit \"abc\": not a whole number of seconds\n");
    EXPECT_EQ(bench.dir().list(),
              (std::vector<std::string>{"conf.sh", "err.out", "in.srs", "tmp_log", "tmp_srsfile.srs"}));
    EXPECT_TRUE(bench.calls().empty());
}

// Waits for a real limit: the nontermination check gets a quarter of 4 seconds, and the
// time it used is carried into the report of the last stage.
TEST(ProveCombinationsCli, AnExpiredNonterminationCheckGoesOnAndItsTimeIsCarried) {
    ProverBench bench;
    bench.dir().write("in.srs", kIn);
    RunResult r = bench.run({"prove", "comb3", "tabbed", "none", "in.srs", "-t4"},
                            {.java = "sleep YES", .brisel2 = "nosrs"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(withoutTimes(r.out), tabbed(kAprove, "YES"));
    ASSERT_EQ(zarvo::testing::timesOf(r.out).size(), 1u);
    EXPECT_GE(zarvo::testing::timesOf(r.out)[0], 1.0);
    EXPECT_EQ(bench.calls().size(), 3u);
}

}  // namespace
