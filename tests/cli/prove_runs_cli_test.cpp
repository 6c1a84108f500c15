// Prove mode with one prover: AProVE, TTT2 or the cycle prover alone, run through their
// call scripts by the stand-ins, with every answer path and the three report formats; and
// the two faults that stop any tool before its first prover runs.
#include <gtest/gtest.h>

#include "stand_ins.h"

namespace {

using namespace zarvo::testing;

std::vector<std::string> tabbedArgs(const char* tool, const char* encoding = "none") {
    return {"prove", tool, "tabbed", encoding, "in.srs"};
}

TEST(ProveRunsCli, EveryAnswerOfASingleRun) {
    struct Row {
        const char* tool;
        Actions actions;
        std::string command;
        std::string answer;
    };
    const Row rows[] = {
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
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.tool) + " " + row.actions.java + row.actions.ttt2 + row.actions.brisel);
        auto bench = check({tabbedArgs(row.tool), row.actions, tabbed(row.command, row.answer)});
        ASSERT_EQ(bench->calls().size(), 1u);
        EXPECT_EQ(bench->problem(1), kInSRS);
    }
}

TEST(ProveRunsCli, TheProversGetTheirProblemAndOptions) {
    // The command line's encodings are applied before the run.
    const std::string split =
        "(RULES \nBegin b -> Wait Right1,\nRight1 a End -> Left b a End,\n"
        "Right1 a -> Aa Right1,\nRight1 b -> Ab Right1,\nRight1 c -> Ac Right1,\n"
        "Aa Left -> Left a,\nAb Left -> Left b,\nAc Left -> Left c,\n"
        "Wait Left -> Begin,\na b -> b a,\nc -> ,\n)";
    struct Row {
        std::vector<std::string> args;
        Actions actions;
        std::string call;
    };
    const Row rows[] = {
        {{"prove", "aprove", "simple", "split", "in.srs"}, {.java = "YES"}, "1 " + kJavaArgs},
        {{"prove", "aprove", "simple", "split", "in.srs", "-t60"}, {.java = "YES"}, "1 " + kJavaArgs + " 60"},
        {{"prove", "ttt2", "simple", "split", "in.srs", "-t60"},
         {.ttt2 = "YES"},
         "1 ttt2 -c comp.conf -s COMP tmp_srsfile.srs"},
        {{"prove", "brisel", "simple", "split", "in.srs", "-t60"}, {.brisel = "proved"}, "1 brisel "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.call);
        auto bench = check({row.args, row.actions, "Yes\n"});
        EXPECT_EQ(bench->calls(), std::vector<std::string>{row.call});
        EXPECT_EQ(bench->problem(1), split);
    }
}

TEST(ProveRunsCli, SimpleAndLongReports) {
    const Request requests[] = {
        {{"prove", "aprove", "SIMPLE", "none", "in.srs"}, {.java = "YES"}, "Yes\n"},
        {{"prove", "aprove", "SIMPLE", "none", "in.srs"}, {.java = "NO"}, "No\n"},
        {{"prove", "aprove", "SIMPLE", "none", "in.srs"}, {.java = "cr"}, "No\n"},
        {{"prove", "aprove", "SIMPLE", "none", "in.srs"}, {.java = "MAYBE"}, "Maybe\n"},
        {{"prove", "aprove", "SIMPLE", "none", "in.srs"}, {.java = "silent:124"}, "Maybe\n"},
        {{"prove", "aprove", "SIMPLE", "none", "in.srs"}, {.java = "crash"}, "Maybe\n"},
        {{"prove", "aprove", "SIMPLE", "none", "in.srs"}, {.java = "blank"}, "Maybe\n"},
        // The run log holds the banner and the prover's output.
        {{"prove", "aprove", "long", "none", "in.srs"},
         {.java = "YES"},
         longOutput(banner("AProVE starts") + "YES\njava stand-in, call 1\n", "YES")},
        // The banner of TTT2 alone ends in a blank.
        {{"prove", "ttt2", "long", "none", "in.srs"},
         {.ttt2 = "cr"},
         longOutput(banner("TTT2 starts ") + "NO\r\nttt2 stand-in, call 1\n", "NO")},
        {{"prove", "brisel", "long", "none", "in.srs"},
         {.brisel = "proved"},
         longOutput(banner("brisel 2015 starts") + "brisel: termination has been proved\n", "YES")},
        {{"prove", "aprove", "long", "none", "in.srs"},
         {.java = "silent:124"},
         longOutput(banner("AProVE starts"), "TIMEOUT")},
    };
    for (const Request& request : requests) {
        SCOPED_TRACE(request.args[2] + " " + request.actions.java + request.actions.ttt2 + request.actions.brisel);
        check(request);
    }
}

