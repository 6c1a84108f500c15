// Prove mode's answers through the executable: the first word of a prover's first line
// judges it, the first line is held only up to a bounded prefix, and a hand-over copy that
// fails ends the run instead of handing a stage a shorter problem.
#include <gtest/gtest.h>

#include <algorithm>
#include <sched.h>
#include <sys/mount.h>

#include "stand_ins.h"

namespace {

using namespace zarvo::testing;

// The prover names of the recorded calls, in order.
std::vector<std::string> proversCalled(const ProverBench& bench) {
    std::vector<std::string> names;
    for (const std::string& call : bench.calls()) {
        const std::size_t from = call.find(' ') + 1;
        names.push_back(call.substr(from, call.find(' ', from) - from));
    }
    return names;
}

TEST(ProveAnswersCli, TheFirstWordOfTheFirstLineJudgesTheSimpleReport) {
    struct Row {
        std::string line;  // the prover's first line
        const char* simple;
        std::string answer;  // as the tabbed report shows it: the line without carriage returns
    };
    const Row rows[] = {
        {"YES", "Yes\n", "YES"},
        {"NO", "No\n", "NO"},
        {"YES\r", "Yes\n", "YES"},
        {"NO proof follows", "No\n", "NO proof follows"},
        {"YES\tby interpretation", "Yes\n", "YES\tby interpretation"},
        {"UNKNOWN", "Maybe\n", "UNKNOWN"},
        {"CANNOT PROVE", "Maybe\n", "CANNOT PROVE"},
        {"NOTE: x", "Maybe\n", "NOTE: x"},
        {"NOT YES", "Maybe\n", "NOT YES"},
        {"NONTERMINATION", "Maybe\n", "NONTERMINATION"},
        {"YESNO", "Maybe\n", "YESNO"},
        {" YES", "Maybe\n", " YES"},
        {"\tNO", "Maybe\n", "\tNO"},
        {"yes", "Maybe\n", "yes"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.line));
        check({{"prove", "aprove", "simple", "none", "in.srs"}, {.java = "line", .line = row.line}, row.simple});
        check({{"prove", "ttt2", "tabbed", "none", "in.srs"},
               {.ttt2 = "line", .line = row.line},
               tabbed(kTTT2, row.answer)});
    }
}

TEST(ProveAnswersCli, OnlyAFirstWordNOEndsTheNonterminationCheck) {
    struct Row {
        const char* tool;
        std::string line;  // the first stage's first line
        bool ends;  // at the first stage, with that line as the answer
    };
    const Row rows[] = {
        {"comb3", "NO", true},
        {"comb3", "NO proof follows", true},
        {"comb3t", "NO\tloop", true},
        {"comb3", "NOTE: no proof", false},
        {"comb3t", "NOTE: no proof", false},
        {"comb3", "NONTERMINATION", false},
        {"comb3", "NOT YES", false},
        {"comb3", " NO", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.tool) + " " + ::testing::PrintToString(row.line));
        const bool ttt2 = std::string(row.tool) == "comb3t";
        Actions actions = {.brisel2 = "nosrs", .line = row.line};
        (ttt2 ? actions.ttt2 : actions.java) = "line MAYBE";
        const std::string first = ttt2 ? "./call_ttt2A.sh tmp_srsfile.srs > tmp_tempfile"
                                       : "./call_aproveA.sh tmp_srsfile.srs > tmp_tempfile";
        const std::vector<std::string> left =
            ttt2 ? std::vector<std::string>{"comp1.conf", "conf.sh", "in.srs"} : kLeftAfterANormalEnd;
        const std::string out = row.ends ? tabbed(first, row.line) : tabbed(ttt2 ? kTTT2 : kAprove, "MAYBE");
        auto bench = check({{"prove", row.tool, "tabbed", "none", "in.srs"}, actions, out, "", 0, left});
        const std::string prover = ttt2 ? "ttt2" : "java";
        const std::vector<std::string> called =
            row.ends ? std::vector<std::string>{prover} : std::vector<std::string>{prover, "brisel2", prover};
        EXPECT_EQ(proversCalled(*bench), called);
    }
}

