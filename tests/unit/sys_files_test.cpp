#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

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
    EXPECT_THROW(zarvo::sys::moveFile("missing", "to"), zarvo::Fatal);
    EXPECT_EQ(get("to"), "new");
}

TEST_F(SysFiles, MoveFileAcrossFileSystemsCopies) {
    // /dev/shm is a memory file system on most Linux machines; elsewhere there is no second one.
    struct stat here, shm;
    if (::stat(".", &here) != 0 || ::stat("/dev/shm", &shm) != 0 || here.st_dev == shm.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    std::string tmpl = "/dev/shm/zarvo-unit-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const std::string target = tmpl + "/to";
    put(target, "old");
    put("from", "new");
    zarvo::sys::moveFile("from", target);
    EXPECT_EQ(get(target), "new");
    EXPECT_FALSE(has("from"));
    std::error_code ec;
    fs::remove_all(tmpl, ec);
}

}  // namespace
