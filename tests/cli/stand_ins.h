// Prove mode with the stand-in provers of tests/provers: a conf.sh that points the call
// scripts at them, the environment that tells them what to do, and what they recorded.
#pragma once

#include <memory>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

#include "../common/scratch.h"
#include "../common/stand_in.h"

namespace zarvo::testing {

/// The actions of the stand-ins, one list per prover (blank-separated, one per call), the
/// remaining problem that the cycle prover's "remain" and "fill" write to "srs", and the
/// first line that "line" prints.
struct Actions {
    std::string java;
    std::string ttt2;
    std::string brisel;
    std::string brisel2;
    std::string remaining;
    std::string line;
};

/// Writes standInConf() as "conf.sh" into the directory.
void installConf(const ScratchDir& dir);

/// A run of the tool in the background, in a process group of its own as a shell starts a
/// foreground job, with its standard output and error in files. Killed (with its group) and
/// waited for when it is dropped unfinished.
class Started {
public:
    Started(pid_t pid, std::string out, std::string err) : pid_(pid), out_(std::move(out)), err_(std::move(err)) {}
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;
    ~Started();
    pid_t pid() const { return pid_; }
    /// Waits for the end (at most `seconds`, then the run is killed and the status is -1):
    /// the exit status (128 + signal when a signal ended it), the output, and the peak
    /// resident memory in KiB of the run and what it waited for.
    struct End {
        RunResult result;
        long peakKiB = 0;
    };
    End wait(int seconds = 30);

private:
    pid_t pid_;
    bool done_ = false;
    std::string out_;
    std::string err_;
};

/// The processes whose working directory is the directory (by its canonical path).
std::vector<pid_t> processesIn(const std::string& dir);

/// A working directory with the stand-ins' conf.sh and a record directory beside it.
class ProverBench {
public:
    ProverBench();
    const ScratchDir& dir() const { return dir_; }
    const ScratchDir& record() const { return record_; }
    /// The environment that tells the stand-ins what to do.
    RunOptions options(const Actions& actions) const;
    /// Runs the tool in the working directory with the stand-ins doing what the actions say.
    RunResult run(const std::vector<std::string>& args, const Actions& actions) const;
    /// The same with the options given (program, argv0; the stand-ins' environment is added).
    RunResult run(const std::vector<std::string>& args, const Actions& actions, RunOptions options) const;
    /// Starts the tool in the background in the working directory, with standard output and
    /// error in "out" and "err" of the record directory (see Started), and every signal that
    /// ends a run at its default, whatever the test runner ignores.
    std::unique_ptr<Started> start(const std::vector<std::string>& args, const Actions& actions) const;
    /// Waits until the stand-ins have been called n times and are acting (at most 20 s).
    bool waitForCalls(std::size_t n) const;
    /// The process ids the stand-ins recorded, in the order of their calls.
    std::vector<pid_t> pids() const;
    /// The process ids of what the stand-ins' "late" and "daemon" left behind.
    std::vector<pid_t> leftovers() const;
    /// The recorded calls, one "N NAME ARGS..." per call, in order.
    std::vector<std::string> calls() const;
    /// The problem that call n received.
    std::string problem(int n) const;

private:
    ScratchDir dir_;
    ScratchDir record_;
};

/// The text with each time field of a report ("TIME:\t" up to the next tab or line feed)
/// replaced by "<t>"; a field that is not a duration text stays and so fails the comparison.
std::string withoutTimes(const std::string& text);

/// The time fields of a report as seconds (for lower bounds only, never for exact checks).
std::vector<double> timesOf(const std::string& text);

/// True for the text form of a duration: digits, optionally "." and one to twelve digits
/// not ending in 0, then "s".
bool isDurationText(const std::string& text);

/// The input of the prove tests, and its plain SRS text form as the problem files hold it.
inline const std::string kIn = "a b -> b a\nc ->\n";
inline const std::string kInSRS = "(RULES \na b -> b a,\nc -> ,\n)";

/// The command texts of the runs on "tmp_srsfile.srs", as the reports show them.
inline const std::string kAprove = "./call_aprove.sh tmp_srsfile.srs > tmp_tempfile";
inline const std::string kTTT2 = "./call_ttt2.sh tmp_srsfile.srs > tmp_tempfile";
inline const std::string kBrisel = "./call_brisel.sh < tmp_srsfile.srs > tmp_tempfile";
/// The arguments the java stand-in records for AProVE on "tmp_srsfile.srs".
inline const std::string kJavaArgs = "java -Xmx100m -jar /opt/aprove/aprove.jar -p plain -m wst tmp_srsfile.srs";

/// The TABBED report line of the command and answer, its time written "<t>" (see withoutTimes).
std::string tabbed(const std::string& command, const std::string& answer);

/// What a directory holds after a request on "in.srs" that ended normally.
inline const std::vector<std::string> kLeftAfterANormalEnd = {"conf.sh", "in.srs"};

/// The opening of a LONG report on kIn with the encoding "none".
inline const std::string kOpening =
    "Input Problem\n=============\n" + kIn + "\nTransformed Problem\n====================\n" + kInSRS + "\n";

/// The whole LONG output on kIn: the opening, the run log, the time as "<t>" and the answer.
std::string longOutput(const std::string& log, const std::string& answer);

/// One prove request on kIn, written as "in.srs" into a fresh bench, and what it must give.
struct Request {
    std::vector<std::string> args;  // after the program name
    Actions actions;
    std::string out;  // standard output with its time fields written "<t>"
    std::string err = "";
    int status = 0;
    std::vector<std::string> left = kLeftAfterANormalEnd;  // the directory afterwards
};

/// Runs the request and checks its status, both outputs and the files left; returns the
/// bench for what a test checks beyond that.
std::unique_ptr<ProverBench> check(const Request& request);

/// The three notices of a missing conf.sh in the directory (as the system names it).
std::string confNotices(const ScratchDir& dir);

}  // namespace zarvo::testing
