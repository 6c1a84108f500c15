/*
 * Exercises the file helpers of zarvo::sys against real files, links and directories in a scratch
 * directory. Each test lays out its entries with put or the filesystem library, calls a helper,
 * and reads the result back with get, has or a status query. Refusals are expected as
 * zarvo::Fatal, whereas readPrefix reports a directory or an absent name by returning no value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "../common/fatal_message.h"
#include "../common/scratch.h"
#include "zarvo/fatal.h"
#include "zarvo/sys/files.h"

namespace {

using zarvo::testing::InScratchDir;
namespace fs = std::filesystem;

using SysFiles = InScratchDir;

TEST_F(SysFiles, MoveFileReplacesTheTarget) {
    put("from", "new");
    put("to", "old");
    zarvo::sys::moveFile("from", "to");
    EXPECT_EQ(get("to"), "new");
    EXPECT_FALSE(has("from"));
    // A move whose source is missing must fail without harming the target, which keeps its text.
    EXPECT_THROW(zarvo::sys::moveFile("missing", "to"), zarvo::Fatal);
    EXPECT_EQ(get("to"), "new");
}

TEST_F(SysFiles, MoveFileAcrossFileSystemsCopies) {
    // /dev/shm is a memory file system on most Linux machines; elsewhere there is no second one.
    struct stat here, shm;
    // A rename cannot cross file systems, so only a different device number forces the copying
    // path; on a shared device the test would show nothing new and is skipped.
    if (::stat(".", &here) != 0 || ::stat("/dev/shm", &shm) != 0 || here.st_dev == shm.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    std::string tmpl = "/dev/shm/zarvo-unit-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    // mkdtemp has filled in the X's of tmpl in place, so the target name can be built only now.
    const std::string target = tmpl + "/to";
    put(target, "old");
    put("from", "new");
    zarvo::sys::moveFile("from", target);
    EXPECT_EQ(get(target), "new");
    EXPECT_FALSE(has("from"));
    std::error_code ec;
    fs::remove_all(tmpl, ec);
}

TEST_F(SysFiles, NamesAreNeverFollowedThroughLinks) {
    using namespace zarvo::sys;
    put("target", "precious");
    fs::create_directory("dir");
    // removeEntry takes any non-directory, a link and never its target.
    fs::create_symlink("target", "link");
    fs::create_symlink("nowhere", "dangling");
    for (const char* name : {"link", "dangling"}) {
        removeEntry(name);
        EXPECT_FALSE(fs::is_symlink(name)) << name;
    }
    removeEntry("dir");
    removeEntry("absent");
    EXPECT_TRUE(fs::is_directory("dir"));
    EXPECT_EQ(get("target"), "precious");

    // A new file is created only where nothing stands.
    fs::create_symlink("elsewhere", "planted");
    EXPECT_THROW(writeNewFile("planted", "text"), zarvo::Fatal);
    // The link planted points at elsewhere; a file there would mean the creation went through the
    // link.
    EXPECT_FALSE(has("elsewhere"));
    EXPECT_THROW(writeNewFile("target", "text"), zarvo::Fatal);
    EXPECT_EQ(get("target"), "precious");
    EXPECT_EQ(zarvo::testing::fatalMessage([] { writeNewFile("dir", "text"); }), "cannot create dir: Is a directory");
    writeNewFile("fresh", "text", true);
    EXPECT_EQ(get("fresh"), "text");
    EXPECT_NE(fs::status("fresh").permissions() & fs::perms::owner_exec, fs::perms::none);

    // Appending refuses a link; replacing puts a file in the link's place.
    EXPECT_THROW(appendNoFollow("planted", "more"), zarvo::Fatal);
    fs::create_symlink("target", "replaced");
    replaceFile("replaced", "new text");
    EXPECT_FALSE(fs::is_symlink("replaced"));
    EXPECT_EQ(get("replaced"), "new text");
    EXPECT_EQ(get("target"), "precious");
    // Also shows that the refused calls above left the link planted in its place.
    EXPECT_TRUE(isDanglingLink("planted"));
    EXPECT_FALSE(isDanglingLink("replaced"));
}

TEST_F(SysFiles, ReadPrefixReadsOnlyWhatIsAsked) {
    using zarvo::sys::readPrefix;
    put("lines", "first\r\nsecond\n");
    put("empty", "");
    fs::create_directory("dir");
    // The line feed ends the first line but the carriage return stays: the result is 6 bytes long,
    // so the limits 100 and 6 agree, while 4 cuts inside the word.
    EXPECT_EQ(readPrefix("lines", 100, true)->text, "first\r");
    EXPECT_EQ(readPrefix("lines", 6, true)->text, "first\r");
    EXPECT_EQ(readPrefix("lines", 4, true)->text, "firs");
    EXPECT_EQ(readPrefix("lines", 3, false)->text, "fir");
    // A first line longer than a read keeps its first bytes only, with or without a line feed.
    const std::string line(200'000, 'y');
    put("long", line + "\nsecond\n");
    put("endless", line);
    EXPECT_EQ(readPrefix("long", 100'000, true)->text, line.substr(0, 100'000));
    EXPECT_EQ(readPrefix("endless", 4096, true)->text, line.substr(0, 4096));
    EXPECT_EQ(readPrefix("endless", 300'000, true)->text, line);
    EXPECT_FALSE(readPrefix("lines", 3, false)->empty);
    // An empty file still gives a value, with its empty flag set, unlike the two names below that
    // give none.
    EXPECT_TRUE(readPrefix("empty", 10, true)->empty);
    EXPECT_EQ(readPrefix("empty", 10, true)->text, "");
    EXPECT_FALSE(readPrefix("dir", 3, false));
    EXPECT_FALSE(readPrefix("absent", 3, false));
}

}  // namespace
