// An encoding whose result cannot be held ends with a fatal error that says so, not with a
// kill by the kernel, and leaves no output file; the last encoding of a chain is never
// held, so its result may be larger than the memory.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../common/scratch.h"

namespace {

using zarvo::testing::RunResult;
using zarvo::testing::ScratchDir;

TEST(MemoryCli, AResultThatCannotBeHeldIsAFatalErrorAndNoFile) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
#endif
    ScratchDir dir;
    // split of 100 rules with left sides of five symbols has some 21,000 rules and 20,000
    // splits over some 500 symbols; split once more has 11.6 million rules, which a third
    // split would have to hold.
    std::string text;
    for (int i = 0; i < 100; ++i) {
        for (int j = 0; j < 5; ++j) text += "s" + std::to_string((5 * i + j) % 50) + " ";
        text += "-> s" + std::to_string(i % 50) + "\n";
    }
    dir.write("in.srs", text);
    dir.write("out.srs", "old text\n");
    for (const char* format : {"srs", "trs"}) {
        SCOPED_TRACE(format);
        // 256 MiB of address space: the process starts, the result does not fit.
        RunResult r = zarvo::testing::run({"-c", "ulimit -v 262144 && exec \"$0\" \"$@\"", ZARVO_BINARY, "encode",
                                           format, "split", "split", "split", "in.srs", "-oout.srs"},
                                          {.cwd = dir.path(), .argv0 = "sh", .program = "/bin/sh"});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "zarvo: not enough memory for a system of 11584062 rules and 46415198 symbols\n");
        EXPECT_EQ(dir.read("out.srs"), "old text\n");
        EXPECT_EQ(dir.list(), (std::vector<std::string>{"in.srs", "out.srs"}));
    }
    RunResult r = zarvo::testing::run({"-c", "ulimit -v 262144 && exec \"$0\" \"$@\"", ZARVO_BINARY, "statistic",
                                       "split", "split", "split", "in.srs"},
                                      {.cwd = dir.path(), .argv0 = "sh", .program = "/bin/sh"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "zarvo: not enough memory for a system of 11584062 rules and 46415198 symbols\n");

    // The 11.6 million rules of the second split, counted and written as they are made.
    r = zarvo::testing::run(
        {"-c", "ulimit -v 262144 && exec \"$0\" \"$@\"", ZARVO_BINARY, "statistic", "split", "split", "in.srs"},
        {.cwd = dir.path(), .argv0 = "sh", .program = "/bin/sh"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "File: \tin-split-split\tAlphabet:\t23863\tRules:\t11584062\tSymbols:\t46415198\tEmptyRHS:\tFalse\t"
              "EmptyLHS:\tFalse\n");
    EXPECT_EQ(r.err, "");
    r = zarvo::testing::run({"-c", "ulimit -v 262144 && exec \"$0\" \"$@\"", ZARVO_BINARY, "encode", "srs", "split",
                             "split", "in.srs", "-oout.srs"},
                            {.cwd = dir.path(), .argv0 = "sh", .program = "/bin/sh"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(dir.list(), (std::vector<std::string>{"in.srs", "out.srs"}));
    // 494 MB: its size, beginning and end, without holding it.
    EXPECT_EQ(std::filesystem::file_size(dir.file("out.srs")), 494430005u);
    std::ifstream out(dir.file("out.srs"), std::ios::binary);
    std::string head(8, '\0'), tail(3, '\0');
    out.read(head.data(), 8);
    out.seekg(-3, std::ios::end);
    out.read(tail.data(), 3);
    EXPECT_EQ(head, "(RULES \n");
    EXPECT_EQ(tail, ",\n)");
}

// Sparse files: their size is what is checked, before a byte of them is read.
TEST(MemoryCli, AnXmlInputTooLargeToHoldIsRefusedBeforeItIsRead) {
    ScratchDir dir;
    dir.write("huge.xml", "");
    dir.write("big.xml", "");
    ASSERT_EQ(::truncate(dir.file("huge.xml").c_str(), off_t{3} << 30), 0);
    ASSERT_EQ(::truncate(dir.file("big.xml").c_str(), off_t{200} << 20), 0);

    RunResult r = dir.run({"statistic", "none", "huge.xml"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "zarvo: cannot read huge.xml: too large for the XML reader\n");
#if !defined(__SANITIZE_ADDRESS__)
    r = zarvo::testing::run(
        {"-c", "ulimit -v 262144 && exec \"$0\" \"$@\"", ZARVO_BINARY, "encode", "srs", "none", "big.xml", "-oout.srs"},
        {.cwd = dir.path(), .argv0 = "sh", .program = "/bin/sh"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "zarvo: cannot read big.xml: not enough memory for the XML reader\n");
    EXPECT_EQ(dir.list(), (std::vector<std::string>{"big.xml", "huge.xml"}));
#endif
}

}  // namespace