TEST(ProveAnswersCli, AnEndlessFirstLineGivesItsFirst4096BytesAsTheAnswer) {
    // 200 MiB without a line feed; held whole, the line took zarvo past 200 MiB. The peak is
    // that of zarvo and everything it waited for; the stand-in's pipeline holds only small
    // buffers, so the bound is zarvo's own.
    constexpr long kBoundKiB = 64 * 1024;
    ProverBench bench;
    bench.dir().write("in.srs", kIn);
    std::unique_ptr<Started> run = bench.start({"prove", "aprove", "tabbed", "none", "in.srs"}, {.java = "endless"});
    const Started::End end = run->wait(60);
    EXPECT_EQ(end.result.status, 0);
    EXPECT_EQ(end.result.err, "");
    EXPECT_EQ(withoutTimes(end.result.out), tabbed(kAprove, std::string(4096, 'y')));
    EXPECT_LT(end.peakKiB, kBoundKiB);
    EXPECT_EQ(bench.dir().list(), kLeftAfterANormalEnd);
}

// What a failed copy leaves on standard error: cp's own message (of the system's wording),
// then zarvo's fatal error naming both files.
void expectCopyFailure(const RunResult& r, const std::string& from, const std::string& to) {
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    const std::string fatal = "zarvo: cannot copy " + from + " to " + to + "\n";
    EXPECT_TRUE(r.err.starts_with("cp: ")) << r.err;
    EXPECT_TRUE(r.err.ends_with("\n" + fatal)) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
}

TEST(ProveAnswersCli, AFailedCopyBeforeTheCycleProverIsFatal) {
    // The first stage removes the problem it was given, so the copy for the cycle prover
    // finds nothing to copy.
    for (const char* tool : {"comb3", "comb3t"}) {
        SCOPED_TRACE(tool);
        const bool ttt2 = std::string(tool) == "comb3t";
        Actions actions = {.brisel2 = "proved"};
        (ttt2 ? actions.ttt2 : actions.java) = "lose";
        ProverBench bench;
        bench.dir().write("in.srs", kIn);
        RunResult r = bench.run({"prove", tool, "tabbed", "none", "in.srs"}, actions);
        expectCopyFailure(r, "tmp_srsfile.srs", "tmp_srsfile1.srs");
        EXPECT_EQ(proversCalled(bench), std::vector<std::string>{ttt2 ? "ttt2" : "java"});
        EXPECT_FALSE(bench.dir().has("tmp_srsfile1.srs"));
    }
}

// A tmpfs over the directory, in the mount namespace of this test process alone; unmounted
// when dropped. Not mounted when the machine does not allow it.
class SmallDisk {
public:
    SmallDisk(const std::string& dir, const std::string& size) : dir_(dir) {
        static const bool ownNamespace =
            ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        mounted_ = ownNamespace && ::mount("tmpfs", dir.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return mounted_; }

private:
    std::string dir_;
    bool mounted_ = false;
};

TEST(ProveAnswersCli, AHandOverCutShortByAFullDiskIsFatal) {
    // The cycle prover leaves a remaining problem in "srs" and then fills the disk, so the
    // copy for the next stage can write nothing of it.
    const std::string remaining = "(RULES \nb a -> a b\n)\n";
    struct Row {
        const char* tool;
        Actions actions;
        const char* from;
        const char* to;
        std::vector<std::string> called;
    };
    const Row rows[] = {
        {"combA1", {.brisel = "fill", .remaining = remaining}, "srs", "tmp_srsfile2.srs", {"brisel"}},
        {"combT1", {.brisel = "fill", .remaining = remaining}, "srs", "tmp_srsfile2.srs", {"brisel"}},
        {"comb3",
         {.java = "MAYBE", .brisel2 = "fill", .remaining = remaining},
         "srs",
         "tmp_srsfile2.srs",
         {"java", "brisel2"}},
        {"comb3t",
         {.ttt2 = "MAYBE", .brisel2 = "fill", .remaining = remaining},
         "srs",
         "tmp_srsfile3.srs",
         {"ttt2", "brisel2"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tool);
        ProverBench bench;
        const SmallDisk disk(bench.dir().path(), "1m");
        if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
        installConf(bench.dir());
        bench.dir().write("in.srs", kIn);
        RunResult r = bench.run({"prove", row.tool, "tabbed", "none", "in.srs"}, row.actions);
        expectCopyFailure(r, row.from, row.to);
        EXPECT_EQ(proversCalled(bench), row.called);
        EXPECT_EQ(bench.dir().read(row.from), remaining);
    }
}

}  // namespace
