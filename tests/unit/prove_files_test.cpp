/*
 * Fixes which working files exist in the current directory, how they are removed and when an input
 * path coincides with one of them. Cleaning goes by the list of names from tmpFiles, whereas
 * workingFileOf compares the files behind the paths and knows some further names. Most tests
 * create real files in a scratch directory. The last ones cover helpers: cutting a suffix, the
 * chain of parsing, encoding and showing, and reading rules from XML.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../common/scratch.h"
#include "zarvo/fatal.h"
#include "zarvo/prove/files.h"
#include "zarvo/prove/uncalled.h"

namespace {

using namespace zarvo::prove;
using zarvo::testing::InScratchDir;
namespace fs = std::filesystem;

// Compared with tmpFiles() including the order, so a change to the working files must be made here
// too. The last five entries are the scripts, in the order of allScripts.
const std::vector<std::string> kEighteen = {
    "tmp_tempfile",
    "tmp_outfile",
    "tmp_srsfile.srs",
    "tmp_srsfile1.srs",
    "tmp_srsfile2.srs",
    "tmp_srsfile3.srs",
    "param",
    "r",
    "comp.conf",
    "frm",
    "srs",
    "err.out",
    "tmp_log",
    "./call_aprove.sh",
    "./call_aproveA.sh",
    "./call_brisel.sh",
    "./call_ttt2.sh",
    "./call_ttt2A.sh",
};

TEST(ProveFiles, NamesAndOrder) {
    EXPECT_EQ(tmpFiles(), kEighteen);
    EXPECT_EQ(allScripts, (std::vector<std::string>{"./call_aprove.sh", "./call_aproveA.sh", "./call_brisel.sh",
                                                    "./call_ttt2.sh", "./call_ttt2A.sh"}));
}

using ProveFilesDir = InScratchDir;

// conf.sh and comp1.conf survive the cleaning although workingFileOf reports them as taken: the
// two functions do not share one list.
TEST_F(ProveFilesDir, CleanTmpFilesRemovesExactlyTheEighteen) {
    for (const std::string& name : kEighteen) put(name, "x");
    put("conf.sh", "keep");
    put("comp1.conf", "keep");
    put("in.srs", "a -> b\n");
    cleanTmpFiles();
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(".")) left.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are sorted before the comparison.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"comp1.conf", "conf.sh", "in.srs"}));
    EXPECT_EQ(get("conf.sh"), "keep");
    // Nothing there: nothing to do, no error.
    EXPECT_NO_THROW(cleanTmpFiles());
}

// One directory is filled and one is empty. std::filesystem::remove would delete the empty one
// without complaint, so leaving it in place takes a check of the file type.
TEST_F(ProveFilesDir, DirectoriesUnderWorkingNamesStay) {
    fs::create_directory("srs");
    fs::create_directory("tmp_log");
    put("srs/inside", "x");
    cleanTmpFiles();
    EXPECT_TRUE(fs::is_directory("srs"));
    EXPECT_TRUE(fs::is_directory("tmp_log"));
    EXPECT_TRUE(has("srs/inside"));
    EXPECT_NO_THROW(safeRemoveFile("srs"));
    EXPECT_NO_THROW(removeOUTFile("missing"));
    EXPECT_TRUE(fs::is_directory("srs"));
}

TEST_F(ProveFilesDir, RemoveSRSFile) {
    put("srs", "YES");
    removeSRSFile();
    EXPECT_FALSE(has("srs"));
    EXPECT_NO_THROW(removeSRSFile());
}

// Unlike the other removals, this one ends with an empty file in place, whether or not one was
// there before.
TEST_F(ProveFilesDir, RemoveERRFileLeavesAnEmptyFile) {
    put("err.out", "old messages\n");
    removeERRFile();
    // Asserts that the file exists before its text is read, since a missing file and an empty one
    // must be told apart.
    ASSERT_TRUE(fs::is_regular_file("err.out"));
    EXPECT_EQ(get("err.out"), "");
    fs::remove("err.out");
    removeERRFile();
    ASSERT_TRUE(fs::is_regular_file("err.out"));
    EXPECT_EQ(get("err.out"), "");
}

TEST_F(ProveFilesDir, GettersHandOutTheFixedNames) {
    EXPECT_EQ(getSRSFile(), "tmp_srsfile.srs");
    EXPECT_EQ(getSRSFile1(), "tmp_srsfile1.srs");
    EXPECT_EQ(getSRSFile2(), "tmp_srsfile2.srs");
    EXPECT_EQ(getSRSFile3(), "tmp_srsfile3.srs");
    EXPECT_EQ(getTempFile(), "tmp_tempfile");
    EXPECT_EQ(getOutFile(), "tmp_outfile");
    EXPECT_EQ(getLOGFile(), "tmp_log");
    // They create nothing.
    EXPECT_TRUE(fs::is_empty("."));
}

// A path clashes if it leads to a working file, however it is spelled: relative, absolute, through
// a parent directory or by a link. A name not yet on disk clashes too if it would be created in
// the current directory. The same name in another directory does not.
TEST_F(ProveFilesDir, WorkingFileOf) {
    put("in.srs", "a -> b\n");
    put("srs", "a -> b\n");
    fs::create_hard_link("srs", "hard");
    fs::create_symlink("tmp_log", "soft");  // dangling until tmp_log exists
    put("tmp_log", "");
    fs::create_directory("sub");
    put("sub/srs", "a -> b\n");
    const std::string here = fs::current_path().string();
    struct Row {
        std::string path;
        // The working name without a leading "./", or nothing if the path is free to use.
        std::optional<std::string> clash;
    };
    const Row rows[] = {
        {"srs", "srs"},
        {"./srs", "srs"},
        {here + "/srs", "srs"},
        {"hard", "srs"},  // a hard link is the same file
        {"soft", "tmp_log"},  // so is a symlink
        {"sub/../tmp_log", "tmp_log"},
        {"call_brisel.sh", "call_brisel.sh"},  // not yet written, named in the current directory
        {"./comp1.conf", "comp1.conf"},
        {"conf.sh", "conf.sh"},
        {"tmp_srsfile2.srs", "tmp_srsfile2.srs"},
        {"in.srs", std::nullopt},
        {"sub/srs", std::nullopt},  // beside the input in another directory
        {"sub/tmp_log", std::nullopt},
        {"comp2.conf", std::nullopt},
        {"tmp_srsfile4.srs", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(workingFileOf(row.path), row.clash);
    }
}

// The suffix goes only if it matches completely at the end. One longer than the text, or with the
// right elements in another order, changes nothing, and a text equal to the suffix becomes empty.
// Any sequence of the tested kinds will do, hence the vectors of numbers.
TEST(ProveHelpers, DropSuffix) {
    EXPECT_EQ(dropSuffix(std::string(".srs"), std::string("in.srs")), "in");
    EXPECT_EQ(dropSuffix(std::string(".srs"), std::string("in.xml")), "in.xml");
    EXPECT_EQ(dropSuffix(std::string("long suffix"), std::string("fix")), "fix");
    EXPECT_EQ(dropSuffix(std::string(""), std::string("abc")), "abc");
    EXPECT_EQ(dropSuffix(std::string("abc"), std::string("abc")), "");
    using V = std::vector<int>;
    EXPECT_EQ(dropSuffix(V{2, 3}, V{1, 2, 3}), (V{1}));
    EXPECT_EQ(dropSuffix(V{3, 2}, V{1, 2, 3}), (V{1, 2, 3}));
}

// A minimal encoding for the tests. Its effect shows in the order of the rules, so the output
// proves that the encoding was applied.
zarvo::types::StringRewriteSystem reversed(const zarvo::types::StringRewriteSystem& srs) {
    // Sharing the table keeps the symbol numbers valid, so the sides can be passed on without
    // translation.
    zarvo::types::StringRewriteSystem out(srs.sharedTable());
    // The condition compares before it decrements, so i runs from the last index down to 0 without
    // the unsigned value wrapping inside the loop. An empty system skips the loop.
    for (std::size_t i = srs.size(); i-- > 0;) out.addRule(srs.lhs(i), srs.rhs(i));
    return out;
}

TEST(ProveHelpers, ParseEncodeAndShow) {
    const std::string text = "a b -> b a\nc ->\n";
    EXPECT_EQ(parseEncodeAndShowSRS(reversed, text), "(RULES \nc -> ,\na b -> b a,\n)");
    // In term form each symbol becomes a function of one argument around X: a b turns into
    // a(b(X)), and an empty side into X alone.
    EXPECT_EQ(parseEncodeAndShowTRS(reversed, text), "(VAR X)\n(RULES\n   c(X) -> X\n   a(b(X)) -> b(a(X))\n\n)\n");
    EXPECT_THROW(parseEncodeAndShowSRS(reversed, "a -> -> b\n"), zarvo::Fatal);
}

// Nested applications are read from the outside in, so a around b around the variable is a b. The
// right side is the bare variable and hence empty.
TEST_F(ProveFilesDir, GetXMLReadsTheRulesOfAProblemFile) {
    put("p.xml",
        "<?xml version=\"1.0\"?>\n<problem type=\"termination\"><trs><rules><rule>"
        "<lhs><funapp><name>a</name><arg><funapp><name>b</name><arg><var>x</var></arg></funapp></arg></funapp></lhs>"
        "<rhs><var>x</var></rhs></rule></rules><signature/></trs><strategy>FULL</strategy></problem>\n");
    EXPECT_EQ(getXML("p.xml"), (std::vector<zarvo::text_model::Rule>{{{"a", "b"}, {}}}));
}

}  // namespace
