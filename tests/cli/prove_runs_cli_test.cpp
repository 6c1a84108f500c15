// Prove mode with one prover: AProVE, TTT2 or the cycle prover alone, run through their
// call scripts by the stand-ins, with every answer path and the three report formats.
#include <gtest/gtest.h>

#include "stand_ins.h"

namespace {

using namespace zarvo::testing;

// One run of a tool word: what the stand-ins do, the command the report names, the answer.
struct AnswerRow {
    const char* tool;
    Actions actions;
    std::string command;
    std::string answer;
};

const std::vector<std::string> kLeftAfterANormalEnd = {"conf.sh", "in.srs"};

TEST(ProveRunsCli, EveryAnswerOfASingleRun) {
    const AnswerRow rows[] = {
        // AProVE and TTT2 answer with their first line, without carriage returns.
        {"aprove", {.java = "YES"}, kAprove, "YES"},
        {"aprove", {.java = "NO:3"}, kAprove, "NO"},
        {"aprove", {.java = "MAYBE"}, kAprove, "MAYBE"},
        {"aprove", {.java = "cr"}, kAprove, "NO"},
        {"aprove", {.java = "blank"}, kAprove, ""},
        // No output: the exit status tells an expired limit from anything else.
        {"aprove", {.java = "silent:124"}, kAprove, "TIMEOUT"},
        {"aprove", {.java = "silent"}, kAprove, "MAYBE"},
        {"aprove", {.java = "silent:1"}, kAprove, "MAYBE"},
        // The output file gone: a crash, whatever the status.
        {"aprove", {.java = "crash"}, kAprove, "CRASHED"},
        {"aprove", {.java = "crash:124"}, kAprove, "CRASHED"},
        {"ttt2", {.ttt2 = "YES"}, kTTT2, "YES"},
        {"ttt2", {.ttt2 = "cr:2"}, kTTT2, "NO"},
        {"ttt2", {.ttt2 = "silent:124"}, kTTT2, "TIMEOUT"},
        {"ttt2", {.ttt2 = "silent:7"}, kTTT2, "MAYBE"},
        {"ttt2", {.ttt2 = "crash"}, kTTT2, "CRASHED"},
        // The cycle prover answers through "srs"; its standard output is not looked at.
        {"brisel", {.brisel = "proved"}, kBrisel, "YES"},
        {"brisel", {.brisel = "proved:124"}, kBrisel, "YES"},
        {"brisel", {.brisel = "remain", .remaining = "b -> a\n"}, kBrisel, "MAYBE"},
        {"brisel", {.brisel = "remain:124", .remaining = "b -> a\n"}, kBrisel, "TIMEOUT"},
        {"brisel", {.brisel = "remain:1", .remaining = "b -> a\n"}, kBrisel, "MAYBE"},
        {"brisel", {.brisel = "nosrs"}, kBrisel, "CRASHED"},
        {"brisel", {.brisel = "nosrs:124"}, kBrisel, "CRASHED"},
    };
    for (const AnswerRow& row : rows) {
        SCOPED_TRACE(std::string(row.tool) + " " + row.actions.java + row.actions.ttt2 + row.actions.brisel);
        ProverBench bench;
        bench.dir().write("in.srs", kIn);
        RunResult r = bench.run({"prove", row.tool, "tabbed", "none", "in.srs"}, row.actions);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(withoutTimes(r.out), tabbed(row.command, row.answer));
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(bench.dir().list(), kLeftAfterANormalEnd);
        ASSERT_EQ(bench.calls().size(), 1u);
        EXPECT_EQ(bench.problem(1), kInSRS);
    }
}

TEST(ProveRunsCli, TheProversGetTheirProblemAndOptions) {
    struct Row {
        const char* tool;
        std::vector<std::string> limit;
        Actions actions;
        std::string call;
    };
    const Row rows[] = {
        {"aprove", {}, {.java = "YES"}, "1 " + kJavaArgs},
        {"aprove", {"-t60"}, {.java = "YES"}, "1 " + kJavaArgs + " 60"},
        {"ttt2", {"-t60"}, {.ttt2 = "YES"}, "1 ttt2 -c comp.conf -s COMP tmp_srsfile.srs"},
        {"brisel", {"-t60"}, {.brisel = "proved"}, "1 brisel "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.call);
        ProverBench bench;
        bench.dir().write("in.srs", kIn);
        std::vector<std::string> args = {"prove", row.tool, "simple", "split", "in.srs"};
        args.insert(args.end(), row.limit.begin(), row.limit.end());
        RunResult r = bench.run(args, row.actions);
        EXPECT_EQ(r.out, "Yes\n");
        EXPECT_EQ(bench.calls(), std::vector<std::string>{row.call});
        // The command line's encodings are applied before the run.
        EXPECT_EQ(bench.problem(1), "(RULES \nBegin b -> Wait Right1,\nRight1 a End -> Left b a End,\n"
                                    "Right1 a -> Aa Right1,\nRight1 b -> Ab Right1,\nRight1 c -> Ac Right1,\n"
                                    "Aa Left -> Left a,\nAb Left -> Left b,\nAc Left -> Left c,\n"
                                    "Wait Left -> Begin,\na b -> b a,\nc -> ,\n)");
    }
}

TEST(ProveRunsCli, SimpleReport) {
    struct Row {
        Actions actions;
        const char* out;
    };
    const Row rows[] = {
        {{.java = "YES"}, "Yes\n"},   {{.java = "NO"}, "No\n"},         {{.java = "cr"}, "No\n"},
        {{.java = "MAYBE"}, "Maybe\n"}, {{.java = "silent:124"}, "Maybe\n"}, {{.java = "crash"}, "Maybe\n"},
        {{.java = "blank"}, "Maybe\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.actions.java);
        ProverBench bench;
        bench.dir().write("in.srs", kIn);
        RunResult r = bench.run({"prove", "aprove", "SIMPLE", "none", "in.srs"}, row.actions);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, row.out);
        EXPECT_EQ(r.err, "");
    }
}

const std::string kOpening =
    "Input Problem\n=============\n" + kIn + "\nTransformed Problem\n====================\n" + kInSRS + "\n";

std::string longReport(const std::string& log, const std::string& answer) {
    return kOpening + "Proof (as delivered by provers):\n===========\n" + log +
           "\nStatistics:\n===========\nTIME:\t<t>\nANSWER:\t" + answer + "\n";
}

TEST(ProveRunsCli, LongReportShowsTheRunLogWithTheProversOutput) {
    struct Row {
        const char* tool;
        Actions actions;
        std::string log;
        std::string answer;
    };
    const Row rows[] = {
        {"aprove", {.java = "YES"}, banner("AProVE starts") + "YES\njava stand-in, call 1\n", "YES"},
        // The banner of TTT2 alone ends in a blank.
        {"ttt2", {.ttt2 = "cr"}, banner("TTT2 starts ") + "NO\r\nttt2 stand-in, call 1\n", "NO"},
        {"brisel", {.brisel = "proved"}, banner("brisel 2015 starts") + "brisel: termination has been proved\n",
         "YES"},
        {"aprove", {.java = "silent:124"}, banner("AProVE starts"), "TIMEOUT"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tool);
        ProverBench bench;
        bench.dir().write("in.srs", kIn);
        RunResult r = bench.run({"prove", row.tool, "long", "none", "in.srs"}, row.actions);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(withoutTimes(r.out), longReport(row.log, row.answer));
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(bench.dir().list(), kLeftAfterANormalEnd);
    }
}

TEST(ProveRunsCli, LongReportWhenTheOutputFileIsGone) {
    ProverBench bench;
    bench.dir().write("in.srs", kIn);
    RunResult r = bench.run({"prove", "aprove", "LONG", "none", "in.srs"}, {.java = "crash"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(withoutTimes(r.out), longReport(banner("AProVE starts"), "CRASHED"));
    // Only cat's own complaint about the missing file.
    EXPECT_NE(r.err.find("tmp_tempfile"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_EQ(bench.dir().list(), kLeftAfterANormalEnd);
}

TEST(ProveRunsCli, AMissingConfStopsBeforeAnyProverRuns) {
    struct Row {
        const char* tool;
        std::vector<std::string> left;
    };
    const Row rows[] = {
        {"aprove", {"conf.sh", "err.out", "in.srs", "tmp_log", "tmp_srsfile.srs"}},
        {"ttt2", {"conf.sh", "err.out", "in.srs", "tmp_log", "tmp_srsfile.srs"}},
        // The cycle prover run leaves "err.out" alone.
        {"brisel", {"conf.sh", "in.srs", "tmp_log", "tmp_srsfile.srs"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tool);
        ScratchDir dir;
        dir.write("in.srs", kIn);
        RunResult r = dir.run({"prove", row.tool, "tabbed", "none", "in.srs", "-t60"});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, zarvo::testing::confNotices(dir));
        EXPECT_EQ(r.err, "zarvo: STOPPED!\n");
        EXPECT_EQ(dir.list(), row.left);
        EXPECT_EQ(dir.read("tmp_log"), banner(row.tool == std::string("aprove")   ? "AProVE starts"
                                              : row.tool == std::string("ttt2") ? "TTT2 starts "
                                                                                : "brisel 2015 starts"));
    }
}

TEST(ProveRunsCli, ATimeLimitThatIsNotANumberEndsTheRunInTheWriter) {
    for (const char* tool : {"aprove", "ttt2"}) {
        SCOPED_TRACE(tool);
        ProverBench bench;
        bench.dir().write("in.srs", kIn);
        RunResult r = bench.run({"prove", tool, "tabbed", "none", "in.srs", "-tabc"}, {});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "zarvo: invalid time limit \"abc\": not a whole number of seconds\n");
        // No call script, no report, no clean-up.
        EXPECT_EQ(bench.dir().list(),
                  (std::vector<std::string>{"conf.sh", "err.out", "in.srs", "tmp_log", "tmp_srsfile.srs"}));
        EXPECT_TRUE(bench.calls().empty());
    }
}

// The only tests that wait for a limit: the real timeout of the call script ends the prover.
TEST(ProveRunsCli, TheTimeLimitEndsAProver) {
    const AnswerRow rows[] = {
        {"aprove", {.java = "sleep"}, kAprove, "TIMEOUT"},
        // Ended before it wrote "srs": that is a crash for the cycle prover alone.
        {"brisel", {.brisel = "sleep"}, kBrisel, "CRASHED"},
    };
    for (const AnswerRow& row : rows) {
        SCOPED_TRACE(row.tool);
        ProverBench bench;
        bench.dir().write("in.srs", kIn);
        RunResult r = bench.run({"prove", row.tool, "tabbed", "none", "in.srs", "-t1"}, row.actions);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(withoutTimes(r.out), tabbed(row.command, row.answer));
        ASSERT_EQ(zarvo::testing::timesOf(r.out).size(), 1u);
        EXPECT_GE(zarvo::testing::timesOf(r.out)[0], 1.0);
        EXPECT_EQ(bench.dir().list(), kLeftAfterANormalEnd);
    }
}

}  // namespace
