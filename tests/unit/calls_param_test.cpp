// The configuration check, the call-script builders and the seven writers. The expected
// prover lines are written out in full for every builder and limit, which is why this file
// is long.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "../common/fatal_message.h"
#include "../common/scratch.h"
#include "zarvo/calls_param/calls_param.h"
#include "zarvo/fatal.h"

namespace {

namespace fs = std::filesystem;
using namespace zarvo::calls_param;
using zarvo::Fatal;
using zarvo::testing::fatalMessage;
using zarvo::Timeout;

// Thirty-one digits, far beyond 64 bits, so limits that passed through a machine integer would
// come out wrong.
const std::string kBig = "1234567890123456789012345678901";

// ---------------------------------------------------------------------------------------
// Pure parts: the time limit, the configuration path, the builders and the constant texts.

TEST(ReadSeconds, AcceptsSignedDecimalWithSurroundingWhiteSpace) {
    // The expected values are plain decimals without leading zeros, because mpz_class takes a
    // string that starts with 0 as octal. The last row checks that no width limit applies.
    const std::pair<const char*, const char*> rows[] = {
        {"60", "60"},
        {" 7 ", "7"},
        {"\t-5\n", "-5"},
        {"007", "7"},
        {"-0", "0"},
        {"0", "0"},
        {"1234567890123456789012345678901", "1234567890123456789012345678901"},
    };
    for (const auto& [text, value] : rows) {
        SCOPED_TRACE(std::string("text \"") + text + "\"");
        EXPECT_EQ(readSeconds(text), mpz_class(value));
    }
}

TEST(ReadSeconds, RejectsEverythingElseNamingTheText) {
    // A minus sign is accepted but a plus sign is not, and blanks may surround the number but not
    // split it or follow the sign.
    for (const char* text : {"", " ", "-", "+5", "0x10", "abc", "5s", "1 2", "- 5", "5.0", "1e3", "--5", "\xd9\xa3"}) {
        SCOPED_TRACE(std::string("text \"") + text + "\"");
        // The text is quoted as given, untrimmed: a single blank appears as a blank between the
        // quotation marks.
        EXPECT_EQ(fatalMessage([&] { readSeconds(text); }),
                  std::string("invalid time limit \"") + text + "\": not a whole number of seconds");
    }
}

TEST(Seconds, FloorDivisionRoundsTowardMinusInfinity) {
    // The built-in division truncates toward zero and would give -3 here; the floor is -4. Exact
    // quotients such as -8 / 4 are the same either way.
    EXPECT_EQ(floorDiv(-7, 2), -4);
    EXPECT_EQ(floorDiv(-1, 4), -1);
    EXPECT_EQ(floorDiv(-8, 4), -2);
    EXPECT_EQ(floorDiv(7, 4), 1);
    EXPECT_EQ(floorDiv(0, 15), 0);
    EXPECT_EQ(floorDiv(mpz_class("-1234567890123456789012345678901"), 2), mpz_class("-617283945061728394506172839451"));
}

TEST(Seconds, ASharesLimitIsNeverBelowOneSecond) {
    // A time limit, the number it is divided by, the resulting limit and the delay before the
    // kill. The numbers are texts so that the row with kBig fits.
    struct Row {
        const char* t;
        unsigned long share;
        const char* limit;
        const char* kill;
    };
    // The delay is the limit plus 15 for the whole time and plus 10 for a part of it: 60 gives 60
    // and 75 undivided, 15 and 25 as a quarter. For 3 as a quarter the floor is 0, raised to 1,
    // and the delay follows from that 1 as 11.
    const Row rows[] = {
        {"60", 1, "60", "75"},
        {"60", 2, "30", "40"},
        {"60", 4, "15", "25"},
        {"7", 4, "1", "11"},
        {"1", 1, "1", "16"},
        {"1", 2, "1", "11"},
        {"3", 4, "1", "11"},
        {"0", 1, "1", "16"},
        {"-5", 1, "1", "16"},
        {"-5", 2, "1", "11"},
        {kBig.c_str(), 1, kBig.c_str(), "1234567890123456789012345678916"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.t) + " share " + std::to_string(row.share));
        const mpz_class limit = shareOf(mpz_class(row.t), row.share);
        EXPECT_EQ(limit, mpz_class(row.limit));
        // killDelay takes the limit already divided and raised; the share is passed again because
        // the margin depends on it.
        EXPECT_EQ(killDelay(limit, row.share), mpz_class(row.kill));
    }
}

// The root directory shows the plain joining: its own slash stays, which gives two. A script test
// below uses that same path.
TEST(ConfPath, AppendsConfShWithoutNormalising) {
    EXPECT_EQ(confPath("/home/user/work"), "/home/user/work/conf.sh");
    EXPECT_EQ(confPath("/"), "//conf.sh");
}

// This head sets the memory limits before it extends PATH, while the other two extend PATH first.
// The texts are compared byte for byte, so the order of the lines counts.
const std::string kHeadAprove =
    "#!/bin/bash\n"
    "source '/home/user/work/conf.sh'\n"
    "ulimit -m $MEMLIMIT\n"
    "ulimit -v $VMEMLIMIT\n"
    "export PATH=$JAVAPATH:$YICES2PATH:$MINISATPATH:$YICESPATH:$Z3PATH:$PATH\n";
