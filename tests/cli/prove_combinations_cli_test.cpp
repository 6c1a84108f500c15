// Prove mode's combinations run by the stand-ins: the stage that ends the request, the
// problem each stage receives, the summed time and the run log.
#include <gtest/gtest.h>

#include "stand_ins.h"

namespace {

using namespace zarvo::testing;

// The split encoding of kIn.
const std::string kInSplit =
    "(RULES \nBegin b -> Wait Right1,\nRight1 a End -> Left b a End,\nRight1 a -> Aa Right1,\n"
    "Right1 b -> Ab Right1,\nRight1 c -> Ac Right1,\nAa Left -> Left a,\nAb Left -> Left b,\n"
    "Ac Left -> Left c,\nWait Left -> Begin,\na b -> b a,\nc -> ,\n)";
// What the cycle prover leaves, and its split encoding.
const std::string kRemaining = "(RULES \nb a -> a b\n)\n";
// Rotation becomes plain rewriting between the markers Begin and End. To apply "b a -> a b" across
// the ends of "a b": Begin a b End -> Wait Right1 b End -> Wait Left a b End -> Begin a b End. The
// Ab and Aa rules carry Right1 over the letters between, and the original rule comes last. Letters
// appear in the order the rules first use them, so b comes before a here, unlike in kInSplit.
const std::string kRemainingSplit =
    "(RULES \nBegin a -> Wait Right1,\nRight1 b End -> Left a b End,\nRight1 b -> Ab Right1,\n"
    "Right1 a -> Aa Right1,\nAb Left -> Left b,\nAa Left -> Left a,\nWait Left -> Begin,\nb a -> a b,\n)";

// The cycle prover reads its problem from standard input and from a file of its own,
// "tmp_srsfile1.srs". The other two scripts take "tmp_srsfile.srs" as an argument.
const std::string kBrisel1 = "./call_brisel.sh < tmp_srsfile1.srs > tmp_tempfile";
const std::string kAproveA = "./call_aproveA.sh tmp_srsfile.srs > tmp_tempfile";
const std::string kTTT2A = "./call_ttt2A.sh tmp_srsfile.srs > tmp_tempfile";

// One combination request and what it must give.
struct Case {
    // Used only in the failure trace, together with the tool, so two cases may share a name.
    const char* name;
    const char* tool;
    // What each prover is told to do. A value with several words gives one per call of that
    // prover, and a number after a colon is the exit status of that call.
    Actions actions;
    std::string command;  // of the stage that ends the request
    std::string answer;
    std::vector<std::string> calls;  // as recorded, limit 60
    std::vector<std::string> problems;  // what each call received
};

// Runs one case with a limit of 60 and checks three things: the report, which names only the stage
// that ended the request, the calls in order, and the problem each call was given.
void checkCase(const Case& c) {
    SCOPED_TRACE(std::string(c.tool) + ": " + c.name);
    // "comp1.conf" is never removed; every other file of the request is.
    std::vector<std::string> left = kLeftAfterANormalEnd;
    // The tools whose first stage is TTT2 leave "comp1.conf" behind. It goes to the front because
    // the listing is sorted and "comp1.conf" comes before "conf.sh".
    if (std::string(c.tool) == "comb3t" || std::string(c.tool) == "combT2") left.insert(left.begin(), "comp1.conf");
    auto bench = check(
        {{"prove", c.tool, "tabbed", "none", "in.srs", "-t60"}, c.actions, tabbed(c.command, c.answer), "", 0, left});
    // A stage that should not have run shows up here as an extra entry, even when the final answer
    // is right.
    EXPECT_EQ(bench->calls(), c.calls);
    // Bounding the loop by the recorded calls too keeps a case with too few calls from asking for
    // a problem that was never recorded. The comparison above has already reported the shortage.
    for (std::size_t i = 0; i < c.problems.size() && i < bench->calls().size(); ++i) {
        SCOPED_TRACE("call " + std::to_string(i + 1));
        // Calls are numbered from 1, the vector from 0.
        EXPECT_EQ(bench->problem(static_cast<int>(i) + 1), c.problems[i]);
    }
}

TEST(ProveCombinationsCli, TwoStages) {
    // The number counts calls across all provers of a request, so the prover after this one is
    // recorded as call 2. The blank at the end belongs to the recorded line.
    const std::string brisel = "1 brisel ";
    // With a limit of 60, AProVE as the last of two stages receives 30. The cases marked ":124"
    // show that the cycle prover's exit status does not matter: its output and the file it leaves
    // decide whether the request ends or goes on.
    const Case cases[] = {
        {"proved by the cycle prover", "combA1", {.brisel = "proved"}, kBrisel1, "YES", {brisel}, {kInSRS}},
        {"proved whatever the status", "combined", {.brisel = "proved:124"}, kBrisel1, "YES", {brisel}, {kInSRS}},
        {"proved by the cycle prover", "combT1", {.brisel = "proved"}, kBrisel1, "YES", {brisel}, {kInSRS}},
        // What remains goes to the last stage split-encoded.
        {"a remaining problem",
         "combA1",
         {.java = "YES", .brisel = "remain", .remaining = kRemaining},
         kAprove,
         "YES",
         {brisel, "2 " + kJavaArgs + " 30"},
         {kInSRS, kRemainingSplit}},
        {"a remaining problem",
         "combinedt",
         {.ttt2 = "NO", .brisel = "remain:124", .remaining = kRemaining},
         kTTT2,
         "NO",
         {brisel, "2 ttt2 -c comp.conf -s COMP tmp_srsfile.srs"},
         {kInSRS, kRemainingSplit}},
        // No "srs": the last stage works on the cycle prover's own problem.
        {"no srs",
         "combA1",
         {.java = "MAYBE", .brisel = "nosrs"},
         kAprove,
         "MAYBE",
         {brisel, "2 " + kJavaArgs + " 30"},
         {kInSRS, kInSplit}},
        {"no srs",
         "combT1",
         {.ttt2 = "YES", .brisel = "nosrs:124"},
         kTTT2,
         "YES",
         {brisel, "2 ttt2 -c comp.conf -s COMP tmp_srsfile.srs"},
         {kInSRS, kInSplit}},
    };
    for (const Case& c : cases) checkCase(c);
}

TEST(ProveCombinationsCli, ThreeStages) {
    // Of the limit of 60 the nontermination check receives a quarter, 15, and the last stage half,
    // 30. The same prover runs twice with different limits, so the two records must differ.
    const std::string java1 = "1 " + kJavaArgs + " 15";
    const std::string java3 = "3 " + kJavaArgs + " 30";
    // TTT2 reads "comp1.conf" in the first stage and "comp.conf" in the last, so the two calls
    // work with different settings files.
    const std::string ttt2A = "1 ttt2 -c comp1.conf -s COMP tmp_srsfile.srs";
    const std::string ttt2 = "3 ttt2 -c comp.conf -s COMP tmp_srsfile.srs";
    const std::string brisel2 = "2 brisel2 ";
    const std::string rem = kRemaining;
    // "MAYBE YES" makes AProVE answer MAYBE as call 1 and YES as call 3. MAYBE hands on, the cycle
    // prover leaves kRemaining, and the YES for kRemainingSplit becomes the answer. A YES from
    // call 1 is not taken as the result, which is why "YES first, proved" ends with the cycle
    // prover's command.
    const Case cases[] = {
        // The nontermination check ends the request only with "NO" or a crash.
        {"NO first", "comb3", {.java = "NO"}, kAproveA, "NO", {java1}, {kInSRS}},
        {"NO with a carriage return", "combA2", {.java = "cr"}, kAproveA, "NO", {java1}, {kInSRS}},
        {"crashed first", "comb3", {.java = "crash"}, kAproveA, "CRASHED", {java1}, {kInSRS}},
        {"NO first", "comb3t", {.ttt2 = "NO"}, kTTT2A, "NO", {ttt2A}, {kInSRS}},
        {"crashed first", "combT2", {.ttt2 = "crash:124"}, kTTT2A, "CRASHED", {ttt2A}, {kInSRS}},
        // Every other answer goes on, with the same problem for the cycle prover.
        {"YES first, proved",
         "comb3",
         {.java = "YES", .brisel2 = "proved"},
         kBrisel,
         "YES",
         {java1, brisel2},
         {kInSRS, kInSRS}},
        {"TIMEOUT first, proved",
         "comb3t",
         {.ttt2 = "silent:124", .brisel2 = "proved"},
         kBrisel,
         "YES",
         {ttt2A, brisel2},
         {kInSRS, kInSRS}},
        {"MAYBE first, remaining",
         "comb3",
         {.java = "MAYBE YES", .brisel2 = "remain", .remaining = rem},
         kAprove,
         "YES",
         {java1, brisel2, java3},
         {kInSRS, kInSRS, kRemainingSplit}},
        {"empty first, remaining",
         "comb3t",
         {.ttt2 = "blank MAYBE", .brisel2 = "remain:124", .remaining = rem},
         kTTT2,
         "MAYBE",
         {ttt2A, brisel2, ttt2},
         {kInSRS, kInSRS, kRemainingSplit}},
        {"YES first, no srs",
         "comb3",
         {.java = "YES NO", .brisel2 = "nosrs"},
         kAprove,
         "NO",
         {java1, brisel2, java3},
         {kInSRS, kInSRS, kInSplit}},
        {"YES first, no srs",
         "comb3t",
         {.ttt2 = "YES YES", .brisel2 = "nosrs:124"},
         kTTT2,
         "YES",
         {ttt2A, brisel2, ttt2},
         {kInSRS, kInSRS, kInSplit}},
    };
    for (const Case& c : cases) checkCase(c);
}

TEST(ProveCombinationsCli, EveryAnswerOfTheLastStage) {
    struct Tool {
        const char* word;
        const char* stage1;  // what lets the first stage hand on
        bool ttt2;
        std::string command;
    };
    // The blank after "MAYBE" separates the word for the first call from the action appended for
    // the last one. The two-stage tools need no such word, since their first stage is the cycle
    // prover.
    const Tool tools[] = {
        {"combA1", "", false, kAprove},
        {"combT1", "", true, kTTT2},
        {"comb3", "MAYBE ", false, kAprove},
        {"comb3t", "MAYBE ", true, kTTT2},
    };
    struct Answer {
        const char* action;
        const char* answer;
    };
    // A prover without output is judged by its status: 124 means TIMEOUT, while 1 gives MAYBE. A
    // blank first line gives an empty answer, and a carriage return after "NO" is dropped.
    const Answer answers[] = {
        {"NO", "NO"},          {"cr", "NO"},         {"blank", ""}, {"silent:124", "TIMEOUT"},
        {"silent:1", "MAYBE"}, {"crash", "CRASHED"},
    };
    for (const Tool& tool : tools) {
        for (const Answer& a : answers) {
            SCOPED_TRACE(std::string(tool.word) + " " + a.action);
            const std::string last = std::string(tool.stage1) + a.action;
            // Both cycle provers are told to leave no result, whichever the tool starts, so every
            // request reaches its last stage. For "comb3" and "silent:124" the AProVE actions
            // become "MAYBE silent:124".
            Actions actions = {.brisel = "nosrs", .brisel2 = "nosrs"};
            (tool.ttt2 ? actions.ttt2 : actions.java) = last;
            // Having TTT2 as last stage is not enough for "comp1.conf" to remain: "combT1" also
            // ends with TTT2 but never starts it first.
            const bool comp1 = std::string(tool.word) == "comb3t";
            // No time limit is passed, so TIMEOUT here comes from the status 124 alone.
            check({{"prove", tool.word, "tabbed", "none", "in.srs"},
                   actions,
                   tabbed(tool.command, a.answer),
                   "",
                   0,
                   comp1 ? std::vector<std::string>{"comp1.conf", "conf.sh", "in.srs"} : kLeftAfterANormalEnd});
        }
    }
}

TEST(ProveCombinationsCli, SimpleAndLongReports) {
    const std::vector<std::string> withComp1 = {"comp1.conf", "conf.sh", "in.srs"};
    // The long report repeats each prover's output under its own banner, and the call number in
    // that text shows the order. In "comb3" AProVE appears twice, as call 1 and as call 3, around
    // the cycle prover's part.
    const Request requests[] = {
        {{"prove", "comb3", "simple", "none", "in.srs"}, {.java = "NO"}, "No\n"},
        // Each stage's output between the banners, the last one's at the end.
        {{"prove", "comb3", "long", "none", "in.srs"},
         {.java = "YES MAYBE", .brisel2 = "remain", .remaining = kRemaining},
         longOutput(banner("AProVE starts") + "YES\njava stand-in, call 1\n" + banner("brisel 2015 starts") +
                        "brisel2: a problem remains\n" + banner("AProVE starts") + "MAYBE\njava stand-in, call 3\n",
                    "MAYBE")},
        {{"prove", "combT1", "long", "none", "in.srs"},
         {.ttt2 = "YES", .brisel = "nosrs"},
         longOutput(banner("brisel 2015 starts") + "brisel: no result\n" + banner("TTT2 015 starts") +
                        "YES\nttt2 stand-in, call 2\n",
                    "YES")},
        // Proved or stopped at the first stage: one banner.
        {{"prove", "combA1", "long", "none", "in.srs"},
         {.brisel = "proved"},
         longOutput(banner("brisel 2015 starts") + "brisel: termination has been proved\n", "YES")},
        {{"prove", "comb3t", "long", "none", "in.srs"},
         {.ttt2 = "NO"},
         longOutput(banner("TTT2 starts") + "NO\nttt2 stand-in, call 1\n", "NO"),
         "",
         0,
         withComp1},
    };
    for (const Request& request : requests) {
        // Elements 1 and 2 are the tool and the report word, as element 0 is "prove" in every
        // request.
        SCOPED_TRACE(request.args[1] + " " + request.args[2]);
        check(request);
    }
}

}  // namespace