TEST(ProveRunsCli, LongReportWhenTheOutputFileIsGone) {
    ProverBench bench;
    bench.dir().write("in.srs", kIn);
    RunResult r = bench.run({"prove", "aprove", "LONG", "none", "in.srs"}, {.java = "crash"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(withoutTimes(r.out), longOutput(banner("AProVE starts"), "CRASHED"));
    // Only cat's own complaint about the missing file.
    EXPECT_NE(r.err.find("tmp_tempfile"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_EQ(bench.dir().list(), kLeftAfterANormalEnd);
}

TEST(ProveRunsCli, AMissingConfStopsBeforeAnyProverRuns) {
    struct Row {
        const char* tool;
        std::string banner;
        std::vector<std::string> left;
    };
    const Row rows[] = {
        {"aprove", "AProVE starts", {"conf.sh", "err.out", "in.srs", "tmp_log", "tmp_srsfile.srs"}},
        {"ttt2", "TTT2 starts ", {"conf.sh", "err.out", "in.srs", "tmp_log", "tmp_srsfile.srs"}},
        // The cycle prover run leaves "err.out" alone.
        {"brisel", "brisel 2015 starts", {"conf.sh", "in.srs", "tmp_log", "tmp_srsfile.srs"}},
        {"combA1",
         "brisel 2015 starts",
         {"conf.sh", "err.out", "in.srs", "tmp_log", "tmp_srsfile.srs", "tmp_srsfile1.srs"}},
        // The TTT2 combinations write their strategy files before the check.
        {"combT1",
         "brisel 2015 starts",
         {"comp.conf", "conf.sh", "err.out", "in.srs", "tmp_log", "tmp_srsfile.srs", "tmp_srsfile1.srs"}},
        {"comb3", "AProVE starts", {"conf.sh", "err.out", "in.srs", "tmp_log", "tmp_srsfile.srs"}},
        {"comb3t",
         "TTT2 starts",
         {"comp.conf", "comp1.conf", "conf.sh", "err.out", "in.srs", "tmp_log", "tmp_srsfile.srs"}},
    };
    for (const char* report : {"tabbed", "long"}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.tool) + " " + report);
            ScratchDir dir;
            dir.write("in.srs", kIn);
            RunResult r = dir.run({"prove", row.tool, report, "none", "in.srs", "-t60"});
            EXPECT_EQ(r.status, 1);
            // The notices (after the long opening), and no report.
            EXPECT_EQ(r.out, (report == std::string("long") ? kOpening : "") + confNotices(dir));
            EXPECT_EQ(r.err, "zarvo: STOPPED!\n");
            EXPECT_EQ(dir.list(), row.left);
            EXPECT_EQ(dir.read("tmp_log"), banner(row.banner));
        }
    }
}

TEST(ProveRunsCli, ATimeLimitThatIsNotANumberEndsTheRunInTheWriter) {
    const std::vector<std::string> left = {"conf.sh", "err.out", "in.srs", "tmp_log", "tmp_srsfile.srs"};
    for (const char* tool : {"aprove", "ttt2", "combT2"}) {
        SCOPED_TRACE(tool);
        // No call script, no report, no clean-up.
        auto bench = check({{"prove", tool, "tabbed", "none", "in.srs", "-tabc"},
                            {},
                            "",
                            "zarvo: invalid time limit \"abc\": not a whole number of seconds\n",
                            1,
                            left});
        EXPECT_TRUE(bench->calls().empty());
    }
}

// The only tests here that wait for a limit: the real timeout of the call script ends the
// prover, and the time it used is carried into the report of a later stage.
TEST(ProveRunsCli, TheTimeLimitEndsAProver) {
    struct Row {
        std::vector<std::string> args;
        Actions actions;
        std::string command;
        std::string answer;
        std::size_t calls;
    };
    const Row rows[] = {
        {{"prove", "aprove", "tabbed", "none", "in.srs", "-t1"}, {.java = "sleep"}, kAprove, "TIMEOUT", 1},
        // Ended before it wrote "srs": that is a crash for the cycle prover alone.
        {{"prove", "brisel", "tabbed", "none", "in.srs", "-t1"}, {.brisel = "sleep"}, kBrisel, "CRASHED", 1},
        // The nontermination check gets a quarter of 4 seconds and goes on when it expires.
        {{"prove", "comb3", "tabbed", "none", "in.srs", "-t4"},
         {.java = "sleep YES", .brisel2 = "nosrs"},
         kAprove,
         "YES",
         3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args[1]);
        ProverBench bench;
        bench.dir().write("in.srs", kIn);
        RunResult r = bench.run(row.args, row.actions);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(withoutTimes(r.out), tabbed(row.command, row.answer));
        ASSERT_EQ(timesOf(r.out).size(), 1u);
        EXPECT_GE(timesOf(r.out)[0], 1.0);
        EXPECT_EQ(bench.calls().size(), row.calls);
        EXPECT_EQ(bench.dir().list(), kLeftAfterANormalEnd);
    }
}

}  // namespace