// Expects just one solver directory in front of PATH, and the limits after it.
const std::string kHeadBrisel =
    "#!/bin/bash\n"
    "source '/home/user/work/conf.sh'\n"
    "export PATH=$YICES2PATH:$PATH\n"
    "ulimit -m $MEMLIMIT\n"
    "ulimit -v $VMEMLIMIT\n";
// The same line order as the head before it, with three solver directories in a fixed sequence.
const std::string kHeadTtt2 =
    "#!/bin/bash\n"
    "source '/home/user/work/conf.sh'\n"
    "export PATH=$YICESPATH:$MINISATPATH:$YICES2PATH:$PATH\n"
    "ulimit -m $MEMLIMIT\n"
    "ulimit -v $VMEMLIMIT\n";

TEST(Builders, ProverLinesForEveryLimit) {
    // The limits of the columns, in order; the last column has no limit at all. A share
    // below 1 second is 1 (timeout would read 0 as no limit), with its delay from that 1.
    const Timeout limits[] = {"60", "7", "1", "0", "-5", kBig, std::nullopt};
    // One builder with its expected prover line for each limit. The head is held by reference,
    // which works because the head texts are constants that outlive the table.
    struct Row {
        const char* name;
        Builder builder;
        const std::string& head;
        const char* line[7];
    };
    // Names without a suffix take the whole limit, Comb half of it, and Comb3 or Comb3A a quarter.
    // A limit of 7 therefore gives 7 with delay 22, 3 with delay 13, and 1 with delay 11. The
    // aprove lines repeat the limit as their last argument, and without a limit that argument goes
    // together with the timeout prefix. The quarter versions also differ in what they start:
    // brisel2 in place of brisel, and comp1.conf in place of comp.conf.
    const Row rows[] = {
        {"callAproveScript",
         callAproveScript,
         kHeadAprove,
         {
             "timeout --kill-after=75 60 $JAVAPATH/java -Xmx$JAVAMEM -jar $APROVEJARPATH/aprove.jar -p plain -m wst $1 60",
             "timeout --kill-after=22 7 $JAVAPATH/java -Xmx$JAVAMEM -jar $APROVEJARPATH/aprove.jar -p plain -m wst $1 7",
             "timeout --kill-after=16 1 $JAVAPATH/java -Xmx$JAVAMEM -jar $APROVEJARPATH/aprove.jar -p plain -m wst $1 1",
             "timeout --kill-after=16 1 $JAVAPATH/java -Xmx$JAVAMEM -jar $APROVEJARPATH/aprove.jar -p plain -m wst $1 1",
             "timeout --kill-after=16 1 $JAVAPATH/java -Xmx$JAVAMEM -jar $APROVEJARPATH/aprove.jar -p plain -m wst $1 1",
             "timeout --kill-after=1234567890123456789012345678916 1234567890123456789012345678901 $JAVAPATH/java -Xmx$JAVAMEM -jar $APROVEJARPATH/aprove.jar -p plain -m wst $1 1234567890123456789012345678901",
             "$JAVAPATH/java -Xmx$JAVAMEM -jar $APROVEJARPATH/aprove.jar -p plain -m wst $1",
         }},
        {"callAproveScriptComb",
         callAproveScriptComb,
         kHeadAprove,
         {
             "timeout --kill-after=40 30 $JAVAPATH/java -Xmx$JAVAMEM -jar $APROVEJARPATH/aprove.jar -p plain -m wst $1 30",
             "timeout --kill-after=13 3 $JAVAPATH/java -Xmx$JAVAMEM -jar $APROVEJARPATH/aprove.jar -p plain -m wst $1 3",
             "timeout --kill-after=11 1 $JAVAPATH/java -Xmx$JAVAMEM -jar $APROVEJARPATH/aprove.jar -p plain -m wst $1 1",
             "timeout --kill-after=11 1 $JAVAPATH/java -Xmx$JAVAMEM -jar $APROVEJARPATH/aprove.jar -p plain -m wst $1 1",
             "timeout --kill-after=11 1 $JAVAPATH/java -Xmx$JAVAMEM -jar $APROVEJARPATH/aprove.jar -p plain -m wst $1 1",
             "timeout --kill-after=617283945061728394506172839460 617283945061728394506172839450 $JAVAPATH/java -Xmx$JAVAMEM -jar $APROVEJARPATH/aprove.jar -p plain -m wst $1 617283945061728394506172839450",
             "$JAVAPATH/java -Xmx$JAVAMEM -jar $APROVEJARPATH/aprove.jar -p plain -m wst $1",
         }},
        {"callAproveScriptComb3A",
         callAproveScriptComb3A,
         kHeadAprove,
         {
             "timeout --kill-after=25 15 $JAVAPATH/java -Xmx$JAVAMEM -jar $APROVEJARPATH/aprove.jar -p plain -m wst $1 15",
             "timeout --kill-after=11 1 $JAVAPATH/java -Xmx$JAVAMEM -jar $APROVEJARPATH/aprove.jar -p plain -m wst $1 1",
             "timeout --kill-after=11 1 $JAVAPATH/java -Xmx$JAVAMEM -jar $APROVEJARPATH/aprove.jar -p plain -m wst $1 1",
             "timeout --kill-after=11 1 $JAVAPATH/java -Xmx$JAVAMEM -jar $APROVEJARPATH/aprove.jar -p plain -m wst $1 1",
             "timeout --kill-after=11 1 $JAVAPATH/java -Xmx$JAVAMEM -jar $APROVEJARPATH/aprove.jar -p plain -m wst $1 1",
             "timeout --kill-after=308641972530864197253086419735 308641972530864197253086419725 $JAVAPATH/java -Xmx$JAVAMEM -jar $APROVEJARPATH/aprove.jar -p plain -m wst $1 308641972530864197253086419725",
             "$JAVAPATH/java -Xmx$JAVAMEM -jar $APROVEJARPATH/aprove.jar -p plain -m wst $1",
         }},
        {"callBriselScript",
         callBriselScript,
         kHeadBrisel,
         {
             "timeout --kill-after=75 60 $BRISELPATH/brisel $1",
             "timeout --kill-after=22 7 $BRISELPATH/brisel $1",
             "timeout --kill-after=16 1 $BRISELPATH/brisel $1",
             "timeout --kill-after=16 1 $BRISELPATH/brisel $1",
             "timeout --kill-after=16 1 $BRISELPATH/brisel $1",
             "timeout --kill-after=1234567890123456789012345678916 1234567890123456789012345678901 $BRISELPATH/brisel $1",
             "$BRISELPATH/brisel $1",
         }},
        {"callBriselScriptComb",
         callBriselScriptComb,
         kHeadBrisel,
         {
             "timeout --kill-after=40 30 $BRISELPATH/brisel $1",
             "timeout --kill-after=13 3 $BRISELPATH/brisel $1",
             "timeout --kill-after=11 1 $BRISELPATH/brisel $1",
             "timeout --kill-after=11 1 $BRISELPATH/brisel $1",
             "timeout --kill-after=11 1 $BRISELPATH/brisel $1",
             "timeout --kill-after=617283945061728394506172839460 617283945061728394506172839450 $BRISELPATH/brisel $1",
             "$BRISELPATH/brisel $1",
         }},
        {"callBriselScriptComb3",
         callBriselScriptComb3,
         kHeadBrisel,
         {
             "timeout --kill-after=25 15 $BRISELPATH/brisel2 $1",
             "timeout --kill-after=11 1 $BRISELPATH/brisel2 $1",
             "timeout --kill-after=11 1 $BRISELPATH/brisel2 $1",
             "timeout --kill-after=11 1 $BRISELPATH/brisel2 $1",
             "timeout --kill-after=11 1 $BRISELPATH/brisel2 $1",
             "timeout --kill-after=308641972530864197253086419735 308641972530864197253086419725 $BRISELPATH/brisel2 $1",
             "$BRISELPATH/brisel2 $1",
         }},
        {"callttt2",
         callttt2,
         kHeadTtt2,
         {
             "timeout --kill-after=75 60 $TTT2PATH/ttt2 -c comp.conf  -s COMP $1",
             "timeout --kill-after=22 7 $TTT2PATH/ttt2 -c comp.conf  -s COMP $1",
             "timeout --kill-after=16 1 $TTT2PATH/ttt2 -c comp.conf  -s COMP $1",
             "timeout --kill-after=16 1 $TTT2PATH/ttt2 -c comp.conf  -s COMP $1",
             "timeout --kill-after=16 1 $TTT2PATH/ttt2 -c comp.conf  -s COMP $1",
             "timeout --kill-after=1234567890123456789012345678916 1234567890123456789012345678901 $TTT2PATH/ttt2 -c comp.conf  -s COMP $1",
             "$TTT2PATH/ttt2 -c comp.conf  -s COMP $1",
         }},
        {"callttt2Comb",
         callttt2Comb,
         kHeadTtt2,
         {
             "timeout --kill-after=40 30 $TTT2PATH/ttt2 -c comp.conf  -s COMP $1",
             "timeout --kill-after=13 3 $TTT2PATH/ttt2 -c comp.conf  -s COMP $1",
             "timeout --kill-after=11 1 $TTT2PATH/ttt2 -c comp.conf  -s COMP $1",
             "timeout --kill-after=11 1 $TTT2PATH/ttt2 -c comp.conf  -s COMP $1",
             "timeout --kill-after=11 1 $TTT2PATH/ttt2 -c comp.conf  -s COMP $1",
             "timeout --kill-after=617283945061728394506172839460 617283945061728394506172839450 $TTT2PATH/ttt2 -c comp.conf  -s COMP $1",
             "$TTT2PATH/ttt2 -c comp.conf  -s COMP $1",
         }},
        {"callttt2Comb3A",
         callttt2Comb3A,
         kHeadTtt2,
         {
             "timeout --kill-after=25 15 $TTT2PATH/ttt2 -c comp1.conf  -s COMP $1",
             "timeout --kill-after=11 1 $TTT2PATH/ttt2 -c comp1.conf  -s COMP $1",
             "timeout --kill-after=11 1 $TTT2PATH/ttt2 -c comp1.conf  -s COMP $1",
             "timeout --kill-after=11 1 $TTT2PATH/ttt2 -c comp1.conf  -s COMP $1",
             "timeout --kill-after=11 1 $TTT2PATH/ttt2 -c comp1.conf  -s COMP $1",
             "timeout --kill-after=308641972530864197253086419735 308641972530864197253086419725 $TTT2PATH/ttt2 -c comp1.conf  -s COMP $1",
             "$TTT2PATH/ttt2 -c comp1.conf  -s COMP $1",
         }},
    };
    for (const Row& row : rows) {
        // Walks limits and line in step, so a limit added to the one needs a line in the same
        // position of every row.
        for (std::size_t i = 0; i < std::size(limits); ++i) {
            SCOPED_TRACE(std::string(row.name) + " with t = " + limits[i].value_or("(none)"));
            // The whole script is compared, so anything after the prover line and its line feed
            // would fail too.
            EXPECT_EQ(row.builder(limits[i], "/home/user/work/conf.sh"), row.head + row.line[i] + "\n");
        }
    }
}

