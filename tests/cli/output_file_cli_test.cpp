// An output file appears whole or not at all: the text goes to a new file beside the target,
// which replaces it only once every byte is written, through symbolic links, with the old
// file's permission bits; a failed write leaves the old file as it was and no stray file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "../common/scratch.h"
#include "zarvo/encoder.h"
#include "zarvo/fatal.h"
#include "zarvo/sys/text_io.h"

namespace {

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

TEST(OutputFile, ThroughASymbolicLinkTheLinksTargetIsReplaced) {
    ScratchDir dir;
    dir.write("in.srs", "a -> b\n");
    fs::create_directory(dir.file("real"));
    dir.write("real/out.srs", "old text\n");
    fs::create_symlink("real/out.srs", dir.file("link.srs"));
    fs::create_symlink("real/missing.srs", dir.file("dangling.srs"));

    for (const char* link : {"link.srs", "dangling.srs"}) {
        SCOPED_TRACE(link);
        RunResult r = dir.run({"encode", "srs", "none", "in.srs", std::string("-o") + link});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(S_ISLNK(modeOf(dir.file(link))));
        EXPECT_EQ(dir.read(link), "(RULES \na -> b,\n)");
    }
    EXPECT_EQ(fs::read_symlink(dir.file("link.srs")), "real/out.srs");
    EXPECT_EQ(dir.read("real/out.srs"), "(RULES \na -> b,\n)");
    EXPECT_EQ(dir.read("real/missing.srs"), "(RULES \na -> b,\n)");
    std::vector<std::string> real;
    for (const auto& e : fs::directory_iterator(dir.file("real"))) real.push_back(e.path().filename());
    std::sort(real.begin(), real.end());
    EXPECT_EQ(real, (std::vector<std::string>{"missing.srs", "out.srs"}));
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
    try {
        zarvo::encoder::encodeAndWrite({zarvo::encoding::Encoding::NONE}, zarvo::encoder::Format::SRS,
                                       dir.file("disk/in.txt"));
        ADD_FAILURE() << "12 kB written into one free page";
    } catch (const zarvo::Fatal& e) {
        EXPECT_EQ(e.message(), "cannot write " + dir.file("disk/in.srs") + ": No space left on device");
    }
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

// A run that ends by a signal while its new file waits for the rename leaves neither that
// file nor a changed old one: a file size limit fails the write like a full disk, and
// SIGTERM removes the new file before the process ends by it.
TEST(OutputFile, ARunEndedBySignalLeavesNoNewFile) {
    ScratchDir dir;
    dir.write("in.srs", manyRules(20000));  // 240 kB of output
    dir.write("out.srs", "old text\n");
    RunResult r = zarvo::testing::run(
        {"-c", "ulimit -f 20 && exec \"$0\" \"$@\"", ZARVO_BINARY, "encode", "srs", "none", "in.srs", "-oout.srs"},
        {.cwd = dir.path(), .argv0 = "sh", .program = "/bin/sh"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "zarvo: cannot write out.srs: File too large\n");
    EXPECT_EQ(dir.read("out.srs"), "old text\n");
    EXPECT_EQ(dir.list(), (std::vector<std::string>{"in.srs", "out.srs"}));

    // rotate of 1,000 rules over 2,000 symbols writes 4 million rules: long enough to be
    // stopped while the new file is written.
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += "a" + std::to_string(i) + " b" + std::to_string(i) + " c -> b" + std::to_string(i) + " a" +
                std::to_string(i) + "\n";
    dir.write("in.srs", text);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::chdir(dir.path().c_str()) != 0) ::_exit(127);
        ::execl(ZARVO_BINARY, "zarvo", "encode", "srs", "rotate", "in.srs", "-oout.srs", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    bool pending = false;
    for (int i = 0; i < 20000 && !pending; ++i) {
        for (const std::string& name : dir.list()) pending = pending || name.find(".zarvo-") != std::string::npos;
        if (!pending) ::usleep(500);
    }
    ::kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(pending) << "the new file never appeared";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_EQ(dir.read("out.srs"), "old text\n");
    EXPECT_EQ(dir.list(), (std::vector<std::string>{"in.srs", "out.srs"}));
}

}  // namespace
