// Encode and statistic mode through the built executable: argument errors, both text
// forms, "-o", the statistic line, and the rule that nothing is half-written.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "../common/scratch.h"

namespace {

using zarvo::testing::RunResult;
using zarvo::testing::ScratchDir;

// Ends in a newline, unlike the two usage lines below, so it closes an expected message while they
// are followed by an added "\n".
const char* const kHint = "type 'zarvo help' to display all options\n";
const std::string kUe = "zarvo encode OUTPUTFORMAT ENCODINGS INFILE [-oOUTFILE]";
const std::string kUs = "zarvo statistic ENCODINGS INFILE";

// googletest builds a new fixture object for each test, so each starts in its own scratch
// directory holding just in.srs, and files left by one test cannot reach another.
class EncodeCli : public ::testing::Test {
protected:
    void SetUp() override { dir.write("in.srs", "a b -> b a\n"); }
    ScratchDir dir;
};

// Every run that writes no file, checked whole: status, standard output and standard error.
TEST_F(EncodeCli, RunsThatWriteNoFile) {
    dir.write("x.srs", "a -> b\n");
    dir.write("two.srs", "a b -> b a\nc ->\n");
    dir.write("bad.srs", "a -> b;c\n");
    // The lone byte E4 opens a three-byte UTF-8 sequence that the newline breaks off. It stands
    // after "a -> ", which fills bytes 0 to 4, hence "at byte 5" in the expected message.
    dir.write("latin1.srs", "a -> \xE4\n");
    ASSERT_EQ(::mkdir(dir.file("dir").c_str(), 0755), 0);
    // Three rules with 4, 1 and 1 symbols over a, b and c give the expected 6 symbols and alphabet
    // of 3, with one empty side of each kind. The name has two dots to show that the statistic
    // line drops the last extension alone and keeps the directory.
    dir.write("dir/x.y.srs", "a b -> b a\nc -> ,\n -> a\n");
    dir.write("empty", "\n\n");
    // Taken after the last write above: a file added later would make the comparison at the end of
    // the test fail.
    const std::vector<std::string> inputs = dir.list();

    auto usage = [](const std::string& message) { return "error: " + message + "\n" + kHint; };
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out, err;
    };
    // Rows with two mistakes pin the order of the checks: "Srs" with a missing file reports the
    // format, and "bogus" with a missing file reports the encodings, so the file comes after both.
    // In the row ending in "none" and "-oout.srs", the option is set aside and "none" is taken as
    // the input file.
    const Case cases[] = {
        // Argument errors: on standard output, status 0.
        {{}, 0, usage("insufficient arguments: no mode given"), ""},
        {{"Encode", "in.srs"}, 0, usage("invalid arguments: mode Encode not supported"), ""},
        {{"Help"}, 0, usage("invalid arguments: mode Help not supported"), ""},
        {{""}, 0, usage("invalid arguments: mode  not supported"), ""},
        {{"encode", "srs", "in.srs"}, 0, usage("insufficient arguments:\n" + kUe), ""},
        {{"encode", "srs", "none", "-oout.srs"}, 0, usage("invalid arguments: file: none doesn't exist\n" + kUe), ""},
        {{"encode", "SRS", "bogus", "missing.srs"}, 0, usage("invalid arguments: invalid encodings\n" + kUe), ""},
        {{"encode", "srs", "SPLIT2", "in.srs"}, 0, usage("invalid arguments: invalid encodings\n" + kUe), ""},
        {{"encode", "Srs", "none", "missing.srs"}, 0, usage("invalid arguments: invalid format\n" + kUe), ""},
        {{"encode", "srs", "none", "missing.srs"},
         0,
         usage("invalid arguments: file: missing.srs doesn't exist\n" + kUe),
         ""},
        {{"encode", "srs", "none", "."}, 0, usage("invalid arguments: file: . doesn't exist\n" + kUe), ""},
        {{"encode", "srs", "none", "in.srs", "-t60"}, 0, usage("invalid arguments: invalid encodings\n" + kUe), ""},
        {{"statistic", "in.srs"}, 0, usage("insufficient argument:\n" + kUs), ""},
        {{"statistic", "none", "in.srs", "-t60"}, 0, usage("invalid arguments: invalid encodings\n" + kUs), ""},
        {{"statistic", "none", "missing.srs"},
         0,
         usage("invalid arguments: file: missing.srs doesn't exist\n" + kUs),
         ""},
        {{"statistic", "bogus", "missing.srs"}, 0, usage("invalid arguments: invalid encodings\n" + kUs), ""},
        // Both text forms on standard output.
        {{"encode", "srs", "none", "in.srs"}, 0, "(RULES \na b -> b a,\n)\n", ""},
        {{"ENCODE", "SRS", "NONE", "none", "in.srs"}, 0, "(RULES \na b -> b a,\n)\n", ""},
        {{"encode", "trs", "none", "in.srs"}, 0, "(VAR X)\n(RULES\n   a(b(X)) -> b(a(X))\n\n)\n\n", ""},
        {{"encode", "TRS", "none", "two.srs"}, 0, "(VAR X)\n(RULES\n   a(b(X)) -> b(a(X))\n   c(X) -> X\n\n)\n\n", ""},
        {{"encode", "srs", "none", "two.srs"}, 0, "(RULES \na b -> b a,\nc -> ,\n)\n", ""},
        // The statistic line.
        {{"statistic", "none", "in.srs"},
         0,
         "File: \tin\tAlphabet:\t2\tRules:\t1\tSymbols:\t4\tEmptyRHS:\tFalse\tEmptyLHS:\tFalse\n",
         ""},
        {{"STATISTIC", "NONE", "none", "dir/x.y.srs"},
         0,
         "File: \tdir/x.y\tAlphabet:\t3\tRules:\t3\tSymbols:\t6\tEmptyRHS:\tTrue\tEmptyLHS:\tTrue\n",
         ""},
        {{"statistic", "none", "empty"},
         0,
         "File: \tempty\tAlphabet:\t0\tRules:\t0\tSymbols:\t0\tEmptyRHS:\tFalse\tEmptyLHS:\tFalse\n",
         ""},
        // Fatal errors: on standard error, status 1.
        {{"encode", "xml", "none", "in.srs"}, 1, "", "zarvo: feature not implemented yet...\n"},
        // xml output is refused before the input is looked at
        {{"encode", "XML", "split", "bad.srs", "-oout.xml"}, 1, "", "zarvo: feature not implemented yet...\n"},
        {{"encode", "srs", "none", "bad.srs"}, 1, "", "zarvo: unexpected symbol: ;c...\n"},
        {{"statistic", "none", "latin1.srs"},
         1,
         "",
         "zarvo: cannot read latin1.srs: not valid UTF-8 text (at byte 5)\n"},
        {{"encode", "srs", "none", "in.srs", "-o"}, 1, "", "zarvo: cannot create : No such file or directory\n"},
        {{"encode", "srs", "none", "in.srs", "-o."}, 1, "", "zarvo: cannot create .: Is a directory\n"},
    };
    for (const Case& c : cases) {
        std::string trace;
        // The brackets make an empty argument visible: the row {""} is traced as " []", the row
        // without arguments as nothing.
        for (const std::string& a : c.args) trace += " [" + a + "]";
        SCOPED_TRACE(trace);
        RunResult r = dir.run(c.args);
        // EXPECT rather than ASSERT, so one wrong row still shows all three differences and the
        // remaining rows run.
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
    }
    EXPECT_EQ(dir.list(), inputs);  // nothing written, not even out.xml
}