TEST(Builders, CompleteScriptsOfBothLineOrders) {
    // Spells out every line without the shared head constants, so these scripts can be read as
    // they would stand on disk and do not depend on the table above.
    EXPECT_EQ(
        callAproveScript("60", "/home/user/work/conf.sh"),
        "#!/bin/bash\n"
        "source '/home/user/work/conf.sh'\n"
        "ulimit -m $MEMLIMIT\n"
        "ulimit -v $VMEMLIMIT\n"
        "export PATH=$JAVAPATH:$YICES2PATH:$MINISATPATH:$YICESPATH:$Z3PATH:$PATH\n"
        "timeout --kill-after=75 60 $JAVAPATH/java -Xmx$JAVAMEM -jar $APROVEJARPATH/aprove.jar -p plain -m wst $1 60\n");
    // A quarter of 100 is 25 with delay 35. The doubled slash is what confPath gives for the root
    // directory and must be copied as it is.
    EXPECT_EQ(callttt2Comb3A("100", "//conf.sh"),
              "#!/bin/bash\n"
              "source '//conf.sh'\n"
              "export PATH=$YICESPATH:$MINISATPATH:$YICES2PATH:$PATH\n"
              "ulimit -m $MEMLIMIT\n"
              "ulimit -v $VMEMLIMIT\n"
              "timeout --kill-after=35 25 $TTT2PATH/ttt2 -c comp1.conf  -s COMP $1\n");
    // Without a limit the last line starts directly with the prover.
    EXPECT_EQ(callBriselScriptComb3(std::nullopt, "/w/conf.sh"),
              "#!/bin/bash\n"
              "source '/w/conf.sh'\n"
              "export PATH=$YICES2PATH:$PATH\n"
              "ulimit -m $MEMLIMIT\n"
              "ulimit -v $VMEMLIMIT\n"
              "$BRISELPATH/brisel2 $1\n");
}

