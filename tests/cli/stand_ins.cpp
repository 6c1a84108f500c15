#include "stand_ins.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "zarvo/sys/signals.h"

extern char** environ;

namespace zarvo::testing {

namespace fs = std::filesystem;

void installConf(const ScratchDir& dir) { dir.write("conf.sh", standInConf()); }

ProverBench::ProverBench() { installConf(dir_); }

RunOptions ProverBench::options(const Actions& actions) const {
    RunOptions options;
    // Each variable is set even when its action is empty.
    options.env = {{"ZARVO_FAKE_RECORD", record_.path()},   {"ZARVO_FAKE_JAVA", actions.java},
                   {"ZARVO_FAKE_TTT2", actions.ttt2},       {"ZARVO_FAKE_BRISEL", actions.brisel},
                   {"ZARVO_FAKE_BRISEL2", actions.brisel2}, {"ZARVO_FAKE_REMAINING", actions.remaining},
                   {"ZARVO_FAKE_LINE", actions.line}};
    return options;
}

RunResult ProverBench::run(const std::vector<std::string>& args, const Actions& actions) const {
    return dir_.run(args, options(actions));
}

RunResult ProverBench::run(const std::vector<std::string>& args, const Actions& actions, RunOptions given) const {
    RunOptions all = options(actions);
    // Only the program, argv0 and the extra environment are taken over from the given options;
    // other fields set by the caller are dropped.
    all.program = given.program;
    all.argv0 = given.argv0;
    all.env.insert(all.env.end(), given.env.begin(), given.env.end());
    return dir_.run(args, all);
}

std::unique_ptr<Started> ProverBench::start(const std::vector<std::string>& args, const Actions& actions) const {
    const RunOptions opts = options(actions);
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) envStrings.push_back(*e);
    for (const auto& [k, v] : opts.env) envStrings.push_back(k + "=" + v);
    std::vector<char*> envp;
    // Pointers are taken only once the vector is complete, because a later push_back could move
    // the strings and leave the pointers dangling.
    for (auto& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argvStrings{"zarvo"};
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& s : argvStrings) argv.push_back(s.data());
    argv.push_back(nullptr);

    const std::string out = record_.file("out");
    const std::string err = record_.file("err");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order they were added, so the two output files are opened before the
    // directory changes.
    posix_spawn_file_actions_addchdir_np(&files, dir_.path().c_str());
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // An ignored signal stays ignored across exec, so without this reset a run could survive a
    // signal that a test sends it.
    const sigset_t defaults = zarvo::sys::endingSignals();
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);
    // Group 0 makes the child the leader of a new group whose id is its own pid; the kills of
    // -pid_ in Started rely on that to reach the provers too.
    posix_spawnattr_setpgroup(&attr, 0);
    pid_t pid;
    const int rc = posix_spawn(&pid, ZARVO_BINARY, &files, &attr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    // posix_spawn returns the error number instead of setting errno.
    if (rc != 0) throw std::runtime_error(std::string("cannot start zarvo: ") + std::strerror(rc));
    return std::make_unique<Started>(pid, out, err);
}

