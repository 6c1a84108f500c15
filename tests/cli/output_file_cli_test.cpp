// An output file appears whole or not at all where the name allows it: the text goes to a
// new file beside a regular file (or a new name), which replaces it only once every byte is
// written, with the old file's permission bits; a failed write, a file size limit or a
// signal leaves the old file as it was and no stray file. A symbolic link is opened and
// written in place, and the file of standard output or error is written through it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../common/fatal_message.h"
#include "../common/scratch.h"
#include "stand_ins.h"
#include "zarvo/encoder.h"
#include "zarvo/fatal.h"
#include "zarvo/sys/text_io.h"

namespace {

using zarvo::testing::ProverBench;
using zarvo::testing::RunOptions;
using zarvo::testing::RunResult;
using zarvo::testing::ScratchDir;
namespace fs = std::filesystem;

mode_t modeOf(const std::string& path) {
    struct stat st;
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode;
}

mode_t currentUmask() {
    mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// `rules` copies of the rule a b -> b a: 12 bytes of SRS text each.
std::string manyRules(int rules) {
    std::string text;
    for (int i = 0; i < rules; ++i) text += "a b -> b a\n";
    return text;
}

TEST(OutputFile, ReplacesTheOldFileKeepingItsPermissionBits) {
    ScratchDir dir;
    dir.write("in.srs", "a -> b\n");
    dir.write("out.srs", "old text\n");
    ASSERT_EQ(::chmod(dir.file("out.srs").c_str(), 0640), 0);
    RunResult r = dir.run({"encode", "srs", "none", "in.srs", "-oout.srs"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dir.read("out.srs"), "(RULES \na -> b,\n)");
    EXPECT_EQ(modeOf(dir.file("out.srs")) & 07777, 0640u);
    EXPECT_EQ(dir.list(), (std::vector<std::string>{"in.srs", "out.srs"}));
}

TEST(OutputFile, ANewFileGetsThePermissionsOfAPlainlyCreatedOne) {
    ScratchDir dir;
    dir.write("in.srs", "a -> b\n");
    RunResult r = dir.run({"encode", "trs", "none", "in.srs", "-onew.trs"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(modeOf(dir.file("new.trs")) & 07777, 0666u & ~currentUmask());
    EXPECT_EQ(dir.list(), (std::vector<std::string>{"in.srs", "new.trs"}));
}

ino_t inodeOf(const std::string& path) {
    struct stat st;
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_ino;
}

std::vector<std::string> namesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// A symbolic link at the output name is opened as any program opens it: the file it leads
// to is written in place (its inode kept) and the link stays; that holds for -o and for the
// derived name of an identity run.
TEST(OutputFile, ASymbolicLinkIsWrittenInPlace) {
    struct Row {
        const char* link;
        const char* target;  // under real/
        std::vector<std::string> args;
        std::string text;
    };
    const Row rows[] = {
        {"link.srs", "out.srs", {"encode", "srs", "none", "in.srs", "-olink.srs"}, "(RULES \na -> b,\n)"},
        {"in-split.srs",
         "derived.srs",
         {"prove", "identity", "simple", "split", "in.srs"},
         "(RULES \nAa Left -> Left a,\nAb Left -> Left b,\nWait Left -> Begin,\na -> b,\n)"},
        {"dangling.srs",
         "missing.srs",
         {"encode", "trs", "none", "in.srs", "-odangling.srs"},
         "(VAR X)\n(RULES\n   a(X) -> b(X)\n\n)\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.link);
        ScratchDir dir;
        dir.write("in.srs", "a -> b\n");
        fs::create_directory(dir.file("real"));
        const std::string target = std::string("real/") + row.target;
        const bool existed = std::string(row.target) != "missing.srs";
        if (existed) dir.write(target, "old text\n");
        const ino_t inode = existed ? inodeOf(dir.file(target)) : 0;
        fs::create_symlink(target, dir.file(row.link));

        RunResult r = dir.run(row.args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_TRUE(S_ISLNK(modeOf(dir.file(row.link))));
        EXPECT_EQ(fs::read_symlink(dir.file(row.link)), target);
        EXPECT_EQ(dir.read(target), row.text);
        if (existed) {
            EXPECT_EQ(inodeOf(dir.file(target)), inode);
        }
        EXPECT_EQ(namesIn(dir.file("real")), std::vector<std::string>{row.target});
        std::vector<std::string> left = {"in.srs", row.link, "real"};
        std::sort(left.begin(), left.end());
        EXPECT_EQ(dir.list(), left);
    }
}

// A link that the kernel does not follow is the ordinary error of an output that cannot be
// opened, and nothing is created or replaced: a loop, and (with fs.protected_symlinks) a
// link of another user in a sticky, world-writable directory, which root must not follow.
TEST(OutputFile, ALinkLoopIsNotWritten) {
    ScratchDir dir;
    dir.write("in.srs", "a -> b\n");
    fs::create_symlink("loop2.srs", dir.file("loop1.srs"));
    fs::create_symlink("loop1.srs", dir.file("loop2.srs"));
    RunResult r = dir.run({"encode", "srs", "none", "in.srs", "-oloop1.srs"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "zarvo: cannot create loop1.srs: Too many levels of symbolic links\n");
    EXPECT_EQ(dir.list(), (std::vector<std::string>{"in.srs", "loop1.srs", "loop2.srs"}));
    EXPECT_TRUE(S_ISLNK(modeOf(dir.file("loop1.srs"))));
    EXPECT_TRUE(S_ISLNK(modeOf(dir.file("loop2.srs"))));
}

TEST(OutputFile, AProtectedLinkIsNotFollowed) {
    std::ifstream setting("/proc/sys/fs/protected_symlinks");
    int protectedLinks = 0;
    if (::geteuid() != 0 || !(setting >> protectedLinks) || protectedLinks != 1)
        GTEST_SKIP() << "needs root and fs.protected_symlinks = 1";
    ScratchDir dir;
    dir.write("in.srs", "a -> b\n");
    dir.write("victim", "old text\n");
    fs::create_directory(dir.file("sticky"));
    ASSERT_EQ(::chmod(dir.file("sticky").c_str(), 01777), 0);
    fs::create_symlink(dir.file("victim"), dir.file("sticky/out.srs"));
    ASSERT_EQ(::lchown(dir.file("sticky/out.srs").c_str(), 65534, 65534), 0);
    RunResult r = dir.run({"encode", "srs", "none", "in.srs", "-osticky/out.srs"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "zarvo: cannot create sticky/out.srs: Permission denied\n");
    EXPECT_EQ(dir.read("victim"), "old text\n");
    EXPECT_EQ(namesIn(dir.file("sticky")), std::vector<std::string>{"out.srs"});
}

// The file that standard output or standard error already writes to is written through
// that stream, where its next write would go: what the shell or the run put there before
// stays, whether the name leads there through /dev/stdout, /dev/stderr or names it.
TEST(OutputFile, TheFileOfAStreamIsWrittenWhereTheStreamIsAt) {
    struct Row {
        const char* script;  // run by sh with zarvo and the arguments as "$0" "$@"
        std::vector<std::string> args;
        std::string text;  // what f holds afterwards
    };
    const std::string system = "(RULES \na -> b,\n)";
    const std::string opening = "Input Problem\n=============\na -> b\n\nTransformed Problem\n====================\n";
    const Row rows[] = {
        {"echo first > f; exec \"$0\" \"$@\" >> f",
         {"encode", "srs", "none", "in.txt", "-o/dev/stdout"},
         "first\n" + system},
        {"{ echo first; \"$0\" \"$@\"; } > f",
         {"encode", "srs", "none", "in.txt", "-o/dev/stdout"},
         "first\n" + system},
        {"echo first > f; exec \"$0\" \"$@\" 2>> f",
         {"encode", "srs", "none", "in.txt", "-o/dev/stderr"},
         "first\n" + system},
        {"{ echo first; \"$0\" \"$@\"; } > f", {"encode", "srs", "none", "in.txt", "-of"}, "first\n" + system},
        // The derived name in.srs leads to standard output; what the run printed before
        // the file is written comes first.
        {"echo first > f; exec \"$0\" \"$@\" >> f",
         {"prove", "identity", "long", "none", "in.txt"},
         "first\n" + opening + system + "\n" + system + "OK\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.script + (" " + row.args[0] + " " + row.args.back()));
        ScratchDir dir;
        dir.write("in.txt", "a -> b\n");
        fs::create_symlink("/dev/stdout", dir.file("in.srs"));
        std::vector<std::string> args = {"-c", row.script, ZARVO_BINARY};
        args.insert(args.end(), row.args.begin(), row.args.end());
        RunResult r = zarvo::testing::run(args, {.cwd = dir.path(), .argv0 = "sh", .program = "/bin/sh"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(dir.read("f"), row.text);
        EXPECT_EQ(dir.list(), (std::vector<std::string>{"f", "in.srs", "in.txt"}));
    }
}

TEST(OutputFile, ADeviceOrAPipeIsWrittenInPlace) {
    ScratchDir dir;
    dir.write("in.srs", "a -> b\n");
    RunResult r = dir.run({"encode", "srs", "none", "in.srs", "-o/dev/null"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(S_ISCHR(modeOf("/dev/null")));
    // Standard output is a pipe here: /dev/stdout leads through /proc to no file at all.
    r = dir.run({"encode", "srs", "none", "in.srs", "-o/dev/stdout"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "(RULES \na -> b,\n)");
    EXPECT_EQ(dir.list(), std::vector<std::string>{"in.srs"});
    if (::access("/dev/full", W_OK) == 0) {
        r = dir.run({"encode", "srs", "none", "in.srs", "-o/dev/full"});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "zarvo: cannot write /dev/full: No space left on device\n");
    }
}

TEST(OutputFile, UncommittedTextLeavesTheOldFileAndNoStrayFile) {
    ScratchDir dir;
    dir.write("out.srs", "old text\n");
    {
        zarvo::sys::OutputFile file(dir.file("out.srs"));
        file.write("new text that is never committed\n");
    }
    EXPECT_EQ(dir.read("out.srs"), "old text\n");
    EXPECT_EQ(dir.list(), std::vector<std::string>{"out.srs"});
    EXPECT_THROW(zarvo::sys::OutputFile(dir.file("no/such/dir/out.srs")), zarvo::Fatal);
}

// A small tmpfs at `dir`, mounted in a mount namespace of this test process alone, so that
// it vanishes with the process whatever happens; false when the machine does not allow it.
bool mountSmallDisk(const std::string& dir, const std::string& size) {
    if (::unshare(CLONE_NEWNS) != 0) return false;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return ::mount("tmpfs", dir.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
}

TEST(OutputFile, AFullDiskLeavesTheOldFileAsItWas) {
    ScratchDir dir;
    fs::create_directory(dir.file("disk"));
    if (!mountSmallDisk(dir.file("disk"), "64k")) GTEST_SKIP() << "cannot mount a tmpfs here";
    dir.write("in.srs", manyRules(20000));  // 240 kB of output
    dir.write("disk/out.srs", "old text\n");
    ASSERT_EQ(::chmod(dir.file("disk/out.srs").c_str(), 0600), 0);

    for (const char* format : {"srs", "trs"}) {
        SCOPED_TRACE(format);
        RunResult r = dir.run({"encode", format, "none", "in.srs", "-odisk/out.srs"});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "zarvo: cannot write disk/out.srs: No space left on device\n");
        EXPECT_EQ(dir.read("disk/out.srs"), "old text\n");
        EXPECT_EQ(modeOf(dir.file("disk/out.srs")) & 07777, 0600u);
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(dir.file("disk"))) left.push_back(e.path().filename());
        EXPECT_EQ(left, std::vector<std::string>{"out.srs"});
    }

    // The derived name of an identity run goes the same way: an input on the disk, its old
    // derived output beside it, and a filler that leaves one page free.
    ASSERT_NO_THROW(fs::remove(dir.file("disk/out.srs")));
    dir.write("disk/in.txt", [] {
        std::string t;
        for (int i = 0; i < 1500; ++i) t += "a -> b\n";
        return t;
    }());
    dir.write("disk/in.srs", "old text\n");
    int filler = ::open(dir.file("disk/filler").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(filler, 0);
    const std::string block(4096, 'f');
    off_t filled = 0;
    while (::write(filler, block.data(), block.size()) == static_cast<ssize_t>(block.size())) filled += 4096;
    ASSERT_EQ(::ftruncate(filler, filled > 4096 ? filled - 4096 : 0), 0);
    ::close(filler);
    // 12 kB cannot be written into one free page.
    EXPECT_EQ(zarvo::testing::fatalMessage([&] {
                  zarvo::encoder::encodeAndWrite({zarvo::encoding::Encoding::NONE}, zarvo::encoder::Format::SRS,
                                                 dir.file("disk/in.txt"));
              }),
              "cannot write " + dir.file("disk/in.srs") + ": No space left on device");
    EXPECT_EQ(dir.read("disk/in.srs"), "old text\n");
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir.file("disk"))) left.push_back(e.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"filler", "in.srs", "in.txt"}));
    ::umount2(dir.file("disk").c_str(), MNT_DETACH);
}

TEST(OutputFile, AFileThatMayNotBeWrittenIsNotReplaced) {
    ScratchDir dir;
    fs::create_directory(dir.file("disk"));
    if (!mountSmallDisk(dir.file("disk"), "64k")) GTEST_SKIP() << "cannot mount a tmpfs here";
    dir.write("in.srs", "a -> b\n");
    dir.write("disk/out.srs", "old text\n");
    ASSERT_EQ(::mount(nullptr, dir.file("disk").c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    RunResult r = dir.run({"encode", "srs", "none", "in.srs", "-odisk/out.srs"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "zarvo: cannot create disk/out.srs: Read-only file system\n");
    EXPECT_EQ(dir.read("disk/out.srs"), "old text\n");
    ::umount2(dir.file("disk").c_str(), MNT_DETACH);
}

}  // namespace

namespace {

// A file size limit fails the write that passes it, as a full disk does, in every mode:
// the ordinary error, exit status 1, the old file as it was and no new file left.
TEST(OutputFile, AFileSizeLimitIsAnOrdinaryWriteError) {
    struct Row {
        std::vector<std::string> args;
        const char* limit;  // for ulimit -f, in blocks of 1024 bytes
        std::string err;
        std::vector<std::string> left;
    };
    const Row rows[] = {
        {{"encode", "srs", "none", "in.srs", "-oout.srs"},
         "20",
         "zarvo: cannot write out.srs: File too large\n",
         {"conf.sh", "in-split.srs", "in.srs", "out.srs"}},
        {{"prove", "identity", "simple", "split", "in.srs"},
         "20",
         "zarvo: cannot write in-split.srs: File too large\n",
         {"conf.sh", "in-split.srs", "in.srs", "out.srs"}},
        // The problem files of a prover run.
        {{"prove", "ttt2", "simple", "none", "in.srs"},
         "0",
         "zarvo: cannot write tmp_srsfile.srs: File too large\n",
         {"conf.sh", "in-split.srs", "in.srs", "out.srs", "tmp_srsfile.srs"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args[1]);
        ProverBench bench;
        const ScratchDir& dir = bench.dir();
        dir.write("in.srs", manyRules(20000));  // 240 kB of output
        dir.write("out.srs", "old text\n");
        dir.write("in-split.srs", "old text\n");
        std::vector<std::string> args = {"-c", std::string("ulimit -f ") + row.limit + " && exec \"$0\" \"$@\"",
                                         ZARVO_BINARY};
        args.insert(args.end(), row.args.begin(), row.args.end());
        RunResult r = bench.run(args, {.ttt2 = "YES"}, {.argv0 = "sh", .program = "/bin/sh"});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, row.err);
        EXPECT_EQ(dir.read("out.srs"), "old text\n");
        EXPECT_EQ(dir.read("in-split.srs"), "old text\n");
        EXPECT_EQ(dir.list(), row.left);
        EXPECT_EQ(bench.calls(), std::vector<std::string>{});
    }
}

// A run ended by a signal leaves no new file behind at any moment, here the one just after
// the new file was created, before a byte of it is written: tests/preload makes the tool
// send itself the signal right there. The old file stays as it was; the temporary files of
// prove mode's strategy files go the same way.
TEST(OutputFile, ARunEndedBySignalLeavesNoNewFile) {
    struct Row {
        std::vector<std::string> args;
        const char* created;  // a part of the new file's name
        int signal;
        std::vector<std::string> old;  // written "old text" before, and so they stay
        std::vector<std::string> left;
    };
    const std::vector<std::string> encoded = {"conf.sh", "in.srs", "in.txt", "out.srs"};
    const std::vector<std::string> proved = {"comp1.conf", "conf.sh", "in.srs", "in.txt"};
    const Row rows[] = {
        {{"encode", "srs", "none", "in.srs", "-oout.srs"}, ".out.srs.zarvo-", SIGTERM, {"out.srs"}, encoded},
        {{"encode", "trs", "none", "in.srs", "-oout.srs"}, ".out.srs.zarvo-", SIGUSR1, {"out.srs"}, encoded},
        {{"encode", "srs", "split", "in.srs", "-oout.srs"}, ".out.srs.zarvo-", SIGRTMAX, {"out.srs"}, encoded},
        {{"prove", "identity", "simple", "none", "in.txt"},
         ".in.srs.zarvo-",
         SIGALRM,
         {"in.srs"},
         {"conf.sh", "in.srs", "in.txt"}},
        {{"prove", "comb3t", "simple", "none", "in.srs"}, ".comp1.conf.new-", SIGTERM, {"comp1.conf"}, proved},
        {{"prove", "comb3t", "simple", "none", "in.srs"}, ".comp.conf.new-", SIGTERM, {}, proved},
    };
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.created);
        ProverBench bench;
        const ScratchDir& dir = bench.dir();
        dir.write("in.txt", "a -> b\n");
        dir.write("in.srs", "a -> b\n");
        for (const std::string& name : row.old) dir.write(name, "old text\n");
        RunOptions options = bench.options({});
        options.env.push_back({"LD_PRELOAD", ZARVO_SIGNAL_ON_CREATE});
        options.env.push_back({"ZARVO_SIGNAL_ON_CREATE", row.created});
        options.env.push_back({"ZARVO_SIGNAL_NUMBER", std::to_string(row.signal)});
        // The address sanitizer wants to be loaded first; the preload comes before it.
        options.env.push_back({"ASAN_OPTIONS", std::string(sanitizer ? sanitizer : "") + ":verify_asan_link_order=0"});
        RunResult r = dir.run(row.args, options);
        EXPECT_EQ(r.status, 128 + row.signal);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(dir.list(), row.left);
        for (const std::string& name : row.old) EXPECT_EQ(dir.read(name), "old text\n") << name;
        EXPECT_EQ(bench.calls(), std::vector<std::string>{});
    }
}

}  // namespace