TEST(Builders, SourceLineQuotesThePathAsOneWord) {
    // Inside single quotes the shell takes everything literally except a single quote, which has
    // to end the quoting, stand escaped and begin it anew: it's becomes 'it'\''s'. The third row
    // holds a command substitution and double quotes, which must pass unchanged.
    const std::pair<const char*, const char*> rows[] = {
        {"/tmp/it's a dir/conf.sh", "source '/tmp/it'\\''s a dir/conf.sh'\n"},
        {"/tmp/''/conf.sh", "source '/tmp/'\\'''\\''/conf.sh'\n"},
        {"/tmp/$(rm -rf x) \"q\"/conf.sh", "source '/tmp/$(rm -rf x) \"q\"/conf.sh'\n"},
    };
    for (const auto& [path, line] : rows) {
        SCOPED_TRACE(path);
        const std::string script = callBriselScript(std::nullopt, path);
        // The first line with its line feed is 12 characters long, so the second line begins at
        // index 12. The + 1 keeps its line feed in the comparison.
        EXPECT_EQ(script.substr(12, script.find('\n', 12) - 12 + 1), line);
    }
}

TEST(Builders, FailOnALimitThatIsNoNumber) {
    // Covers each builder with the same bad text; the message must be the one readSeconds gives,
    // with nothing added about the builder.
    for (Builder b : {callAproveScript, callAproveScriptComb, callAproveScriptComb3A, callBriselScript,
                      callBriselScriptComb, callBriselScriptComb3, callttt2, callttt2Comb, callttt2Comb3A}) {
        EXPECT_EQ(fatalMessage([&] { b("abc", "/w/conf.sh"); }),
                  "invalid time limit \"abc\": not a whole number of seconds");
    }
}

TEST(ConstantTexts, DefaultConfShapeAndParam) {
    // 62 lines, each ended by one line feed; comments, empty lines and the exports only.
    EXPECT_EQ(std::count(confinput.begin(), confinput.end(), '\n'), 62);
    EXPECT_EQ(confinput.find('\r'), std::string_view::npos);
    EXPECT_TRUE(confinput.ends_with("export JAVAMEM=6000m\n\n"));
    // The text is a view, so it is copied into a string for the stream. getline strips the line
    // feeds, which lets empty lines be tested with empty().
    std::istringstream lines{std::string(confinput)};
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line.empty() || line.starts_with("#") || line.starts_with("export ")) << line;
    EXPECT_EQ(std::string(param2), zarvo::testing::golden("param"));
}

// ---------------------------------------------------------------------------------------
// Writers, in a scratch directory of their own (each test runs in its own process).

unsigned modeOf(const std::string& path) {
    // stat follows links, so for a link this is the mode of its target. The mask drops the file
    // type and keeps the permission bits along with set-id and sticky.
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) throw std::runtime_error("cannot stat " + path);
    return st.st_mode & 07777;
}

// Line n (from 1) of a text.
std::string lineOf(const std::string& text, int n) {
    std::istringstream in(text);
    std::string line;
    for (int i = 0; i < n; ++i) std::getline(in, line);
    return line;
}

