/*
 * Tables of outputs and exit statuses show how a prover's result becomes one answer and the answer
 * a verdict. Output is cut into lines; head2 takes the first line and falls back on the exit
 * status only if there is none; verdictOf then reads the first word of the answer. checkBrisel
 * looks for known messages instead, and mlast takes the last line. The tests work on plain strings
 * and start no prover.
 */
#include <gtest/gtest.h>

#include "zarvo/prove/answers.h"
#include "zarvo/prove/uncalled.h"

namespace {

using namespace zarvo::prove;
using Lines = std::vector<std::string>;

// A line feed ends a line and does not begin another, so "YES" gives one line with or without it.
// Empty text gives no line at all, but a single line feed gives one empty line; head2 treats these
// two differently.
TEST(ProveAnswers, SplitLinesCutsAtLineFeedsOnly) {
    struct Row {
        std::string text;
        Lines lines;
    };
    const Row rows[] = {
        {"", {}},
        {"\n", {""}},
        {"YES", {"YES"}},
        {"YES\n", {"YES"}},
        {"YES\nproof\n", {"YES", "proof"}},
        {"\n\nx", {"", "", "x"}},
        {"NO\r\nx\r\n", {"NO\r", "x\r"}},  // carriage returns stay for head2 to remove
    };
    for (const Row& row : rows) {
        // PrintToString escapes control characters, so a carriage return stays visible in a
        // failure message.
        SCOPED_TRACE(::testing::PrintToString(row.text));
        EXPECT_EQ(splitLines(row.text), row.lines);
    }
}

// Doubt always falls to Maybe: a definite verdict needs the exact word at the very start, followed
// by white space or the end.
TEST(ProveAnswers, VerdictOfTheFirstWord) {
    struct Row {
        // A std::string can hold the row with a zero byte inside. Built from a plain literal
        // without its length, that text would stop at NO and test something else.
        std::string answer;
        Verdict verdict;
    };
    const Row rows[] = {
        {"YES", Verdict::Yes},
        {"NO", Verdict::No},
        {"MAYBE", Verdict::Maybe},
        {"TIMEOUT", Verdict::Maybe},
        {"CRASHED", Verdict::Maybe},
        {"", Verdict::Maybe},
        // The first word ends at any white space, a carriage return too.
        {"YES\r", Verdict::Yes},
        {"NO\r\n", Verdict::No},
        {"YES proof follows", Verdict::Yes},
        {"NO proof", Verdict::No},
        {"NO\tloop", Verdict::No},
        {"YES\t\t", Verdict::Yes},
        {"YES\vx", Verdict::Yes},
        {"NO\fx", Verdict::No},
        {"NO YES", Verdict::No},
        {"YES NO", Verdict::Yes},
        // Only a whole first word, exactly as written, counts.
        {"UNKNOWN", Verdict::Maybe},
        {"CANNOT PROVE", Verdict::Maybe},
        {"NOTE: x", Verdict::Maybe},
        {"NOT YES", Verdict::Maybe},
        {"NONTERMINATION", Verdict::Maybe},
        {"YESNO", Verdict::Maybe},
        {"YES.", Verdict::Maybe},
        {"NO:", Verdict::Maybe},
        {"yes", Verdict::Maybe},
        {"No", Verdict::Maybe},
        {"WORST_CASE(?,O(n^1))", Verdict::Maybe},
        // Leading white space leaves an empty first word.
        {" YES", Verdict::Maybe},
        {"\tNO", Verdict::Maybe},
        {"\rYES", Verdict::Maybe},
        // A byte that is not white space in the C locale belongs to the word.
        {"YES\xc2\xa0", Verdict::Maybe},
        {std::string("NO\0x", 4), Verdict::Maybe},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.answer));
        EXPECT_EQ(verdictOf(row.answer), row.verdict);
    }
}

// Without any output only the status is left to go by. Even 0 gives MAYBE, since a run that
// printed nothing has shown no result, and the neighbours 123 and 125 must not pass for 124.
TEST(ProveAnswers, CheckExitcodeTellsOnlyAnExpiredLimit) {
    EXPECT_EQ(checkExitcode(124), "TIMEOUT");
    for (int status : {0, 1, 2, 123, 125, 137, 143}) {
        SCOPED_TRACE(status);
        EXPECT_EQ(checkExitcode(status), "MAYBE");
    }
}

// The status counts only when there is no line: YES with status 124 stays YES. Carriage returns
// are dropped throughout the line, not just at its end.
TEST(ProveAnswers, Head2) {
    struct Row {
        Lines lines;
        int status;
        std::string answer;
    };
    const Row rows[] = {
        {{}, 124, "TIMEOUT"},
        {{}, 0, "MAYBE"},
        {{}, 3, "MAYBE"},
        // A line, whatever the status, is the answer; even an empty one.
        {{"YES", "proof"}, 124, "YES"},
        {{""}, 124, ""},
        {{"NO\r"}, 0, "NO"},
        {{"MA\rYBE\r"}, 0, "MAYBE"},
        {{"first", "second"}, 0, "first"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.lines) + " " + std::to_string(row.status));
        EXPECT_EQ(head2(row.lines, row.status), row.answer);
    }
}

// A proof message wins over the status, so a run that reports its proof and then hits the limit
// still answers YES. The message may sit anywhere inside the last line. Without it, the status
// decides between TIMEOUT and MAYBE, whatever else was printed.
TEST(ProveAnswers, CheckBrisel) {
    struct Row {
        std::string output;
        int status;
        std::string answer;
    };
    const Row rows[] = {
        {"", 124, "TIMEOUT"},
        {"", 0, "MAYBE"},
        {"...\ntermination has been proved\n", 124, "YES"},
        {"... termination has been proved!", 1, "YES"},
        // Only the last line counts for the proof message ...
        {"termination has been proved\nlater line\n", 0, "MAYBE"},
        {"termination has been proved\nlater line\n", 124, "TIMEOUT"},
        // ... the match-bound message counts anywhere.
        {"Terminating due to match bound 2\nlater line\n", 124, "YES"},
        {"nothing proved\n", 0, "MAYBE"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.output) + " " + std::to_string(row.status));
        EXPECT_EQ(checkBrisel(row.output, row.status), row.answer);
    }
}

// An empty last line is still an answer; only a list without lines gives CRASH.
TEST(ProveAnswers, Mlast) {
    EXPECT_EQ(mlast({}), "CRASH");
    EXPECT_EQ(mlast({"a", "b\r"}), "b");
    EXPECT_EQ(mlast({"a", ""}), "");
    EXPECT_EQ(mlast({"only"}), "only");
}

}  // namespace
