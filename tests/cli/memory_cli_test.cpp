// An encoding whose result cannot be held ends with a fatal error that says so, not with a
// kill by the kernel, and leaves no output file; the last encoding of a chain is never
// held, so its result may be larger than the memory.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <sstream>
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
        EXPECT_EQ(r.status, 1) << r.err;  // 128 + the signal when it was killed
        if (r.status != 1) continue;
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
    // Its 494 MB of text go through a pipe into cksum, not onto the disk; the checksum is
    // that of the same text made by the build that held the whole system.
    r = zarvo::testing::run({"-c", "ulimit -v 262144 && set -o pipefail && \"$0\" \"$@\" | cksum", ZARVO_BINARY,
                             "encode", "srs", "split", "split", "in.srs"},
                            {.cwd = dir.path(), .argv0 = "bash", .program = "/bin/bash"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "3588196809 494430006\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(dir.list(), (std::vector<std::string>{"in.srs", "out.srs"}));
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

// Under some limits of the address space libxml2 itself read through a failed allocation
// (its input buffer, as the document starts) and the run died by SIGSEGV. Every limit from
// the least under which the tool reads a small plain problem to the least under which it
// reads a large XML one must end the run cleanly: with the result, or with exit 1 and a last
// line that says memory ran out.
TEST(MemoryCli, AnXmlProblemEndsCleanlyUnderEveryAddressSpaceLimit) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs more address space than the limits leave";
#endif
    ScratchDir dir;
    auto chain = [](std::uint32_t& seed) {
        std::string open, close;
        for (int i = 0; i < 30; ++i) {
            seed = seed * 1103515245u + 12345u;  // a fixed choice, the same in every run
            open += std::string("<funapp><name>") + "abc"[(seed >> 16) % 3] + "</name><arg>";
            close += "</arg></funapp>";
        }
        return open + "<var>x</var>" + close;
    };
    std::uint32_t seed = 1;
    std::string rules;
    for (int i = 0; i < 99; ++i) {
        std::string lhs = chain(seed);  // before the right side
        rules += "<rule><lhs>" + lhs + "</lhs><rhs>" + chain(seed) + "</rhs></rule>\n";
    }
    auto problem = [](const std::string& rules) {
        return "<?xml version=\"1.0\"?>\n<problem type=\"termination\"><trs><rules>\n" + rules +
               "</rules><signature/></trs><strategy>FULL</strategy></problem>\n";
    };
    dir.write("large.xml", problem(rules));
    dir.write("small.srs", "a -> b\n");

    auto runUnder = [&](long kib, const std::string& file) {
        return zarvo::testing::run({"-c", "ulimit -v " + std::to_string(kib) + " && exec \"$0\" \"$@\"", ZARVO_BINARY,
                                    "statistic", "split", file},
                                   {.cwd = dir.path(), .argv0 = "sh", .program = "/bin/sh"});
    };
    // The least limit (to 64 KiB) under which the file is read: below it the tool fails or
    // cannot even start, at it and above it reads the file.
    auto leastLimit = [&](const std::string& file) {
        long fails = 1024, reads = long{1} << 21;
        EXPECT_EQ(runUnder(reads, file).status, 0) << file;
        while (reads - fails > 64) {
            long mid = (fails + reads) / 2;
            (runUnder(mid, file).status == 0 ? reads : fails) = mid;
        }
        return reads;
    };
    const long from = leastLimit("small.srs");
    const long to = leastLimit("large.xml");
    ASSERT_LT(from, to);
    const std::string result = dir.run({"statistic", "split", "large.xml"}).out;
    ASSERT_EQ(result.rfind("File: \tlarge-split\tAlphabet:\t", 0), 0u) << result;
    constexpr int kSteps = 128;
    for (int i = 0; i < kSteps; ++i) {
        const long kib = from + (to - from) * i / kSteps;
        SCOPED_TRACE("ulimit -v " + std::to_string(kib));
        RunResult r = runUnder(kib, "large.xml");
        if (r.status == 0) {
            EXPECT_EQ(r.out, result);
            continue;
        }
        EXPECT_EQ(r.status, 1) << r.err;  // 128 + the signal when it was killed
        if (r.status != 1) continue;
        EXPECT_EQ(r.out, "");
        // Diagnostics of the XML reader may come first; the last line says what failed.
        std::vector<std::string> lines;
        std::istringstream err(r.err);
        for (std::string line; std::getline(err, line);) lines.push_back(line);
        ASSERT_FALSE(lines.empty());  // exit 1 comes with a message
        for (std::size_t k = 0; k + 1 < lines.size(); ++k) EXPECT_EQ(lines[k].rfind("large.xml: ", 0), 0u) << r.err;
        const std::string& message = lines.back();
        EXPECT_TRUE(message == "zarvo: out of memory" ||
                    message == "zarvo: cannot read large.xml: not enough memory for the XML reader" ||
                    message.rfind("zarvo: not enough memory for a system of ", 0) == 0)
            << r.err;
        EXPECT_EQ(r.err.back(), '\n');
    }
}

// Just above the least limit under which the program can be loaded, the constants made
// before main find no memory: the run ends with the fatal line of that, never by the C++
// runtime's abort. Below the window the program cannot even be loaded (exit 127).
TEST(MemoryCli, ARunThatCannotMakeItsConstantsEndsCleanly) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs more address space than the limits leave";
#endif
    ScratchDir dir;
    auto helpUnder = [&](long kib) {
        return zarvo::testing::run(
            {"-c", "ulimit -v " + std::to_string(kib) + " && exec \"$0\" \"$@\"", ZARVO_BINARY, "help"},
            {.cwd = dir.path(), .argv0 = "sh", .program = "/bin/sh"});
    };
    // The least limit (to 4 KiB) under which the help screen is printed.
    long fails = 1024, works = long{1} << 20;
    ASSERT_EQ(helpUnder(works).status, 0);
    while (works - fails > 4) {
        const long mid = (fails + works) / 2;
        (helpUnder(mid).status == 0 ? works : fails) = mid;
    }
    bool loaded = false;
    for (long kib = works - 512; kib < works; kib += 4) {
        SCOPED_TRACE("ulimit -v " + std::to_string(kib));
        RunResult r = helpUnder(kib);
        // The program was not started: the loader (or the shell's exec) found no memory.
        if (r.status == 127) continue;
        loaded = true;
        EXPECT_EQ(r.status, 1) << r.err;  // 128 + the signal when it was aborted
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "zarvo: out of memory\n");
    }
    EXPECT_TRUE(loaded) << "no limit between the loader's and the help screen's";
}

}  // namespace