// Runs the writers inside a scratch directory with a known umask and with std::cout captured. All
// three are settings of the whole process, so SetUp and TearDown must stay in step. A test calls
// enter to start over in an empty directory with an empty capture.
class Writers : public zarvo::testing::InScratchDir {
protected:
    void SetUp() override {
        // Has to come first, because enter below builds on the scratch root that the base class
        // stores in dir_.
        InScratchDir::SetUp();
        // Fixes the umask so that the expected file modes do not depend on the account the tests
        // run under.
        oldMask_ = ::umask(022);
        // The notices go to std::cout; from here on they collect in out_, where the tests compare
        // them.
        oldOut_ = std::cout.rdbuf(out_.rdbuf());
        enter("start");
    }

    void TearDown() override {
        // The old buffer must be back before the fixture goes away, since std::cout would
        // otherwise keep pointing into the destroyed out_.
        std::cout.rdbuf(oldOut_);
        ::umask(oldMask_);
        // Last, because it leaves the scratch directory and removes it with all that the test
        // entered.
        InScratchDir::TearDown();
    }

    // Makes a fresh directory under the scratch root and works in it.
    void enter(const std::string& name) {
        // Built from the scratch root and not from the current directory, so a second call makes a
        // sibling instead of nesting deeper.
        fs::path dir = dir_ / name;
        fs::create_directories(dir);
        fs::current_path(dir);
        // Asked back from the system, which gives the resolved path if a part of the temporary
        // directory is a link. The expected notices and source lines are built from this spelling.
        cwd_ = fs::current_path().string();
        // Drops what an earlier step printed, so each directory is judged by its own notices.
        out_.str("");
    }

    // Names of the regular files in the current directory, sorted.
    static std::set<std::string> regularFiles() {
        std::set<std::string> names;
        // Directories are skipped. The tests that block a name with a directory rely on this, as
        // the obstacle then does not count as a written file.
        for (const auto& e : fs::directory_iterator("."))
            if (e.is_regular_file()) names.insert(e.path().filename().string());
        return names;
    }

    // The first count notices in the order they are printed, with count at most 3. Three means the
    // default was written; two means the run ended while writing it.
    std::string notices(int count) const {
        const std::string p = cwd_ + "/conf.sh";
        const std::string lines[] = {"expected file " + p + " not found!\n", "creating default " + p + "\n",
                                     "MANUALLY ADJUST the pathes in " + p + "\n"};
        std::string text;
        for (int i = 0; i < count; ++i) text += lines[i];
        return text;
    }

    std::string cwd_;
    mode_t oldMask_ = 0;
    std::ostringstream out_;
    // Kept from SetUp for TearDown; out_ lends its buffer to std::cout in between.
    std::streambuf* oldOut_ = nullptr;
};

TEST_F(Writers, MissingConfGetsNoticesADefaultCopyAndStops) {
    struct Row {
        // The mode of a new file follows from the umask: 0666 without the bits of 022 is 0644, and
        // the script gets the owner's execute bit on top, 0744. Under 027 the same steps give 0640
        // and 0740.
        mode_t mask;
        unsigned confMode, scriptMode;
    };
    for (const Row& row : {Row{022, 0644, 0744}, Row{027, 0640, 0740}}) {
        SCOPED_TRACE("umask " + std::to_string(row.mask));
        // to_string prints the octal masks in decimal, so the two directories are named mask18 and
        // mask23.
        enter("mask" + std::to_string(row.mask));
        ::umask(row.mask);
        // The run ends even though the default copy was written, since its paths still have to be
        // adjusted by hand.
        EXPECT_EQ(fatalMessage([] { mkCallAprove("60"); }), "STOPPED!");
        EXPECT_EQ(out_.str(), notices(3));
        EXPECT_EQ(get("conf.sh"), confinput);
        EXPECT_EQ(modeOf("conf.sh"), row.confMode);
        // No script may exist yet: the check comes before the script is written.
        EXPECT_EQ(regularFiles(), (std::set<std::string>{"conf.sh"}));

        // The copy now passes the check: no notice, the script is written.
        out_.str("");
        // The second call differs from the first just in that conf.sh now exists.
        mkCallAprove("60");
        EXPECT_EQ(out_.str(), "");
        EXPECT_EQ(get("conf.sh"), confinput);
        EXPECT_EQ(modeOf("call_aprove.sh"), row.scriptMode);
    }
}

TEST_F(Writers, TheDefaultConfExportsWhatTheCallScriptsNeed) {
    // Writes the default into the current directory, where the probe below sources it.
    createConf();
    // Sourced by bash as the call scripts do, with a known search path in force.
    put("probe.sh",
        "PATH=/opt/solvers/bin:/usr/bin:/bin\nsource ./conf.sh\n"
        "for v in JAVAPATH MINISATPATH YICESPATH YICES2PATH Z3PATH APROVEJARPATH BRISELPATH TTT2PATH \\\n"
        "         MEMLIMIT VMEMLIMIT JAVAMEM; do\n"
        "    [[ $(declare -p $v) == 'declare -x'* ]] && printf '%s=%s\\n' $v \"${!v}\"\n"
        "done\n");
    // bash is named explicitly because popen uses sh, which need not know the [[ ]] test and the
    // ${!v} expansion in the probe. A variable that is set but not exported prints no line, so it
    // shows up as a gap in the output.
    FILE* bash = ::popen("/bin/bash ./probe.sh", "r");
    ASSERT_NE(bash, nullptr);
    std::string out;
    char buf[4096];
    // Reads until the end of the output before pclose, so the child can write everything and
    // finish.
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, bash)) > 0;) out.append(buf, n);
    EXPECT_EQ(::pclose(bash), 0);
    // The default takes several solver directories from the search path in force when it is
    // sourced, so these variables must hold exactly the PATH the probe set.
    const std::string path = "/opt/solvers/bin:/usr/bin:/bin";
    EXPECT_EQ(out, "JAVAPATH=/usr/bin\nMINISATPATH=" + path + "\nYICESPATH=" + path + "\nYICES2PATH=" + path +
                       "\nZ3PATH=" + path + "\nAPROVEJARPATH=/local/aprove/\nBRISELPATH=" + path +
                       "\nTTT2PATH=" + path + "\nMEMLIMIT=6000000\nVMEMLIMIT=15000000\nJAVAMEM=6000m\n");
}

