// Inputs that break naive code: very long rules, many rules, large alphabets, empty and
// binary files. Each ends with the right output or a clear fatal error, never a crash.
#include <gtest/gtest.h>

#include <string>

#include "../common/scratch.h"

namespace {

using zarvo::testing::RunResult;
using zarvo::testing::ScratchDir;

TEST(Limits, ARuleOfAMillionSymbolsInBothForms) {
    ScratchDir dir;
    std::string lhs;
    // Each symbol brings its own trailing blank, so lhs is 2,000,000 bytes long and the arrow can
    // follow it directly, both in the input and in the expected output.
    for (int i = 0; i < 1000000; ++i) lhs += i % 2 ? "b " : "a ";
    dir.write("long.srs", lhs + "-> c\n");

    RunResult r = dir.run({"encode", "srs", "none", "long.srs", "-oout.srs"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dir.read("out.srs"), "(RULES \n" + lhs + "-> c,\n)");

    r = dir.run({"encode", "trs", "none", "long.srs", "-oout.trs"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string trs = dir.read("out.trs");
    // After the header come two bytes, a name and an opening parenthesis, for each of the million
    // symbols, one for X, a million closing parentheses, four for the arrow with its blanks, four
    // for c(X), one line feed, and three for the blank line and the last parenthesis.
    EXPECT_EQ(trs.size(), std::string("(VAR X)\n(RULES\n   ").size() + 2000000 + 1 + 1000000 + 4 + 4 + 1 + 3);
    EXPECT_EQ(trs.substr(0, 25), "(VAR X)\n(RULES\n   a(b(a(b");
    EXPECT_EQ(trs.substr(trs.size() - 17), "))))) -> c(X)\n\n)\n");

    // The three symbols a, b and c give 1 + 3 + 3 + 1 = 8 rules. The first seven hold four symbols
    // each, 28 in all, and the long one 1,000,000 + 1 plus a marker on each side: 28 + 1,000,003 =
    // 1,000,031.
    r = dir.run({"statistic", "srscyc", "long.srs"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "File: \tlong-srscyc\tAlphabet:\t9\tRules:\t8\tSymbols:\t"
              "1000031\tEmptyRHS:\tFalse\tEmptyLHS:\tFalse\n");
}

TEST(Limits, AHundredThousandRules) {
    ScratchDir dir;
    std::string text, expected = "(RULES \n";
    for (int i = 0; i < 100000; ++i) {
        // The modulus leaves 1,000 distinct rules, each occurring 100 times; the expected text
        // keeps every copy in input order, so dropping duplicates or sorting would fail.
        std::string rule = "x" + std::to_string(i % 1000) + " y -> y x" + std::to_string(i % 1000);
        text += rule + "\n";
        expected += rule + ",\n";
    }
    dir.write("many.srs", text);
    RunResult r = dir.run({"encode", "srs", "none", "many.srs"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, expected + ")\n");
}

TEST(Limits, TenThousandSymbolsUnderSplit) {
    ScratchDir dir;
    std::string text = "a b -> b a\n";
    // The chain uses s0 to s10000, which is 10,001 symbols, and a and b make 10,003. Left sides of
    // one symbol cannot be cut in two, so only a b contributes a split.
    for (int i = 0; i < 10000; ++i) text += "s" + std::to_string(i) + " -> s" + std::to_string(i + 1) + "\n";
    dir.write("wide.srs", text);
    RunResult r = dir.run({"statistic", "split", "wide.srs"});
    ASSERT_EQ(r.status, 0) << r.err;
    // |V| = 10,003 and one split: 2 + 10,003 + 10,003 + 1 + 10,001 rules.
    EXPECT_EQ(r.out,
              "File: \twide-split\tAlphabet:\t20011\tRules:\t30010\tSymbols:\t"
              "100042\tEmptyRHS:\tFalse\tEmptyLHS:\tFalse\n");
}

TEST(Limits, EmptyBlankBinaryAndTruncatedFiles) {
    ScratchDir dir;
    dir.write("empty.srs", "");
    dir.write("blank.srs", " \n\t\n\r\n\xC2\xA0\n");
    // The literal is in two pieces because \x would otherwise take the E as a further hex digit.
    // The length is given since the data holds zero bytes; it counts the literal's own terminator
    // as the twelfth byte. The first invalid byte, FF, is at offset 9, counted from zero.
    dir.write("binary.srs", std::string("\x7F"
                                        "ELF\x02\x01\x01\x00\x00\xFF\xFE",
                                        12));
    dir.write("nul.srs", std::string("a -> b\n\0\0\0", 10));
    // The text stops inside a three-byte sequence; the error names offset 5, where that sequence
    // begins.
    dir.write("truncated.srs", "a -> \xE2\x86");
    struct Case {
        const char* file;
        int status;
        std::string out, err;
    };
    // A file of nothing but blanks, the no-break space included, reads as a system without rules.
    // The expected message for nul.srs needs its length of 33, or it would end at the first zero
    // byte.
    const Case cases[] = {
        {"empty.srs", 0, "(RULES \n)\n", ""},
        {"blank.srs", 0, "(RULES \n)\n", ""},
        {"binary.srs", 1, "", "zarvo: cannot read binary.srs: not valid UTF-8 text (at byte 9)\n"},
        {"nul.srs", 1, "", std::string("zarvo: unexpected symbol: \0\0\0...\n", 33)},
        {"truncated.srs", 1, "", "zarvo: cannot read truncated.srs: not valid UTF-8 text (at byte 5)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        RunResult r = dir.run({"encode", "srs", "none", c.file});
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
    }
}

// Two nested entities whose text holds elements: each use of the outer one copies what the
// inner one's hundred rules make of it, past libxml2's own checks. A few uses are read as
// usual; the document that would need ten million rules (gigabytes) is stopped early, under
// a memory limit its expansion could never fit in.
TEST(Limits, NestedEntitiesThatExpandToGigabytesEndWithNoTRS) {
    std::string inner;
    // Both sides hold only a var element and count as empty, which is why the statistics below
    // report no symbols and an empty alphabet.
    for (int i = 0; i < 100; ++i) inner += "<rule><lhs><var>x</var></lhs><rhs><var>x</var></rhs></rule>";
    // The number of rules after expansion is 100 * innerPerOuter * uses, while the text itself
    // grows only by three bytes for each reference.
    auto document = [&](int innerPerOuter, int uses) {
        std::string outer, body;
        for (int i = 0; i < innerPerOuter; ++i) outer += "&a;";
        for (int i = 0; i < uses; ++i) body += "&b;";
        return "<?xml version=\"1.0\"?>\n"
               "<!DOCTYPE problem [<!ELEMENT problem ANY><!ELEMENT trs ANY><!ELEMENT rules ANY>"
               "<!ELEMENT rule ANY><!ELEMENT lhs ANY><!ELEMENT rhs ANY><!ELEMENT var ANY>"
               "<!ELEMENT signature ANY><!ELEMENT strategy ANY>\n"
               "<!ENTITY a \"" +
               inner + "\">\n<!ENTITY b \"" + outer +
               "\">\n]>\n"
               "<problem><trs><rules>" +
               body + "</rules><signature/></trs><strategy>FULL</strategy></problem>\n";
    };
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer reserves far more address space than any limit on it would allow.
    const std::string limit = "export ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}hard_rss_limit_mb=2048\"";
#else
    const std::string limit = "ulimit -v 1048576";  // 1 GiB
#endif
    ScratchDir dir;
    auto statistic = [&](const std::string& text) {
        dir.write("in.xml", text);
        // The shell sets the limit and then exec replaces it with the binary, which inherits the
        // limit and whose exit status is the one returned. The first word after the script becomes
        // $0.
        return zarvo::testing::run({"-c", limit + " && exec \"$0\" statistic none in.xml", ZARVO_BINARY},
                                   {.cwd = dir.path(), .argv0 = "sh", .program = "/bin/sh"});
    };

    // 100 rules * 100 * 5 = 50,000, few enough to be read in full.
    RunResult r = statistic(document(100, 5));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "File: \tin\tAlphabet:\t0\tRules:\t50000\tSymbols:\t0\tEmptyRHS:\tTrue\tEmptyLHS:\tTrue\n");
    EXPECT_EQ(r.err, "");

    const std::string huge = document(1000, 100);
    r = statistic(huge);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "in.xml:6: fatal error: the document expands to more than 1048576 nodes and text bytes, the "
              "limit for an input of " +
                  std::to_string(huge.size()) +
                  " bytes; not read\n"
                  "zarvo: no TRS\n");
}

}  // namespace