bool ProverBench::waitForCalls(std::size_t n) const {
    // 2000 polls of 10 ms make the 20 s limit.
    for (int i = 0; i < 2000; ++i) {
        if (pids().size() >= n) return true;
        ::usleep(10'000);
    }
    return false;
}

namespace {

std::vector<pid_t> pidsIn(const ScratchDir& record, const std::string& name) {
    std::vector<pid_t> found;
    // No file yet means that nothing has been recorded, which is an ordinary answer while
    // waitForCalls polls.
    if (!record.has(name)) return found;
    std::istringstream in(record.read(name));
    for (long pid; in >> pid;) found.push_back(static_cast<pid_t>(pid));
    return found;
}

}  // namespace

std::vector<pid_t> ProverBench::pids() const { return pidsIn(record_, "pids"); }

std::vector<pid_t> ProverBench::leftovers() const { return pidsIn(record_, "leftovers"); }

Started::~Started() {
    // Once wait() has reaped the process its pid may belong to another one, so it must not be
    // signalled again.
    if (done_) return;
    ::kill(-pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

Started::End Started::wait(int seconds) {
    End end;
    int status = 0;
    rusage usage{};
    // Polls every 10 ms, so 30 seconds are 3000 rounds; wait4 returns 0 while the run is still
    // going.
    for (int i = 0; i < seconds * 100; ++i) {
        const pid_t got = ::wait4(pid_, &status, WNOHANG, &usage);
        if (got == pid_) {
            done_ = true;
            break;
        }
        ::usleep(10'000);
    }
    if (!done_) {
        ::kill(-pid_, SIGKILL);
        ::wait4(pid_, &status, 0, &usage);
        done_ = true;
        end.result.status = -1;
    } else {
        // A run ended by SIGKILL (9) gives 137, as a shell reports it.
        end.result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    end.peakKiB = usage.ru_maxrss;
    std::ifstream o(out_), e(err_);
    std::stringstream os, es;
    os << o.rdbuf();
    es << e.rdbuf();
    end.result.out = os.str();
    end.result.err = es.str();
    return end;
}

std::vector<pid_t> processesIn(const std::string& dir) {
    // The cwd links in /proc hold resolved paths, so a directory reached through a symbolic link
    // would never match without this.
    const fs::path wanted = fs::canonical(dir);
    std::vector<pid_t> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::error_code linkError;
        const fs::path cwd = fs::read_symlink(entry.path() / "cwd", linkError);
        // A process may end during the scan, or its link may be unreadable; such entries are
        // skipped.
        if (!linkError && cwd == wanted) found.push_back(static_cast<pid_t>(std::stol(name)));
    }
    return found;
}

std::vector<std::string> ProverBench::calls() const {
    std::vector<std::string> lines;
    // Without a record the list is empty, which is how a test sees that no prover was started.
    if (!record_.has("calls")) return lines;
    std::istringstream in(record_.read("calls"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string ProverBench::problem(int n) const { return record_.read(std::to_string(n) + ".problem"); }

bool isDurationText(const std::string& text) {
    if (text.size() < 2 || text.back() != 's') return false;
    const std::string number = text.substr(0, text.size() - 1);
    const std::size_t point = number.find('.');
    // Without a point, substr takes the whole number. "0.25s" splits into "0" and "25" and passes;
    // "007s" fails on its leading zeros and "1.50s" on its trailing one.
    const std::string whole = number.substr(0, point);
    auto digits = [](const std::string& s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!digits(whole) || (whole.size() > 1 && whole[0] == '0')) return false;
    if (point == std::string::npos) return true;
    const std::string fraction = number.substr(point + 1);
    // The digits test comes first because it rejects an empty fraction, as in "5.s", on which
    // back() would be undefined.
    return digits(fraction) && fraction.size() <= 12 && fraction.back() != '0';
}

namespace {

// Rebuilds the text with f applied to each time field. For "TIME:\t1.5s\nANSWER" the label is
// copied, f gets "1.5s", and the search resumes at the line feed, so the delimiter is kept.
template <class F>
std::string eachTime(const std::string& text, F&& f) {
    const std::string label = "TIME:\t";
    std::string result;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(label, from)) != std::string::npos;) {
        const std::size_t start = at + label.size();
        const std::size_t end = text.find_first_of("\t\n", start);
        const std::string field = text.substr(start, end - start);
        result += text.substr(from, start - from) + f(field);
        // A field that runs to the end of the text has no delimiter; moving to text.size() keeps
        // the last substr valid and empty.
        from = end == std::string::npos ? text.size() : end;
    }
    return result + text.substr(from);
}

}  // namespace

std::string withoutTimes(const std::string& text) {
    return eachTime(text, [](const std::string& field) { return isDurationText(field) ? "<t>" : field; });
}

std::vector<double> timesOf(const std::string& text) {
    std::vector<double> times;
    // Used only to visit the fields; the rebuilt text is discarded.
    eachTime(text, [&](const std::string& field) {
        if (isDurationText(field)) times.push_back(std::stod(field.substr(0, field.size() - 1)));
        return field;
    });
    return times;
}

std::string tabbed(const std::string& command, const std::string& answer) {
    return "COMMAND: \t" + command + "\tANSWER:\t" + answer + "\tTIME:\t<t>\n";
}

std::string longOutput(const std::string& log, const std::string& answer) {
    // The log brings its own final line feed, so the one before "Statistics:" shows as an empty
    // line.
    return kOpening + "Proof (as delivered by provers):\n===========\n" + log +
           "\nStatistics:\n===========\nTIME:\t<t>\nANSWER:\t" + answer + "\n";
}

std::unique_ptr<ProverBench> check(const Request& request) {
    auto bench = std::make_unique<ProverBench>();
    bench->dir().write("in.srs", kIn);
    RunResult r = bench->run(request.args, request.actions);
    // Expectations that do not abort, so one failing request shows all its differences at once.
    EXPECT_EQ(r.status, request.status);
    EXPECT_EQ(withoutTimes(r.out), request.out);
    EXPECT_EQ(r.err, request.err);
    EXPECT_EQ(bench->dir().list(), request.left);
    return bench;
}

std::string confNotices(const ScratchDir& dir) {
    // canonical throws when the directory does not exist, so call this while the scratch directory
    // is still there.
    const std::string conf = fs::canonical(dir.path()).string() + "/conf.sh";
    return "expected file " + conf + " not found!\ncreating default " + conf + "\nMANUALLY ADJUST the pathes in " +
           conf + "\n";
}

}  // namespace zarvo::testing