TEST_F(Writers, ExistingConfIsNeitherReadNorChanged) {
    // An empty file is enough to pass the check, which shows that the content is not examined.
    // With mode 0400, a rewrite or a change of permissions would show in the comparisons below.
    put("conf.sh", "");
    ::chmod("conf.sh", 0400);
    mkCallCombined3t("100");
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(get("conf.sh"), "");
    EXPECT_EQ(modeOf("conf.sh"), 0400u);

    // A link to a file counts as the file.
    enter("linked");
    put("real.sh", "x\n");
    // The target is relative and so is looked up beside the link. The writer must accept the link
    // and leave both it and the file behind it as they are.
    fs::create_symlink("real.sh", "conf.sh");
    mkCallBrisel(std::nullopt);
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(get("real.sh"), "x\n");
    // Replacing conf.sh by a fresh default would have turned the link into an ordinary file.
    EXPECT_TRUE(fs::is_symlink("conf.sh"));
}

TEST_F(Writers, DirectoryNamedConfShEndsWithTheFailedWrite) {
    // A directory does not count as the expected file, so the writer goes on to create the default
    // and fails there because the name is taken.
    fs::create_directory("conf.sh");
    const std::string message = fatalMessage([] { mkCallBrisel(std::nullopt); });
    EXPECT_NE(message, "STOPPED!");
    EXPECT_NE(message.find("conf.sh"), std::string::npos) << message;
    // The notices about the missing file and the creation are out before the write fails; the one
    // that asks for adjusting the paths comes after it and must be absent.
    EXPECT_EQ(out_.str(), notices(2));
    EXPECT_EQ(regularFiles(), std::set<std::string>{});
}

// A writer and the files it makes. The order in files is part of what is tested: the tests below
// block one position after another and work out from it what must already exist.
struct WriterRow {
    const char* name;
    void (*writer)(const Timeout&);
    std::vector<std::string> files;  // in the order they are written
};

// The position of the first script matters as much as the names. mkCallTTT2 writes its script
// before comp.conf, while mkCallCombinedt and mkCallCombined3t begin with strategy files, and that
// decides which failure is met first.
const WriterRow kWriters[] = {
    {"mkCallAprove", mkCallAprove, {"call_aprove.sh"}},
    {"mkCallTTT2", mkCallTTT2, {"call_ttt2.sh", "comp.conf"}},
    {"mkCallBrisel", mkCallBrisel, {"call_brisel.sh", "param"}},
    {"mkCallCombined", mkCallCombined, {"call_brisel.sh", "call_aprove.sh", "param"}},
    {"mkCallCombined3", mkCallCombined3, {"call_brisel.sh", "call_aproveA.sh", "call_aprove.sh", "param"}},
    {"mkCallCombinedt", mkCallCombinedt, {"comp.conf", "call_brisel.sh", "call_ttt2.sh", "param"}},
    {"mkCallCombined3t",
     mkCallCombined3t,
     {"comp1.conf", "comp.conf", "call_brisel.sh", "call_ttt2A.sh", "call_ttt2.sh", "param"}},
};

std::set<std::string> firstOf(const std::vector<std::string>& files, std::size_t n, bool withConf) {
    std::set<std::string> s(files.begin(), files.begin() + static_cast<std::ptrdiff_t>(n));
    if (withConf) s.insert("conf.sh");
    return s;
}

TEST_F(Writers, WriteTheirFilesInOrder) {
    for (const WriterRow& row : kWriters) {
        SCOPED_TRACE(row.name);
        enter(std::string(row.name) + "-all");
        // An empty conf.sh passes the check, so the run gets as far as the files themselves.
        put("conf.sh", "");
        row.writer("60");
        EXPECT_EQ(regularFiles(), firstOf(row.files, row.files.size(), true));
        for (const std::string& f : row.files) {
            SCOPED_TRACE(f);
            // These modes follow from the umask 022 set in SetUp: scripts gain the owner's execute
            // bit, the other files stay at 0644.
            EXPECT_EQ(modeOf(f), f.ends_with(".sh") ? 0744u : 0644u);
        }
        // A directory in the place of the i-th file stops the writer there: the files
        // before it exist, none after it.
        for (std::size_t i = 0; i < row.files.size(); ++i) {
            SCOPED_TRACE("blocked " + row.files[i]);
            // A new directory for every position, so that files from the previous attempt cannot
            // pass for files written in this one.
            enter(std::string(row.name) + "-" + std::to_string(i));
            put("conf.sh", "");
            fs::create_directory(row.files[i]);
            // The message must name the blocked file. A run that did not fail yields the text of
            // kNoFatal, which contains none of these names, so it is caught here too.
            EXPECT_NE(fatalMessage([&] { row.writer("60"); }).find(row.files[i]), std::string::npos);
            // With the file at index i blocked, exactly the i files before it exist beside
            // conf.sh; for i = 0 it is conf.sh alone.
            EXPECT_EQ(regularFiles(), firstOf(row.files, i, true));
        }
    }
}

