// Prove mode where a run meets the world: interrupts, a second run in the same directory,
// links planted under working-file names, an input on a pipe, symbols the plain text form
// cannot carry, standard streams that are working files, a prover that floods its output,
// and time limits too small to share.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "stand_ins.h"

namespace {

using namespace zarvo::testing;
namespace fs = std::filesystem;

// Compared whole and in this order with the directory's listing, so a working file left behind
// fails a test just as a missing input does.
const std::vector<std::string> kLeftAfterANormalEnd = {"conf.sh", "in.srs"};

// Each row starts a run whose last prover sleeps, sends one signal, and then expects a status of
// 128 plus the signal, a silent standard error, no process in the directory and no working file.
// SIGTERM, which is 15, must give 143.
TEST(ProveFaultsCli, ASignalThatEndsTheRunEndsWhatItStartedAndCleansUp) {
    struct Row {
        const char* name;
        int signal;
        // True passes the negated pid to kill, which addresses the process group with that id, so
        // the started run has to lead its own group. False reaches zarvo alone, and then the
        // prover ends only if zarvo ends it.
        bool toGroup;  // as Ctrl-C reaches a terminal's foreground job
        std::vector<std::string> args;
        Actions actions;
    };
    // Some rows pass -t and some do not, so signals arrive both while a limit is being timed and
    // while zarvo simply waits for its prover.
    const Row rows[] = {
        {"Ctrl-C while AProVE sleeps under its limit",
         SIGINT,
         true,
         {"prove", "aprove", "tabbed", "none", "in.srs", "-t60"},
         {.java = "sleep"}},
        {"SIGTERM while the cycle prover sleeps",
         SIGTERM,
         false,
         {"prove", "combA1", "long", "none", "in.srs", "-t60"},
         {.brisel = "sleep"}},
        {"SIGHUP while a prover without a limit sleeps",
         SIGHUP,
         false,
         {"prove", "ttt2", "simple", "none", "in.srs"},
         {.ttt2 = "sleep"}},
        // Every other signal whose default would end zarvo alone and leave its prover running.
        {"SIGQUIT while AProVE sleeps",
         SIGQUIT,
         false,
         {"prove", "aprove", "long", "none", "in.srs", "-t60"},
         {.java = "sleep"}},
        {"SIGUSR1 while the cycle prover sleeps",
         SIGUSR1,
         false,
         {"prove", "brisel", "tabbed", "none", "in.srs", "-t60"},
         {.brisel = "sleep"}},
        {"SIGALRM in the second stage",
         SIGALRM,
         false,
         {"prove", "combA1", "simple", "none", "in.srs"},
         {.java = "sleep", .brisel = "nosrs"}},
        {"SIGPIPE while TTT2 sleeps",
         SIGPIPE,
         false,
         {"prove", "ttt2", "tabbed", "none", "in.srs", "-t60"},
         {.ttt2 = "sleep"}},
        {"SIGXCPU while AProVE sleeps",
         SIGXCPU,
         false,
         {"prove", "aprove", "simple", "none", "in.srs"},
         {.java = "sleep"}},
        {"a real-time signal while AProVE sleeps",
         SIGRTMIN + 1,
         false,
         {"prove", "aprove", "tabbed", "none", "in.srs", "-t30"},
         {.java = "sleep"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ProverBench bench;
        bench.dir().write("in.srs", kIn);
        std::unique_ptr<Started> run = bench.start(row.args, row.actions);
        // The call that sleeps is the last one: the second where two stand-ins act.
        const std::size_t calls = row.actions.java.empty() || row.actions.brisel.empty() ? 1 : 2;
        // The signal has to arrive while the sleeping prover runs, not while zarvo is still
        // starting. The SIGALRM row sets both java and brisel, so it waits for 2 calls; with 1,
        // the signal could hit the cycle prover's stage instead of the second.
        ASSERT_TRUE(bench.waitForCalls(calls));
        // Shows that there is something besides zarvo to end. Without it, the empty process list
        // expected after the signal could hold for a run that had started nothing.
        ASSERT_GT(processesIn(bench.dir().path()).size(), 1u);  // zarvo, the shell, the script...
        ::kill(row.toGroup ? -run->pid() : run->pid(), row.signal);
        const Started::End end = run->wait(10);
        EXPECT_EQ(end.result.status, 128 + row.signal);
        EXPECT_EQ(end.result.err, "");
        EXPECT_EQ(processesIn(bench.dir().path()), std::vector<pid_t>{});
        for (pid_t pid : bench.pids()) EXPECT_NE(::kill(pid, 0), 0) << "stand-in " << pid << " still runs";
        EXPECT_EQ(bench.dir().list(), kLeftAfterANormalEnd);
    }
}

// Three runs share one directory: the first sleeps in its prover, the second has to be turned away
// without touching the first one's files, and the third has to succeed once the first has ended.
TEST(ProveFaultsCli, ASecondRunInTheSameDirectoryIsRefusedAtOnce) {
    ProverBench bench;
    bench.dir().write("in.srs", kIn);
    std::unique_ptr<Started> first =
        bench.start({"prove", "aprove", "tabbed", "none", "in.srs", "-t60"}, {.java = "sleep"});
    ASSERT_TRUE(bench.waitForCalls(1));
    // Taken after the prover's call was recorded, when the first run has already written its
    // problem. A snapshot from before that would make the first run's own files look like the
    // second run's doing.
    const std::vector<std::string> files = bench.dir().list();
    const std::string problem = bench.dir().read("tmp_srsfile.srs");

    RunResult second = bench.run({"prove", "brisel", "tabbed", "none", "in.srs"}, {.brisel = "proved"});
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(second.err, "zarvo: another prove run is working in the current directory\n");
    EXPECT_EQ(bench.dir().list(), files);
    EXPECT_EQ(bench.dir().read("tmp_srsfile.srs"), problem);
    // The single call is the first run's java, so the refused run got as far as no prover.
    EXPECT_EQ(bench.calls().size(), 1u);

    ::kill(first->pid(), SIGTERM);
    // Waiting here matters: the third run may start only after the first has really ended, or it
    // could be refused as well.
    EXPECT_EQ(first->wait(10).result.status, 128 + SIGTERM);
    // With the first run gone the directory is free again.
    RunResult third = bench.run({"prove", "brisel", "tabbed", "none", "in.srs"}, {.brisel = "proved"});
    EXPECT_EQ(withoutTimes(third.out), tabbed(kBrisel, "YES"));
}

// The counterpart of the test above for a run that had no chance to clean up: the directory stays
// refused for as long as the orphaned prover is alive in it.
TEST(ProveFaultsCli, WhileAProverOfAKilledRunLivesTheDirectoryStaysLocked) {
    ProverBench bench;
    bench.dir().write("in.srs", kIn);
    std::unique_ptr<Started> first =
        bench.start({"prove", "aprove", "tabbed", "none", "in.srs", "-t60"}, {.java = "sleep"});
    ASSERT_TRUE(bench.waitForCalls(1));
    // SIGKILL cannot be handled: the prover outlives zarvo, and holds the lock it inherited.
    ::kill(first->pid(), SIGKILL);
    // Nothing can choose an exit code after SIGKILL, so 128 plus the signal, here 137, is how the
    // test's own wait reports a death by signal.
    EXPECT_EQ(first->wait(10).result.status, 128 + SIGKILL);
    const std::vector<pid_t> left = processesIn(bench.dir().path());
    // The refusal below depends on a survivor. With none left there would be no holder of the
    // lock, and the second run would rightly go ahead.
    ASSERT_FALSE(left.empty());
    const std::vector<std::string> files = bench.dir().list();

    RunResult second = bench.run({"prove", "brisel", "tabbed", "none", "in.srs"}, {.brisel = "proved"});
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(second.err, "zarvo: another prove run is working in the current directory\n");
    // The refused run must not tidy up after the killed one either, because the surviving prover
    // may still be using those files.
    EXPECT_EQ(bench.dir().list(), files);
    EXPECT_EQ(bench.calls().size(), 1u);
    // No zarvo remains to end these processes, so the test does it; otherwise they would sleep on
    // after the test has finished.
    for (pid_t pid : left) ::kill(pid, SIGKILL);
}

// Runs the same tool twice in one directory. A leftover of the first run could harm the second by
// holding the lock or by writing into a file the second run reads.
TEST(ProveFaultsCli, NothingAProverLeavesBehindOutlivesItsRun) {
    struct Row {
        const char* name;
        const char* tool;
        Actions actions;  // the first call leaves something behind, the second (the next run) does not
        std::string command;
        std::string answer;  // of either run
    };
    // The answers show which file would be spoilt. A cycle prover that leaves no srs counts as
    // CRASHED, so a late YES written there by a survivor could turn the second run's CRASHED into
    // a proof.
    const Row rows[] = {
        {"a child of the cycle prover that writes YES to srs later",
         "brisel",
         {.brisel = "late nosrs"},
         kBrisel,
         "CRASHED"},
        {"a daemon of AProVE that writes to tmp_tempfile later", "aprove", {.java = "daemon silent"}, kAprove, "MAYBE"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ProverBench bench;
        bench.dir().write("in.srs", kIn);
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run);
            RunResult r = bench.run({"prove", row.tool, "tabbed", "none", "in.srs"}, row.actions);
            EXPECT_EQ(r.status, 0);  // the next run is not refused: nothing of this one holds the lock
            EXPECT_EQ(withoutTimes(r.out), tabbed(row.command, row.answer));
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(processesIn(bench.dir().path()), std::vector<pid_t>{});
            // Still 1 after the second run, because only the first call leaves a process behind.
            // Index 0 therefore names the same process in both rounds.
            ASSERT_EQ(bench.leftovers().size(), 1u);
            // Ended and reaped by zarvo: not even a zombie remains.
            EXPECT_NE(::kill(bench.leftovers()[0], 0), 0) << "leftover " << bench.leftovers()[0] << " still runs";
            EXPECT_EQ(bench.dir().list(), kLeftAfterANormalEnd);
        }
    }
}

// The directory gets mode 0333, so creating and removing files stays possible for the unprivileged
// user. Only opening it for reading is denied, and that alone has to cause the refusal.
TEST(ProveFaultsCli, ADirectoryThatCannotBeLockedIsRefusedBeforeAnythingIsTouched) {
    // Root reads any directory; the refusal needs a user who cannot.
    if (::geteuid() != 0 || !fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "needs root and setpriv";
    ProverBench bench;
    bench.dir().write("in.srs", kIn);
    bench.dir().write("tmp_outfile", "old answer");
    const std::vector<std::string> files = bench.dir().list();
    // Anyone may enter it and create files in it, nobody may open it for reading.
    fs::permissions(bench.dir().path(), fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_write |
                                            fs::perms::group_exec | fs::perms::others_write | fs::perms::others_exec);
    // The command is a chain: setpriv drops to user and group 65534, bash starts under them, and
    // exec replaces bash with zarvo, so the status seen is zarvo's own. The binary's path travels
    // in the environment and needs no quoting inside the command text.
    RunOptions asNobody;
    asNobody.program = "/usr/bin/setpriv";
    asNobody.argv0 = "setpriv";
    asNobody.env = {{"ZARVO", ZARVO_BINARY}};
    RunResult r = bench.run({"--reuid=65534", "--regid=65534", "--clear-groups", "/bin/bash", "-c",
                             "exec -a zarvo \"$ZARVO\" prove aprove tabbed none in.srs"},
                            {.java = "YES"}, asNobody);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // The message names the resolved path, so the expectation is made canonical too; the two would
    // differ if the scratch path went through a link.
    EXPECT_EQ(r.err, "zarvo: cannot lock the current directory " + fs::canonical(bench.dir().path()).string() +
                         ": Permission denied\n");
    EXPECT_EQ(bench.dir().list(), files);
    // tmp_outfile is a working file's name, so its old text shows that the lock is tried before
    // leftovers of earlier runs are cleared.
    EXPECT_EQ(bench.dir().read("tmp_outfile"), "old answer");
    EXPECT_EQ(bench.calls(), std::vector<std::string>{});
}

// Writing through a link would change a file outside the working directory. The target therefore
// lies in the record directory, where either its text or its absence is checked after a run that
// must otherwise go normally.
TEST(ProveFaultsCli, LinksUnderWorkingFileNamesAreNeverFollowed) {
    struct Row {
        const char* name;
        const char* link;  // planted in the working directory, pointing into the record directory
        // The two cases go wrong differently: opening a live link for writing would overwrite the
        // target, while opening a dangling one with creation allowed would bring the target into
        // being.
        bool dangling;
        const char* tool;
        Actions actions;
        std::string command;
        std::string answer;
    };
    // In the comb3t rows the first stage answers NO, which ends the run there, so the report names
    // the first stage's script and not that of a later one.
    const std::string kTTT2A = "./call_ttt2A.sh tmp_srsfile.srs > tmp_tempfile";
    const Row rows[] = {
        {"comp1.conf at a file", "comp1.conf", false, "comb3t", {.ttt2 = "NO"}, kTTT2A, "NO"},
        {"comp1.conf dangling", "comp1.conf", true, "comb3t", {.ttt2 = "NO"}, kTTT2A, "NO"},
        {"a call script dangling", "call_ttt2A.sh", true, "comb3t", {.ttt2 = "NO"}, kTTT2A, "NO"},
        {"a call script at a file", "call_aprove.sh", false, "aprove", {.java = "YES"}, kAprove, "YES"},
        {"the run log dangling", "tmp_log", true, "aprove", {.java = "YES"}, kAprove, "YES"},
        {"the prover output dangling", "tmp_tempfile", true, "aprove", {.java = "YES"}, kAprove, "YES"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ProverBench bench;
        bench.dir().write("in.srs", kIn);
        if (!row.dangling) bench.record().write("target", "precious\n");
        fs::create_symlink(bench.record().file("target"), bench.dir().file(row.link));
        RunResult r = bench.run({"prove", row.tool, "tabbed", "none", "in.srs", "-t60"}, row.actions);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(withoutTimes(r.out), tabbed(row.command, row.answer));
        EXPECT_EQ(r.err, "");
        if (row.dangling) {
            EXPECT_FALSE(bench.record().has("target"));
        } else {
            EXPECT_EQ(bench.record().read("target"), "precious\n");
        }
        // comp1.conf is still there after a comb3t run, so it can be inspected: it must be a
        // regular file with its expected text, not the planted link. The rfind call with position
        // 0 tests only whether the text starts that way.
        if (std::string(row.link) == "comp1.conf") {
            EXPECT_FALSE(fs::is_symlink(bench.dir().file("comp1.conf")));
            EXPECT_EQ(bench.dir().read("comp1.conf").rfind("# designed for the 2011 competition\n", 0), 0u);
        }
    }
}

// Unlike a link under a working file's name, a link at conf.sh is not replaced: the run stops with
// a message, and nothing is created where the link points.
TEST(ProveFaultsCli, ADanglingLinkAtConfShIsFatal) {
    ScratchDir dir;
    ScratchDir elsewhere;
    dir.write("in.srs", kIn);
    fs::create_symlink(elsewhere.file("conf.sh"), dir.file("conf.sh"));
    RunResult r = dir.run({"prove", "aprove", "tabbed", "none", "in.srs"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "zarvo: configuration file " + fs::canonical(dir.path()).string() +
                         "/conf.sh is a symbolic link that points nowhere\n");
    EXPECT_FALSE(elsewhere.has("conf.sh"));
}

// A pipe gives its bytes once, so the problem handed to the prover must come from the same read
// that parsed the input. A second read would find only the end of the data.
TEST(ProveFaultsCli, AnInputOnAPipeIsReadOnce) {
    ProverBench bench;
    RunOptions viaPipe;
    viaPipe.program = "/bin/bash";
    viaPipe.argv0 = "bash";
    viaPipe.env = {{"IN", kIn}, {"ZARVO", ZARVO_BINARY}};
    RunResult r = bench.run({"-c", "printf '%s' \"$IN\" | exec -a zarvo \"$ZARVO\" prove aprove long none /dev/stdin"},
                            {.java = "YES"}, viaPipe);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out.substr(0, kOpening.size()), kOpening);
    EXPECT_NE(r.out.find("ANSWER:\tYES\n"), std::string::npos) << r.out;
    EXPECT_EQ(bench.problem(1), kInSRS);

    // A FIFO can be opened only once per writer: "identity" writes its file from that read.
    ScratchDir dir;
    // Opening a FIFO for writing blocks until a reader opens it, which is why the shell command
    // puts printf in the background. If zarvo opened the FIFO again after printf had ended, it
    // would wait for a writer that does not come.
    ASSERT_EQ(::mkfifo(dir.file("in.fifo").c_str(), 0600), 0);
    RunResult fifo = dir.run(
        {"-c", "printf '%s' \"$IN\" > in.fifo & exec -a zarvo \"$ZARVO\" prove identity long none in.fifo"}, viaPipe);
    EXPECT_EQ(fifo.status, 0);
    EXPECT_EQ(fifo.out, kOpening + "OK\n");
    // The output name replaces the input's extension: in.fifo gives in.srs.
    EXPECT_EQ(dir.read("in.srs"), kInSRS);
}

// p(x) -> N(x) for an XML symbol name N.
std::string problemWithName(const std::string& name) {
    // The name goes into the XML as it stands, so callers must escape it themselves: "&amp;"
    // arrives as the symbol &, and "a-&gt;b" as a->b.
    return "<?xml version=\"1.0\"?>\n<problem type=\"termination\"><trs><rules><rule>"
           "<lhs><funapp><name>p</name><arg><var>x</var></arg></funapp></lhs>"
           "<rhs><funapp><name>" +
           name +
           "</name><arg><var>x</var></arg></funapp></rhs>"
           "</rule></rules><signature/></trs><strategy>FULL</strategy></problem>\n";
}

// A proof is worth something only if it is about the rules that were given. Such a name must stop
// the run with status 1 before any prover is called, for a single prover and for a combination
// alike.
TEST(ProveFaultsCli, ASymbolThePlainFormCannotCarryNeverReachesAProver) {
    const std::string reason =
        " cannot be handed to the provers: it holds white space, a comma, a parenthesis or \"->\", so the problem "
        "file would not hold the same rules\n";
    struct Row {
        std::string name;  // as written in the XML text
        std::string shown;  // as the message shows it
    };
    // The first row shows the danger. Written plainly, p -> N with that name becomes "p -> p,"
    // followed by " -> p,", which reads as two rules instead of one. The last row's bytes C2 A0
    // are UTF-8 for U+00A0, a no-break space, which counts as white space and is shown escaped.
    const Row rows[] = {
        {"p,\n -&gt; p", "\"p,\\n -> p\""},
        {"a b", "\"a b\""},
        {"f(x)", "\"f(x)\""},
        {"a-&gt;b", "\"a->b\""},
        {"tab\there", "\"tab\\there\""},
        {"nb\xC2\xA0sp", "\"nb\\u{00A0}sp\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown);
        ProverBench bench;
        bench.dir().write("in.xml", problemWithName(row.name));
        for (const char* tool : {"aprove", "combA1"}) {
            RunResult r = bench.run({"prove", tool, "tabbed", "none", "in.xml"}, {.java = "NO", .brisel = "proved"});
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, "zarvo: symbol " + row.shown + reason);
            EXPECT_EQ(bench.dir().list(), (std::vector<std::string>{"conf.sh", "in.xml"}));
            EXPECT_EQ(bench.calls(), std::vector<std::string>{});
        }
        // Encode mode and the tool word "identity" write the name unchanged.
        EXPECT_EQ(bench.dir().run({"encode", "srs", "none", "in.xml"}).status, 0);
        EXPECT_EQ(bench.run({"prove", "identity", "simple", "none", "in.xml"}, {}).out, "OK\n");
    }
    // Other characters reach a single prover as they stand.
    ProverBench bench;
    bench.dir().write("in.xml", problemWithName("&amp;"));
    RunResult r = bench.run({"prove", "aprove", "tabbed", "none", "in.xml"}, {.java = "YES"});
    EXPECT_EQ(withoutTimes(r.out), tabbed(kAprove, "YES"));
    // Each unary function becomes a letter and the variable disappears, so p(x) -> &(x) is written
    // as p -> & with the rule's closing comma.
    EXPECT_EQ(bench.problem(1), "(RULES \np -> &,\n)");
}

// The shell opens the redirected file before zarvo starts, so zarvo has to notice that one of its
// own streams is a file it would otherwise remove or rewrite.
TEST(ProveFaultsCli, AStandardStreamThatIsAWorkingFileIsRefusedBeforeAnythingIsRemoved) {
    struct Row {
        const char* redirection;
        std::string err;  // standard error as the test sees it
        const char* file;
        // Depends on the redirection: ">srs" creates an empty file and the message goes to
        // standard error, ">>tmp_log" keeps the old text, and "2>err.out" catches the message
        // itself, which is why that row's err is empty.
        std::string fileText;  // what the redirected file holds afterwards
    };
    const std::string where = ", one of prove mode's working files in the current directory; send it elsewhere\n";
    const Row rows[] = {
        {"2>err.out", "", "err.out", "zarvo: standard error is err.out" + where},
        {">srs", "zarvo: standard output is srs" + where, "srs", ""},
        {">>tmp_log", "zarvo: standard output is tmp_log" + where, "tmp_log", "old log\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.redirection);
        ProverBench bench;
        bench.dir().write("in.srs", kIn);
        bench.dir().write("tmp_log", "old log\n");
        bench.dir().write("tmp_outfile", "old answer");
        RunOptions viaShell;
        viaShell.program = "/bin/bash";
        viaShell.argv0 = "bash";
        viaShell.env = {{"ZARVO", ZARVO_BINARY}};
        RunResult r = bench.run(
            {"-c", std::string("exec -a zarvo \"$ZARVO\" prove aprove tabbed none in.srs ") + row.redirection},
            {.java = "YES"}, viaShell);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, row.err);
        EXPECT_EQ(bench.dir().read(row.file), row.fileText);
        EXPECT_EQ(bench.dir().read("tmp_outfile"), "old answer");
        EXPECT_EQ(bench.calls(), std::vector<std::string>{});
    }
}

// The output is larger than the memory bound, 100 MiB against 64 MiB, so even one compact copy of
// it held in memory would break the limit.
TEST(ProveFaultsCli, AFloodingProverIsNotHeldInMemory) {
    // 100 MiB of two-byte lines; held line by line they took more than 2 GiB.
    constexpr long kBoundKiB = 64 * 1024;
    for (const char* report : {"tabbed", "long"}) {
        SCOPED_TRACE(report);
        ProverBench bench;
        bench.dir().write("in.srs", kIn);
        std::unique_ptr<Started> run = bench.start({"prove", "aprove", report, "none", "in.srs"}, {.java = "flood"});
        const Started::End end = run->wait(60);
        EXPECT_EQ(end.result.status, 0);
        EXPECT_EQ(end.result.err, "");
        // The tabbed report needs only the first line, "y", while the long one must pass on the
        // whole flood. 100u << 20 is 104857600 bytes, so a truncated copy would be noticed.
        if (std::string(report) == "tabbed") {
            EXPECT_EQ(withoutTimes(end.result.out), tabbed(kAprove, "y"));
        } else {
            EXPECT_GT(end.result.out.size(), 100u << 20);
        }
        EXPECT_LT(end.peakKiB, kBoundKiB);
    }
}

TEST(ProveFaultsCli, ATimeLimitTooSmallToShareStillLimitsEveryStage) {
    struct Row {
        const char* tool;
        const char* limit;
        Actions actions;
        std::string javaLimit;  // the limit AProVE's script repeats after its problem
    };
    // AProVE gets 1 in each row, even for -t0. In combA1 the total of 1 has to serve two stages,
    // and in comb3 java sleeps twice, once on either side of the cycle prover.
    const Row rows[] = {
        {"aprove", "-t0", {.java = "sleep"}, "1"},
        {"combA1", "-t1", {.java = "sleep", .brisel = "sleep"}, "1"},
        {"comb3", "-t3", {.java = "sleep sleep", .brisel2 = "sleep"}, "1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.tool) + " " + row.limit);
        ProverBench bench;
        bench.dir().write("in.srs", kIn);
        RunResult r = bench.run({"prove", row.tool, "tabbed", "none", "in.srs", row.limit}, row.actions);
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.out.find("\tANSWER:\tTIMEOUT\t"), std::string::npos) << r.out;
        // Each stage ends after its one second, long before a stand-in's sleep would.
        const std::vector<double> times = timesOf(r.out);
        ASSERT_EQ(times.size(), 1u);
        // At most three stages of about one second each are expected; the rest of the bound is
        // room for a slow machine.
        EXPECT_LT(times[0], 15.0);
        for (const std::string& call : bench.calls())
            if (call.find(" java ") != std::string::npos) {
                // The space before the number makes this an exact match of the last argument: a
                // limit of 11 ends in "1" but not in " 1".
                EXPECT_TRUE(call.ends_with(" " + row.javaLimit)) << call;
            }
        EXPECT_EQ(bench.dir().list(), kLeftAfterANormalEnd);
    }
}

}  // namespace
