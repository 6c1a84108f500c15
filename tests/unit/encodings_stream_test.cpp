// The last encoding of a chain writes its rules into a sink instead of a system: the text
// of either form, the statistic figures and a system made that way must be exactly those of
// the system the chain builds, on the bundled examples and on generated systems.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../common/scratch.h"
#include "encodings_support.h"
#include "zarvo/encoder.h"
#include "zarvo/encoding.h"

namespace {

using zarvo::encoding::Chain;
using zarvo::encoding::Encoding;
using zarvo::testing::fatalMessage;
using zarvo::testing::generated;
using zarvo::testing::srs;
using namespace zarvo::types;

const std::vector<std::vector<Encoding>> kChains = {
    {},
    {Encoding::NONE},
    {Encoding::SPLIT},
    {Encoding::SPLIT2},
    {Encoding::SHIFT},
    {Encoding::ROTATE},
    {Encoding::SRSCYC},
    {Encoding::NONE, Encoding::SPLIT, Encoding::NONE},
    {Encoding::SPLIT, Encoding::SPLIT},
    {Encoding::SRSCYC, Encoding::SPLIT2},
    {Encoding::SPLIT, Encoding::SHIFT},
    {Encoding::SHIFT, Encoding::ROTATE},
    {Encoding::ROTATE, Encoding::SRSCYC, Encoding::NONE},
};

std::string chainName(const std::vector<Encoding>& chain) {
    std::string name = "chain";
    for (Encoding e : chain) name += " " + zarvo::encoding::encodingName(e);
    return name;
}

// What the chain writes into a text sink, through a buffer of the given size.
template <class Sink, class... Var>
std::string streamed(const Chain& chain, std::size_t capacity, const Var&... var) {
    std::string text;
    TextOut out([&](std::string_view bytes) { text += bytes; }, capacity);
    Sink sink(out, chain.lastInput().table(), var...);
    chain.write(sink);
    sink.finish();
    out.flush();
    return text;
}

// Every sink against the system that applyEncodings builds from a reading of its own (so
// the names are chosen in a table of their own as well).
void expectSameAsBuilt(const std::vector<Encoding>& list, const std::function<StringRewriteSystem()>& read) {
    const StringRewriteSystem built = zarvo::encoding::applyEncodings(list, read());
    const std::string srsText = showSRS(built);
    const std::string trsText = showSRSAsTRS(built, "X");
    const Chain chain(list, read());
    for (std::size_t capacity : {std::size_t{1}, std::size_t{7}, std::size_t{64}, TextOut::kDefaultCapacity}) {
        SCOPED_TRACE(capacity);
        EXPECT_EQ(streamed<SrsTextSink>(chain, capacity), srsText);
        EXPECT_EQ(streamed<TrsTextSink>(chain, capacity, std::string_view("X")), trsText);
    }
    FigureCounter counter;
    chain.write(counter);
    const Figures f = counter.figures();
    EXPECT_EQ(f.alphabet, alphabet_size(built));
    EXPECT_EQ(f.rules, no_rules(built));
    EXPECT_EQ(f.symbols, no_symbs(built));
    EXPECT_EQ(f.emptyLHS, hasEmptyLHS(built));
    EXPECT_EQ(f.emptyRHS, hasEmptyRHS(built));
    StringRewriteSystem system(chain.lastInput().sharedTable());
    chain.write(system);
    EXPECT_TRUE(system == built);
    EXPECT_TRUE(chain.built() == built);
}

TEST(EncodingStreams, EveryExampleThroughEveryChain) {
    const std::string dir = zarvo::testing::sourceDir() + "/examples";
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) files.push_back(entry.path().string());
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        for (const auto& list : kChains) {
            SCOPED_TRACE(chainName(list));
            expectSameAsBuilt(list, [&] { return zarvo::encoder::readFileOrXML(file); });
        }
    }
}

TEST(EncodingStreams, GeneratedSystemsThroughEveryChain) {
    const zarvo::text_model::RuleList systems[] = {
        {},
        {{{}, {}}},
        {{{"a"}, {}}, {{}, {"a", "b"}}},
        // Symbols spelled like the markers and fresh names of the encodings.
        {{{"Begin", "Right1", "ARight1"}, {"End"}}, {{"R", "E", "L", "Aa"}, {"Left", "B", "Z", "EEbegin"}}},
        generated(1, 12, 6, 5),
        generated(2, 30, 3, 8),
        generated(3, 5, 40, 3),
    };
    for (const auto& rules : systems) {
        SCOPED_TRACE(zarvo::testing::ruleLines(rules));
        for (const auto& list : kChains) {
            // Two splits of a generated system are millions of rules: the examples have them.
            if (list == std::vector<Encoding>{Encoding::SPLIT, Encoding::SPLIT} && rules.size() > 2) continue;
            SCOPED_TRACE(chainName(list));
            expectSameAsBuilt(list, [&] { return srs(rules); });
        }
    }
}

// The one fault an encoding meets in its input comes when the chain is made ready, before a
// sink exists, with the message of the encoding itself.
TEST(EncodingStreams, AnEmptySymbolFailsBeforeTheLastEncodingWrites) {
    const zarvo::text_model::RuleList withEmpty = {{{"a", ""}, {"b"}}};
    struct Row {
        std::vector<Encoding> chain;
        std::string message;
    };
    const Row rows[] = {
        {{Encoding::SHIFT}, "<internal error>: get called with []"},
        {{Encoding::ROTATE, Encoding::NONE}, "<internal error>: get called with []"},
        {{Encoding::SRSCYC}, "fresh with []"},
        {{Encoding::SPLIT, Encoding::SRSCYC}, "fresh with []"},
        {{Encoding::SHIFT, Encoding::SPLIT}, "<internal error>: get called with []"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(chainName(row.chain));
        EXPECT_EQ(fatalMessage([&] { zarvo::encoding::applyEncodings(row.chain, srs(withEmpty)); }), row.message);
        EXPECT_EQ(fatalMessage([&] { Chain(row.chain, srs(withEmpty)); }), row.message);
    }
    // split and split2 take an empty symbol as any other.
    EXPECT_EQ(fatalMessage([&] { Chain({Encoding::SPLIT2}, srs(withEmpty)); }), zarvo::testing::kNoFatal);
}

}  // namespace