TEST_F(Writers, MissingConfStopsAtTheFirstScript) {
    for (const WriterRow& row : kWriters) {
        SCOPED_TRACE(row.name);
        enter(std::string(row.name) + "-noconf");
        EXPECT_EQ(fatalMessage([&] { row.writer("60"); }), "STOPPED!");
        EXPECT_EQ(out_.str(), notices(3));
        // The index of the first script is also the number of files written before it. It is 0 for
        // mkCallAprove, 1 for mkCallCombinedt and 2 for mkCallCombined3t.
        const std::size_t firstScript =
            std::find_if(row.files.begin(), row.files.end(), [](const std::string& f) { return f.ends_with(".sh"); }) -
            row.files.begin();
        // Strategy files that precede the first script stay behind, since the check for conf.sh
        // belongs to writing a script. The default conf.sh is there as well.
        EXPECT_EQ(regularFiles(), firstOf(row.files, firstScript, true));
    }
}

TEST_F(Writers, ALimitThatIsNoNumberLeavesNoFileOfItsOwn) {
    const std::string invalid = "invalid time limit \"abc\": not a whole number of seconds";
    for (const WriterRow& row : kWriters) {
        SCOPED_TRACE(row.name);
        enter(std::string(row.name) + "-conf");
        put("conf.sh", "");
        // With conf.sh in place every writer gets as far as reading the limit, and that must fail
        // before the first file is made.
        EXPECT_EQ(fatalMessage([&] { row.writer("abc"); }), invalid);
        EXPECT_EQ(regularFiles(), (std::set<std::string>{"conf.sh"}));

        // Without conf.sh, a writer that starts with a script stops at the check first; one
        // that starts with a strategy file needs the number before any check.
        enter(std::string(row.name) + "-noconf");
        // True for mkCallCombinedt and mkCallCombined3t, whose first file already contains a
        // number derived from the limit.
        const bool strategyFirst = row.files[0].ends_with(".conf");
        EXPECT_EQ(fatalMessage([&] { row.writer("abc"); }), strategyFirst ? invalid : "STOPPED!");
        EXPECT_EQ(out_.str(), strategyFirst ? "" : notices(3));
        // Where the number is needed first, not even the default conf.sh appears; in the other
        // case it is the one file left.
        EXPECT_EQ(regularFiles(), strategyFirst ? std::set<std::string>{} : std::set<std::string>{"conf.sh"});
    }
}

TEST_F(Writers, TextsFollowTheLimitShares) {
    put("conf.sh", "");
    // Uses the directory as the system spells it, because the scripts name conf.sh by its full
    // path.
    const std::string source = "source '" + cwd_ + "/conf.sh'\n";
    mkCallCombined3t("100");
    // This line of the strategy file holds the limit minus one: a quarter of 100 is 25, so 24
    // here, and half is 50, so 49 in comp.conf below.
    EXPECT_EQ(lineOf(get("comp1.conf"), 400), " else (TRSCERT[24])))");
    EXPECT_EQ(lineOf(get("comp.conf"), 400), " else (TRSCERT[49])))");
    EXPECT_EQ(get("call_ttt2A.sh"), "#!/bin/bash\n" + source +
                                        "export PATH=$YICESPATH:$MINISATPATH:$YICES2PATH:$PATH\n"
                                        "ulimit -m $MEMLIMIT\n"
                                        "ulimit -v $VMEMLIMIT\n"
                                        "timeout --kill-after=35 25 $TTT2PATH/ttt2 -c comp1.conf  -s COMP $1\n");
    EXPECT_EQ(lineOf(get("call_ttt2.sh"), 6), "timeout --kill-after=60 50 $TTT2PATH/ttt2 -c comp.conf  -s COMP $1");
    EXPECT_EQ(lineOf(get("call_brisel.sh"), 6), "timeout --kill-after=35 25 $BRISELPATH/brisel2 $1");
    EXPECT_EQ(get("param"), zarvo::testing::golden("param"));

    // Runs in the same directory, so call_brisel.sh from the writer before is replaced: it now
    // starts brisel with half the time, no longer brisel2 with a quarter.
    mkCallCombined("100");
    EXPECT_EQ(lineOf(get("call_brisel.sh"), 6), "timeout --kill-after=60 50 $BRISELPATH/brisel $1");
    EXPECT_EQ(
        get("call_aprove.sh"),
        "#!/bin/bash\n" + source +
            "ulimit -m $MEMLIMIT\n"
            "ulimit -v $VMEMLIMIT\n"
            "export PATH=$JAVAPATH:$YICES2PATH:$MINISATPATH:$YICESPATH:$Z3PATH:$PATH\n"
            "timeout --kill-after=60 50 $JAVAPATH/java -Xmx$JAVAMEM -jar $APROVEJARPATH/aprove.jar -p plain -m wst $1 50\n");

    // This writer gives the whole limit to one prover: 99 in the strategy file, 100 with delay 115
    // in the script.
    mkCallTTT2("100");
    EXPECT_EQ(lineOf(get("comp.conf"), 400), " else (TRSCERT[99])))");
    EXPECT_EQ(lineOf(get("call_ttt2.sh"), 6), "timeout --kill-after=115 100 $TTT2PATH/ttt2 -c comp.conf  -s COMP $1");

    // A share below one second is one, and the strategy file's T is that same number.
    mkCallCombined3t("3");
    EXPECT_EQ(lineOf(get("comp1.conf"), 400), " else (TRSCERT[0])))");
    EXPECT_EQ(lineOf(get("comp.conf"), 400), " else (TRSCERT[0])))");
    EXPECT_EQ(lineOf(get("call_ttt2A.sh"), 6), "timeout --kill-after=11 1 $TTT2PATH/ttt2 -c comp1.conf  -s COMP $1");
    // Zero is raised to 1 even undivided. The delay is then 1 + 15 = 16, not the 11 of a divided
    // limit.
    mkCallTTT2("0");
    EXPECT_EQ(lineOf(get("comp.conf"), 400), " else (TRSCERT[0])))");
    EXPECT_EQ(lineOf(get("call_ttt2.sh"), 6), "timeout --kill-after=16 1 $TTT2PATH/ttt2 -c comp.conf  -s COMP $1");

    // Without a limit every strategy file is written for 300 seconds, not halved.
    for (void (*writer)(const Timeout&) : {mkCallTTT2, mkCallCombinedt, mkCallCombined3t}) {
        writer(std::nullopt);
        // 300 - 1 = 299 for each of the three writers, though two of them divide a limit that is
        // given.
        EXPECT_EQ(lineOf(get("comp.conf"), 400), " else (TRSCERT[299])))");
        // The size pins the rest of the text, of which the other checks read a single line.
        EXPECT_EQ(get("comp.conf").size(), 14160u);
    }
    // Holds because mkCallCombined3t is the last writer in the loop and wrote both files, each for
    // the same 300 seconds. The script read next is from that call too.
    EXPECT_EQ(get("comp1.conf"), get("comp.conf"));
    EXPECT_EQ(lineOf(get("call_ttt2.sh"), 6), "$TTT2PATH/ttt2 -c comp.conf  -s COMP $1");
}

