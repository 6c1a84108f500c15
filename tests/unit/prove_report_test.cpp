/*
 * Pins down, character by character, what is reported after a run. showDuration turns a time into
 * text; tabbedReport, simpleReport and longReport build the three formats as strings; pretty picks
 * one by the option and prints it. Only the long format touches files: pretty adds the last prover
 * output to the log and shows the log. The remaining tests cover manipulate, which wraps a file in
 * HTML in place.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "../common/scratch.h"
#include "zarvo/fatal.h"
#include "zarvo/prove/report.h"
#include "zarvo/prove/uncalled.h"
#include "zarvo/sys/clock.h"

namespace {

using namespace zarvo::prove;
using zarvo::testing::InScratchDir;

// Duration counts picoseconds, so the tables can state times as whole numbers without rounding.
Duration ps(std::int64_t n) { return Duration{n}; }

// The fraction has twelve places, of which the trailing zeros are dropped and the leading ones
// kept. For 12'000'340'000'000 the rest after 12 seconds is 000340000000, which leaves 12.00034s.
// Whole seconds have no point. The last row is the smallest 64-bit value; its positive counterpart
// does not fit the type, so a plain change of sign would overflow.
TEST(ProveReport, DurationText) {
    struct Row {
        std::int64_t picoseconds;
        const char* text;
    };
    const Row rows[] = {
        {0, "0s"},
        {2'000'000'000'000, "2s"},
        {3'000'000'000'000, "3s"},
        {500'000'000'000, "0.5s"},
        {12'000'340'000'000, "12.00034s"},
        {1'000'000, "0.000001s"},
        {1, "0.000000000001s"},
        {3'750'000'000'000, "3.75s"},
        {1'234'567'890'123, "1.234567890123s"},
        {999'999'999'999, "0.999999999999s"},
        {10'000'000'000'000, "10s"},
        {86'400'000'000'000'000, "86400s"},
        {-1'500'000'000'000, "-1.5s"},
        {INT64_MIN, "-9223372.036854775808s"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.picoseconds);
        EXPECT_EQ(showDuration(ps(row.picoseconds)), row.text);
    }
}

// Three nanoseconds are 3000 picoseconds. The target unit is the finer one, so the conversion
// loses nothing.
TEST(ProveReport, ClockDurationsAreExactPicoseconds) {
    // The current time serves only as a base; the differences tested do not depend on it.
    const zarvo::sys::Instant start = zarvo::sys::now();
    EXPECT_EQ(zarvo::sys::elapsed(start, start + std::chrono::nanoseconds(3)).count(), 3000);
    EXPECT_EQ(zarvo::sys::elapsed(start, start + std::chrono::seconds(2)), ps(2'000'000'000'000));
}

TEST(ProveReport, Tabbed) {
    EXPECT_EQ(tabbedReport("./call_aprove.sh tmp_srsfile.srs > tmp_tempfile", "YES", ps(2'500'000'000'000)),
              "COMMAND: \t./call_aprove.sh tmp_srsfile.srs > tmp_tempfile\tANSWER:\tYES\tTIME:\t2.5s\n");
    // An empty answer leaves nothing between the labels; a whole time has no point.
    EXPECT_EQ(tabbedReport("./call_ttt2.sh tmp_srsfile.srs > tmp_tempfile", "", ps(3'000'000'000'000)),
              "COMMAND: \t./call_ttt2.sh tmp_srsfile.srs > tmp_tempfile\tANSWER:\t\tTIME:\t3s\n");
}

// UNKNOWN, NOTE: and (NONTERMINATION) contain the letters NO, so a search for them anywhere in the
// answer would report a false No.
TEST(ProveReport, Simple) {
    struct Row {
        const char* answer;
        const char* line;
    };
    const Row rows[] = {
        {"YES", "Yes\n"},
        {"NO", "No\n"},
        {"MAYBE", "Maybe\n"},
        {"TIMEOUT", "Maybe\n"},
        {"CRASHED", "Maybe\n"},
        {"", "Maybe\n"},
        // The first word decides (verdictOf), never letters elsewhere in the answer.
        {"NO proof", "No\n"},
        {"YES\tproof", "Yes\n"},
        {"NO YES", "No\n"},
        {"YESNO", "Maybe\n"},
        {"UNKNOWN", "Maybe\n"},
        {"NOTE: x", "Maybe\n"},
        {"NOT YES", "Maybe\n"},
        {"(NONTERMINATION)", "Maybe\n"},
        {"yes", "Maybe\n"},
        {"no", "Maybe\n"},
        {"WORST_CASE(?,O(n^1))", "Maybe\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        EXPECT_EQ(simpleReport(row.answer), row.line);
    }
}

// One line feed is always added after the log. A log that already ends with one therefore shows an
// empty line before the statistics, and a log without one does not. An empty answer keeps its
// label.
TEST(ProveReport, Long) {
    const std::string log = "****\n*** AProVE starts\n****\nYES\n";
    EXPECT_EQ(longReport(log, "YES", ps(3'000'000'000'000)),
              "Proof (as delivered by provers):\n===========\n****\n*** AProVE starts\n****\nYES\n\n"
              "Statistics:\n===========\nTIME:\t3s\nANSWER:\tYES\n");
    EXPECT_EQ(longReport("no final line feed", "", ps(1)),
              "Proof (as delivered by provers):\n===========\nno final line feed\n"
              "Statistics:\n===========\nTIME:\t0.000000000001s\nANSWER:\t\n");
}

using ProveReportDir = InScratchDir;

// Returns what pretty writes to standard output, so that the printed text can be compared like any
// string.
std::string printed(OUTPUTOPT opt, const std::string& command, const std::string& answer, Duration time) {
    ::testing::internal::CaptureStdout();
    pretty(opt, command, answer, time);
    // Text still in the stream buffer would miss the capture, so it is pushed out before the
    // capture ends.
    std::cout.flush();
    return ::testing::internal::GetCapturedStdout();
}

// The log on disk grows by the last output, so a second call would add it again. The output file
// itself stays, and the command does not appear in this format.
TEST_F(ProveReportDir, PrettyLongAppendsTheLastOutputToTheLog) {
    put("tmp_log", "banner\n");
    put("tmp_tempfile", "MAYBE\n");
    EXPECT_EQ(printed(OUTPUTOPT::LONG, "ignored", "MAYBE", ps(500'000'000'000)),
              "Proof (as delivered by provers):\n===========\nbanner\nMAYBE\n\n"
              "Statistics:\n===========\nTIME:\t0.5s\nANSWER:\tMAYBE\n");
    EXPECT_EQ(get("tmp_log"), "banner\nMAYBE\n");
    EXPECT_EQ(get("tmp_tempfile"), "MAYBE\n");
}

// Without an output file nothing is appended and nothing fails; the report still carries the
// answer it was given.
TEST_F(ProveReportDir, PrettyLongWithoutAnOutputFileShowsTheLogAsItStands) {
    put("tmp_log", "banner\n");
    EXPECT_EQ(printed(OUTPUTOPT::LONG, "ignored", "CRASHED", ps(0)),
              "Proof (as delivered by provers):\n===========\nbanner\n\n"
              "Statistics:\n===========\nTIME:\t0s\nANSWER:\tCRASHED\n");
    EXPECT_EQ(get("tmp_log"), "banner\n");
}

TEST_F(ProveReportDir, PrettyShortFormatsTouchNoFile) {
    EXPECT_EQ(printed(OUTPUTOPT::TABBED, "cmd", "NO", ps(1'000'000)),
              "COMMAND: \tcmd\tANSWER:\tNO\tTIME:\t0.000001s\n");
    EXPECT_EQ(printed(OUTPUTOPT::SIMPLE, "cmd", "NO", ps(0)), "No\n");
    // The log must not come into being as a side effect of the short formats.
    EXPECT_FALSE(has("tmp_log"));
}

// The names include blanks, a quote, a semicolon, a command substitution and one that looks like
// an option. Each must reach the file system unchanged.
TEST_F(ProveReportDir, ManipulateWrapsTheTextInHtml) {
    // Names that would change a command line are only ever file names here.
    for (const std::string name : {"plain.txt", "with blank.txt", "it's;rm -rf x.txt", "$(touch pwned)", "-n"}) {
        SCOPED_TRACE(name);
        put(name, "YES\nproof\n");
        manipulate(name);
        EXPECT_EQ(get(name), "<html><body><xmp>\nYES\nproof\n</xmp></body></html>\n");
        // No helper file of this name may remain beside the result.
        EXPECT_FALSE(has(".tmphtml"));
        // This file would exist if a shell had expanded the name with the substitution.
        EXPECT_FALSE(has("pwned"));
    }
    put("empty", "");
    manipulate("empty");
    // The line feed after the opening tags belongs to the wrapper, so it is there even without
    // content.
    EXPECT_EQ(get("empty"), "<html><body><xmp>\n</xmp></body></html>\n");
}

TEST_F(ProveReportDir, ManipulateInAnotherDirectory) {
    std::filesystem::create_directory("sub");
    put("sub/report", "MAYBE");
    manipulate("sub/report");
    // The text has no final line feed and none is added, so the closing tags follow it directly.
    EXPECT_EQ(get("sub/report"), "<html><body><xmp>\nMAYBE</xmp></body></html>\n");
    EXPECT_FALSE(has(".tmphtml"));
}

// The source must be found readable before anything is written; otherwise the failed call could
// leave an empty file under the missing name.
TEST_F(ProveReportDir, ManipulateAMissingFileWritesNothing) {
    EXPECT_THROW(manipulate("missing"), zarvo::Fatal);
    EXPECT_FALSE(has(".tmphtml"));
    EXPECT_FALSE(has("missing"));
}

// A directory can be neither read nor replaced as a text, so the call ends in a fatal error and
// the directory stays.
TEST_F(ProveReportDir, ManipulateADirectoryIsFatal) {
    std::filesystem::create_directory("dir");
    EXPECT_THROW(manipulate("dir"), zarvo::Fatal);
    EXPECT_FALSE(has(".tmphtml"));
    EXPECT_TRUE(std::filesystem::is_directory("dir"));
}

}  // namespace
