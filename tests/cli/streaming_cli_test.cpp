// The last encoding streams into the output and the statistic counter: what encode prints
// and writes, what statistic counts and what prove mode's identity tool writes beside the
// input must be exactly the text and figures of the system the chain builds.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "../common/scratch.h"
#include "zarvo/encoder.h"
#include "zarvo/encoding.h"

namespace {

using zarvo::encoding::Encoding;
using zarvo::testing::ScratchDir;

// One encoding chain in both spellings: words goes to the tool's command line, encs to the library
// that computes the expected result. The two lists must name the same steps in the same order, or
// a run is compared with the wrong system.
struct Chain {
    std::vector<std::string> words;
    std::vector<Encoding> encs;
};

// Single encodings come first, then chains where a built system feeds the last step: a repeated
// encoding, none between two others, and two different ones.
const Chain kChains[] = {
    {{"none"}, {Encoding::NONE}},
    {{"split"}, {Encoding::SPLIT}},
    {{"split2"}, {Encoding::SPLIT2}},
    {{"shift"}, {Encoding::SHIFT}},
    {{"rotate"}, {Encoding::ROTATE}},
    {{"srscyc"}, {Encoding::SRSCYC}},
    {{"split", "split"}, {Encoding::SPLIT, Encoding::SPLIT}},
    {{"srscyc", "none", "split2"}, {Encoding::SRSCYC, Encoding::NONE, Encoding::SPLIT2}},
    {{"shift", "rotate"}, {Encoding::SHIFT, Encoding::ROTATE}},
};

// Rebuilds the tab-separated line of statistic from the library's own counts of the built system,
// with truth values spelled True and False.
std::string statisticLine(const std::string& label, const zarvo::types::StringRewriteSystem& srs) {
    auto truth = [](bool b) { return std::string(b ? "True" : "False"); };
    return "File: \t" + label + "\tAlphabet:\t" + std::to_string(zarvo::types::alphabet_size(srs)) + "\tRules:\t" +
           std::to_string(zarvo::types::no_rules(srs)) + "\tSymbols:\t" + std::to_string(zarvo::types::no_symbs(srs)) +
           "\tEmptyRHS:\t" + truth(zarvo::types::hasEmptyRHS(srs)) + "\tEmptyLHS:\t" +
           truth(zarvo::types::hasEmptyLHS(srs)) + "\n";
}

// Joins the words before a chain, the chain and the words after it. With head encode srs, the
// words split split and tail gen.srs the arguments are encode srs split split gen.srs.
std::vector<std::string> with(std::vector<std::string> head, const std::vector<std::string>& words,
                              const std::vector<std::string>& tail) {
    head.insert(head.end(), words.begin(), words.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

void expectStreamedAsBuilt(const ScratchDir& dir, const std::string& input) {
    for (const Chain& chain : kChains) {
        SCOPED_TRACE(chain.words.front() + " ... (" + std::to_string(chain.words.size()) + " words)");
        // The library reads in the test's own process, which stays outside the scratch directory,
        // so it needs the full path; the tool runs inside that directory and gets the bare name.
        const auto built = zarvo::encoding::applyEncodings(chain.encs, zarvo::encoder::readFileOrXML(dir.file(input)));
        auto r = dir.run(with({"encode", "srs"}, chain.words, {input}));
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        // Printing adds one line feed that the written files compared below do not have. Comparing
        // inside EXPECT_TRUE keeps a failure from dumping two whole systems.
        EXPECT_TRUE(r.out == zarvo::types::showSRS(built) + "\n");
        r = dir.run(with({"encode", "trs"}, chain.words, {input, "-oout.trs"}));
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(dir.read("out.trs") == zarvo::types::showSRSAsTRS(built, "X"));
        r = dir.run(with({"statistic"}, chain.words, {input}));
        EXPECT_EQ(r.status, 0);
        const std::string label =
            zarvo::encoder::splitExtension(input).first + zarvo::encoding::encodingInfix(chain.encs);
        EXPECT_EQ(r.out, statisticLine(label, built));
        r = dir.run(with({"prove", "identity", "simple"}, chain.words, {input}));
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "OK\n");
        const std::string beside = zarvo::encoder::derivedFileName(input, chain.encs, zarvo::encoder::Format::SRS);
        // A derived name equal to the input's leaves no separate file to compare, and the input
        // may be laid out differently from showSRS, as the generated plain rules are.
        if (beside != input) {
            EXPECT_TRUE(dir.read(beside) == zarvo::types::showSRS(built));
        }
    }
}

TEST(StreamingCli, EveryExampleAsTheBuiltSystem) {
    const std::string examples = zarvo::testing::sourceDir() + "/examples";
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(examples)) {
        SCOPED_TRACE(entry.path().string());
        // Each example is copied into a fresh directory, so the files written beside the input do
        // not land in the source tree or mix with those of another example.
        ScratchDir dir;
        const std::string name = entry.path().filename().string();
        std::filesystem::copy_file(entry.path(), dir.file(name));
        expectStreamedAsBuilt(dir, name);
        ++seen;
    }
    // An empty examples directory would otherwise pass without comparing anything.
    EXPECT_GT(seen, 0);
}

TEST(StreamingCli, GeneratedProblemsAsTheBuiltSystem) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        // Draws from 0 to n - 1, so n must be at least 1. The loops below call it in their
        // initialisers, which draws each count once: 1 to 6 rules, 1 to 4 symbols on the left, 1
        // to 3 on the right, over x0 to x3.
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        std::string text;
        for (int rule = 0, rules = 1 + pick(6); rule < rules; ++rule) {
            for (int i = 0, n = 1 + pick(4); i < n; ++i) text += "x" + std::to_string(pick(4)) + " ";
            text += "->";
            // An empty right side would join the next line to it in the plain reader.
            for (int i = 0, n = 1 + pick(3); i < n; ++i) text += " x" + std::to_string(pick(4));
            text += "\n";
        }
        // The distribution's results may differ between standard libraries even for a fixed seed,
        // so a failure shows the text itself and not just the seed.
        SCOPED_TRACE(text);
        ScratchDir dir;
        dir.write("gen.srs", text);
        expectStreamedAsBuilt(dir, "gen.srs");
    }
}

}  // namespace