TEST_F(Writers, ExecuteBitIsAddedForTheOwnerOnly) {
    // An existing conf.sh keeps the writers from stopping, so the run reaches the files that are
    // already there.
    put("conf.sh", "");
    // An earlier script or parameter file is replaced by a new file, never written through,
    // so it gets the bits of a new file whatever it had.
    put("call_aprove.sh", "old text that is longer than nothing\n");
    ::chmod("call_aprove.sh", 0606);
    // The old modes are chosen to differ from the expected ones: 0606 lets others write, 0751 has
    // execute bits for group and others, and 0600 denies the group.
    put("call_brisel.sh", "");
    ::chmod("call_brisel.sh", 0751);
    put("param", "");
    ::chmod("param", 0600);
    ::umask(027);
    mkCallCombined("60");
    // Under umask 027 a new file gets 0640 and the script the owner's execute bit, 0740. Keeping
    // the old bits of 0606 and adding that one would have given 0706.
    EXPECT_EQ(modeOf("call_aprove.sh"), 0740u);
    EXPECT_EQ(modeOf("call_brisel.sh"), 0740u);
    EXPECT_EQ(modeOf("param"), 0640u);
    // The earlier text must be gone from the start of the file, not merely followed by the new
    // one.
    EXPECT_EQ(lineOf(get("call_aprove.sh"), 1), "#!/bin/bash");

    ::umask(027);
    mkCallTTT2("60");
    // The same rule for files that did not exist before: the script gets 0740 and the strategy
    // file stays at 0640.
    EXPECT_EQ(modeOf("call_ttt2.sh"), 0740u);
    EXPECT_EQ(modeOf("comp.conf"), 0640u);
}

TEST_F(Writers, BashSourcesConfFromAPathWithBlanksAndQuotes) {
    // The name combines a single quote, double quotes, a dollar sign and blanks. Each of these
    // would change the path if the source line were not quoted correctly.
    enter("it's a \"$HOME\" dir");
    // Sourcing ends the script before any prover would start.
    put("conf.sh", "printf 'sourced %s\\n' \"${BASH_SOURCE[0]}\"\nexit 0\n");
    // Takes one script of each line order, the second without a limit, since both heads contain
    // the source line.
    mkCallAprove("60");
    mkCallTTT2(std::nullopt);
    for (const char* script : {"call_aprove.sh", "call_ttt2.sh"}) {
        SCOPED_TRACE(script);
        // The redirection also catches the error messages of bash, so a path it could not source
        // would appear in sourced.txt.
        const std::string command = std::string("bash ./") + script + " problem.srs > sourced.txt 2>&1";
        // exit in a sourced file ends the sourcing script, so status 0 comes from conf.sh and no
        // prover has to be installed. On failure the captured output is shown.
        ASSERT_EQ(std::system(command.c_str()), 0) << get("sourced.txt");
        // BASH_SOURCE[0] is the path as bash received it, so equality shows that quoting and
        // unquoting left it unchanged.
        EXPECT_EQ(get("sourced.txt"), "sourced " + cwd_ + "/conf.sh\n");
        // Run directly too: the execute bit and the "#!/bin/bash" line carry it.
        const std::string direct = std::string("./") + script + " problem.srs > sourced.txt 2>&1";
        ASSERT_EQ(std::system(direct.c_str()), 0) << get("sourced.txt");
        EXPECT_EQ(get("sourced.txt"), "sourced " + cwd_ + "/conf.sh\n");
    }
}

}  // namespace
