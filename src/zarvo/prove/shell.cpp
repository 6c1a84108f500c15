#include "zarvo/prove/shell.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <unistd.h>

#include "zarvo/fatal.h"
#include "zarvo/prove/names.h"
#include "zarvo/sys/clock.h"
#include "zarvo/sys/files.h"
#include "zarvo/sys/interrupt.h"
#include "zarvo/sys/process.h"

namespace zarvo::prove::shell {

namespace {

// Only the names prove mode itself owns may reach a command line.
const std::string& fixed(const std::string& name) {
    const std::vector<std::string>& all = tmpFiles();
    if (std::find(all.begin(), all.end(), name) == all.end())
        throw Fatal("internal error: " + name + " is not a working-file name");
    return name;
}

// Closes the descriptor when the command has run or failed to start.
struct Descriptor {
    int fd;
    ~Descriptor() { ::close(fd); }
};

}  // namespace

std::string proverCommand(const std::string& script, Feed feed, const std::string& file, const std::string& output) {
    return fixed(script) + (feed == Feed::Argument ? " " : " < ") + fixed(file) + " > " + fixed(output);
}

ProverRun runProver(const std::string& script, Feed feed, const std::string& file, const std::string& output) {
    const std::string command = proverCommand(script, feed, file, output);
    // The shell gets the line without its output redirection: the output file is the one
    // created here, handed over as standard output, so a link planted under its name while
    // the prover runs has nothing to redirect.
    const std::string line = script + (feed == Feed::Argument ? " " : " < ") + file;
    const Descriptor out{sys::createNewFile(output)};
    // runShell flushes too; flushing first keeps our own output out of the measured time.
    std::cout.flush();
    std::fflush(stdout);
    const sys::Instant start = sys::now();
    const int status = sys::runShell(line, out.fd);
    const sys::Instant end = sys::now();
    // What the script left running (a late writer, a daemon in a session of its own) is
    // ended before anything reads the files it could still change.
    sys::endLeftovers();
    return {command, status, sys::elapsed(start, end)};
}

void appendFileToLog(const std::string& from, const std::string& log) {
    const Descriptor out{sys::openForAppend(fixed(log))};
    sys::runShell("cat " + fixed(from), out.fd);
}

void copyFile(const std::string& from, const std::string& to) {
    sys::removeEntry(fixed(to));
    // A copy cut short (a full disk) would hand the next stage a smaller problem as if it
    // were the whole one; cp has said why on standard error.
    if (sys::runShell("cp " + fixed(from) + " " + to) != 0) throw Fatal("cannot copy " + from + " to " + to);
}

void touchFile(const std::string& name) {
    sys::removeEntry(fixed(name));
    int fd = -1;
    try {
        fd = sys::createNewFile(name);
    } catch (const Fatal&) {
        return;  // as a failing touch: nothing reads this file
    }
    ::close(fd);
    sys::runShell("touch " + name);
}

}  // namespace zarvo::prove::shell
