/*
 * Provides temporary directories for tests and runs a program with its exit status and both output
 * streams captured. ScratchDir::run fills in its own path as working directory and passes on to
 * the free run, which builds the environment and arguments, spawns the child, drains two pipes and
 * then reaps it. ScratchDir works through full paths and leaves the test's own directory alone.
 * InScratchDir instead moves the whole process into a scratch directory, so its helpers take bare
 * names and it must move back before the directory is removed.
 */
#include "scratch.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. It stands outside the namespace so that it names
// the C library's variable.
extern char** environ;

namespace zarvo::testing {

namespace fs = std::filesystem;

std::string sourceDir() { return ZARVO_SOURCE_DIR; }

std::string golden(const std::string& name) {
    const std::string path = sourceDir() + "/tests/unit/golden/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("golden file missing: " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

RunResult run(const std::vector<std::string>& args, const RunOptions& options) {
    std::string program = options.program.empty() ? std::string(ZARVO_BINARY) : options.program;

    // Inherited variables that the options replace are left out, so each replaced name occurs with
    // its new value and not twice.
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        std::string key = entry.substr(0, entry.find('='));
        bool replaced =
            std::any_of(options.env.begin(), options.env.end(), [&](const auto& kv) { return kv.first == key; });
        if (!replaced) envStrings.push_back(entry);
    }
    for (const auto& [k, v] : options.env) envStrings.push_back(k + "=" + v);
    std::vector<char*> envp;
    // The pointers refer into the strings, so envStrings must be complete before this loop and
    // stay alive until the spawn; argv below depends on argvStrings in the same way.
    for (auto& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);

    std::vector<std::string> argvStrings{options.argv0};
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& s : argvStrings) argv.push_back(s.data());
    argv.push_back(nullptr);

    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) throw std::runtime_error("pipe failed");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries out these actions in the order they are added: the pipe ends must be
    // copied to 1 and 2 before the originals are closed.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);
    posix_spawn_file_actions_addclose(&actions, outPipe[1]);
    posix_spawn_file_actions_addclose(&actions, errPipe[1]);
    if (!options.cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.cwd.c_str());

    pid_t pid;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its write ends, or the reads below would never see the end of the
    // output and the loop would not finish.
    close(outPipe[1]);
    close(errPipe[1]);
    // posix_spawn returns the error number itself, which is why errno is not used here.
    if (rc != 0) throw std::runtime_error("cannot start " + program + ": " + std::strerror(rc));

    RunResult result;
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    char buf[65536];
    while (open > 0) {
        // Waits on both pipes at once. Reading one to its end first could block for good while the
        // child is stuck writing to the other, full one.
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // A closed pipe may report POLLHUP without POLLIN; the read then returns 0, which
            // leads to the closing branch.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                // poll skips negative descriptors, so the finished stream drops out while the
                // other goes on.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // An end by signal is mapped the way shells do it: SIGTERM, number 15, gives 143.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

ScratchDir::ScratchDir() {
    std::string tmpl = (fs::temp_directory_path() / "zarvo-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the template holds the real name afterwards.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

ScratchDir::~ScratchDir() {
    // Every filesystem call here takes the error code, because an exception leaving a destructor
    // would end the test program.
    std::error_code ec;
    // Tests may take permissions away; give them back so the tree can be removed.
    for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

void ScratchDir::write(const std::string& name, const std::string& text) const {
    std::ofstream f(file(name), std::ios::binary);
    f << text;
    if (!f) throw std::runtime_error("cannot write " + file(name));
}

std::string ScratchDir::read(const std::string& name) const {
    std::ifstream f(file(name), std::ios::binary);
    if (!f) throw std::runtime_error("cannot read " + file(name));
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

bool ScratchDir::has(const std::string& name) const {
    std::error_code ec;
    // Looks at the entry itself rather than the target of a link, so a dangling link counts as
    // present.
    return fs::symlink_status(file(name), ec).type() != fs::file_type::not_found;
}

std::vector<std::string> ScratchDir::list() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

RunResult ScratchDir::run(const std::vector<std::string>& args, RunOptions options) const {
    // A working directory set by the caller wins. The options come by value, so filling this in
    // does not touch the caller's copy.
    if (options.cwd.empty()) options.cwd = path_;
    return zarvo::testing::run(args, options);
}

void InScratchDir::SetUp() {
    scratch_ = std::make_unique<ScratchDir>();
    dir_ = scratch_->path();
    // Must be remembered before the change of directory, since TearDown goes back to it.
    previous_ = fs::current_path();
    fs::current_path(dir_);
}

void InScratchDir::TearDown() {
    // previous_ is still empty when SetUp failed before storing it, for gtest calls TearDown even
    // then. Leaving comes before the reset, which removes the directory.
    if (!previous_.empty()) fs::current_path(previous_);
    scratch_.reset();
}

void InScratchDir::put(const std::string& name, const std::string& text) {
    std::ofstream f(name, std::ios::binary);
    f << text;
    ASSERT_TRUE(f.good()) << name;
}

std::string InScratchDir::get(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    if (!f) {
        // ASSERT macros need a function returning void, so the failure is recorded here and an
        // empty text returned; the caller goes on.
        ADD_FAILURE() << "cannot read " << name;
        return "";
    }
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

bool InScratchDir::has(const std::string& name) {
    std::error_code ec;
    return fs::symlink_status(name, ec).type() != fs::file_type::not_found;
}

}  // namespace zarvo::testing