TEST_F(EncodeCli, ProgramNameIsTheLastPathComponent) {
    RunResult r = dir.run({"encode", "srs"}, {.argv0 = "/usr/local/bin/xyz"});
    // Spelled out in full because kUe and kHint contain the name "zarvo", which the path given as
    // argv0 replaces here.
    EXPECT_EQ(r.out,
              "error: insufficient arguments:\nxyz encode OUTPUTFORMAT ENCODINGS INFILE [-oOUTFILE]\n"
              "type 'xyz help' to display all options\n");
}

TEST_F(EncodeCli, WritesTheOutputFile) {
    RunResult r = dir.run({"encode", "srs", "in.srs", "-oout.srs"});  // no encoding words at all
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    // The file ends at the closing parenthesis, whereas the same text on standard output has one
    // more newline; the TRS form below differs from its standard output in the same way.
    EXPECT_EQ(dir.read("out.srs"), "(RULES \na b -> b a,\n)");

    // These 73 bytes give way to 40, so opening the file without truncating it would leave 33 old
    // bytes at the end and fail the whole-content comparison.
    dir.write("out.trs", "old content that is longer than the new one, to see the truncation happen");
    r = dir.run({"encode", "trs", "none", "in.srs", "-oout.trs"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(dir.read("out.trs"), "(VAR X)\n(RULES\n   a(b(X)) -> b(a(X))\n\n)\n");
}

TEST_F(EncodeCli, AFaultyInputLeavesTheOutputFileAsItWas) {
    // Two good rules precede the faulty third line, so a writer that emitted rules while still
    // reading would already have damaged the output file.
    dir.write("bad.srs", "a -> b\nc -> d e\n(\n");
    dir.write("out.srs", "precious");
    RunResult r = dir.run({"encode", "srs", "none", "bad.srs", "-oout.srs"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "zarvo: parse error:[TokSym \"(\"]\n");
    EXPECT_EQ(dir.read("out.srs"), "precious");

    // The same fault with an output that does not exist yet: not even an empty file may remain.
    r = dir.run({"encode", "srs", "none", "bad.srs", "-onew.srs"});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(dir.has("new.srs"));

    // A missing input is an argument error, reported on standard output, and takes a different
    // path from the parse error above; the existing output must survive it too.
    r = dir.run({"encode", "srs", "none", "missing.srs", "-oout.srs"});
    EXPECT_EQ(r.out, "error: invalid arguments: file: missing.srs doesn't exist\n" + kUe + "\n" + kHint);
    EXPECT_EQ(dir.read("out.srs"), "precious");
}

TEST_F(EncodeCli, RefusesToWriteOverTheInput) {
    // A hard link shares the file but not the name, so comparing paths, even resolved ones, would
    // not recognise it as the input.
    ASSERT_EQ(::link(dir.file("in.srs").c_str(), dir.file("hard.srs").c_str()), 0);
    // The relative target is resolved from the link's own directory, so it leads to the in.srs
    // beside it.
    ASSERT_EQ(::symlink("in.srs", dir.file("soft.srs").c_str()), 0);
    struct Case {
        std::string output;
        std::string named;
    };
    // The message repeats the output name as it was given, "./" and link names included, not the
    // file it resolves to.
    const Case cases[] = {
        {"in.srs", "in.srs"}, {"./in.srs", "./in.srs"}, {"hard.srs", "hard.srs"}, {"soft.srs", "soft.srs"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        RunResult r = dir.run({"encode", "trs", "none", "in.srs", "-o" + c.output});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "zarvo: output file " + c.named + " is the input file in.srs: nothing written\n");
        // Reading in.srs also catches a write made through either link, and confirms that the next
        // row starts from an intact input.
        EXPECT_EQ(dir.read("in.srs"), "a b -> b a\n");
    }
}

TEST_F(EncodeCli, AFailedWriteOfStandardOutputIsReported) {
    // Writes to this Linux device fail as if the disk were full; systems without it skip the test.
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    // The shell makes the redirection because run() collects standard output itself. With "-c",
    // the argument after the script becomes $0, which passes the binary's path without quoting it
    // into the script, and exec replaces the shell, so the status is the tool's own.
    RunResult r = zarvo::testing::run({"-c", "exec \"$0\" encode srs none in.srs > /dev/full", ZARVO_BINARY},
                                      {.cwd = dir.path(), .argv0 = "sh", .program = "/bin/sh"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "zarvo: cannot write standard output\n");
}

}  // namespace
