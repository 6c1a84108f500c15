/*
 * Checks the path from command words to written files: words become encodings and formats, these
 * give the name of the output, and a rule file is read, encoded and written under that name. The
 * tests up to DerivedName touch no files. Those on EncoderFiles put small inputs in the working
 * directory, use relative names and read back what was written.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

#include "../common/scratch.h"
#include "zarvo/encoder.h"
#include "zarvo/encoding.h"
#include "zarvo/fatal.h"

namespace {

using namespace zarvo::encoding;
using namespace zarvo::encoder;
namespace fs = std::filesystem;

TEST(EncodingWords, Conversion) {
    EXPECT_EQ(getEncodings({"srscyc", "SPLIT", "none"}),
              (std::vector<Encoding>{Encoding::SRSCYC, Encoding::SPLIT, Encoding::NONE}));
    EXPECT_EQ(getEncodings({"split", "SPLIT2"}), std::nullopt);
    // A word matches in all capitals or all small letters; a mixed spelling matches neither and
    // gives nullopt.
    EXPECT_EQ(getEncodings({"Split"}), std::nullopt);
    // No words is a valid request: the result is an empty vector, which a caller can tell apart
    // from nullopt.
    EXPECT_EQ(getEncodings({}), std::vector<Encoding>{});
    EXPECT_EQ(getEncoding("split2"), Encoding::SPLIT2);
    EXPECT_EQ(getEncoding("ROTATE"), Encoding::ROTATE);
    EXPECT_EQ(getEncoding("SHIFT"), Encoding::SHIFT);
    // Words are not trimmed, so a leading space is enough to miss.
    EXPECT_EQ(getEncoding(" none"), std::nullopt);
}

TEST(EncodingWords, InfixesAndNames) {
    EXPECT_EQ(encodingInfix(std::vector<Encoding>{Encoding::SRSCYC, Encoding::SPLIT}), "-srscyc-split");
    // NONE adds nothing to the infix, not even a dash, so a chain of NONE leaves the base of a
    // file name unchanged.
    EXPECT_EQ(encodingInfix(std::vector<Encoding>{Encoding::NONE, Encoding::NONE}), "");
    EXPECT_EQ(encodingInfix(Encoding::SPLIT2), "-split2");
    EXPECT_EQ(encodingInfix(Encoding::SHIFT), "-shift");
    EXPECT_EQ(encodingInfix(Encoding::ROTATE), "-rotate");
    EXPECT_EQ(showEncodings(), "NONE|SRSCYC|ROTATE|SPLIT|SHIFT|SPLIT2");
    EXPECT_EQ(encodingName(Encoding::SPLIT2), "SPLIT2");
}

TEST(EncodingTable, OrderAndIdentity) {
    const Encoding order[] = {Encoding::NONE,  Encoding::SRSCYC, Encoding::ROTATE,
                              Encoding::SPLIT, Encoding::SHIFT,  Encoding::SPLIT2};
    // The table's size bounds the loop, so order needs an entry for each row of the table, in the
    // same sequence as showEncodings lists them.
    for (std::size_t i = 0; i < encodings.size(); ++i) EXPECT_EQ(encodings[i].key, order[i]);
    const zarvo::text_model::RuleList rules = {{{"a"}, {"b"}}};
    const auto srs = zarvo::text_model::fromRules(rules);
    // NONE alone, a chain of NONE and an empty chain must all hand back the rules they were given.
    EXPECT_EQ(zarvo::text_model::toRules(transformationOf(Encoding::NONE)(srs)), rules);
    EXPECT_EQ(zarvo::text_model::toRules(applyEncodings({Encoding::NONE, Encoding::NONE}, srs)), rules);
    EXPECT_EQ(zarvo::text_model::toRules(applyEncodings({}, srs)), rules);
}

TEST(Formats, WordsAndTexts) {
    EXPECT_EQ(readFormat("SRS"), Format::SRS);
    EXPECT_EQ(readFormat("trs"), Format::TRS);
    EXPECT_EQ(readFormat("xml"), Format::XML);
    EXPECT_EQ(readFormat("Trs"), std::nullopt);
    EXPECT_EQ(formatSuffix(Format::SRS), "srs");
    EXPECT_EQ(formatSuffix(Format::TRS), "trs");
    EXPECT_EQ(formatSuffix(Format::XML), "xml");
    // XML is a format that can be named but not written: formatSRS throws for it even when there
    // are no rules.
    EXPECT_THROW(formatSRS(Format::XML, zarvo::text_model::RuleList{}), zarvo::Fatal);
    EXPECT_EQ(formatSRS(Format::TRS, zarvo::text_model::RuleList{}), "(VAR X)\n(RULES\n\n)\n");
}

TEST(FileNames, Extension) {
    struct Case {
        std::string name, base, ext;
    };
    // The cut is at the last dot after the last slash, and the dot stays with the extension, so
    // base and extension joined give the name back. "in.tar.xml" splits into "in.tar" and ".xml",
    // while the dot in "dir.x/in" belongs to a directory and does not count. A name that starts
    // with its only dot is all extension.
    const Case cases[] = {
        {"in.srs", "in", ".srs"},
        {"dir.x/in", "dir.x/in", ""},
        {"in.tar.xml", "in.tar", ".xml"},
        {"in.", "in", "."},
        {"in", "in", ""},
        {"./a/.hidden", "./a/", ".hidden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(splitExtension(c.name), std::make_pair(c.base, c.ext));
    }
}

TEST(FileNames, DerivedName) {
    struct Row {
        const char* input;
        std::vector<Encoding> encs;
        Format format;
        const char* derived;
    };
    // The derived name is base, infix, dot, format suffix. "in.tar.gz" loses only ".gz" and
    // becomes "in.tar.srs"; with SRSCYC and SPLIT, "in.srs" becomes "in" + "-srscyc-split" +
    // ".srs". Directories are kept, and encodings appear in the order given.
    const Row rows[] = {
        {"in.srs", {}, Format::SRS, "in.srs"},
        {"in.srs", {Encoding::NONE}, Format::SRS, "in.srs"},
        {"in.xml", {Encoding::NONE}, Format::SRS, "in.srs"},
        {"in.txt", {Encoding::NONE}, Format::TRS, "in.trs"},
        {"in", {}, Format::SRS, "in.srs"},
        {"in.tar.gz", {}, Format::SRS, "in.tar.srs"},
        {"in.srs", {Encoding::SRSCYC, Encoding::SPLIT}, Format::SRS, "in-srscyc-split.srs"},
        {"in.srs",
         {Encoding::NONE, Encoding::SHIFT, Encoding::ROTATE, Encoding::SPLIT2},
         Format::SRS,
         "in-shift-rotate-split2.srs"},
        {"dir/in.srs", {Encoding::SRSCYC, Encoding::SPLIT}, Format::SRS, "dir/in-srscyc-split.srs"},
        {"dir.d/in", {Encoding::SPLIT}, Format::SRS, "dir.d/in-split.srs"},
        {"dir/sub/in.xml", {}, Format::SRS, "dir/sub/in.srs"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(derivedFileName(row.input, row.encs, row.format), row.derived);
    }
}

// Each test works in a fresh scratch directory (every test has its own process under ctest).
using EncoderFiles = zarvo::testing::InScratchDir;

TEST_F(EncoderFiles, EncodeAndWriteUsesTheDerivedName) {
    put("in.srs", "a -> b\n");
    put("in.txt", "a -> b\n");
    put("in", "a -> b\n");
    // Here the derived name equals the input name, so the input already serves as the output. The
    // check of its contents must come before the call on in.txt, which derives the same name and
    // replaces the file.
    EXPECT_EQ(encodeAndWrite({}, Format::SRS, "in.srs"), "in.srs");
    EXPECT_EQ(encodeAndWrite({Encoding::NONE}, Format::SRS, "in.srs"), "in.srs");
    EXPECT_EQ(get("in.srs"), "a -> b\n");  // returned without writing
    EXPECT_EQ(encodeAndWrite({Encoding::NONE}, Format::SRS, "in.txt"), "in.srs");
    // The written form differs from the text put there, which is how the test tells a write from
    // an untouched file.
    EXPECT_EQ(get("in.srs"), "(RULES \na -> b,\n)");
    EXPECT_EQ(encodeAndWrite({}, Format::TRS, "in"), "in.trs");
    EXPECT_EQ(get("in.trs"), "(VAR X)\n(RULES\n   a(X) -> b(X)\n\n)\n");
}

TEST_F(EncoderFiles, EncodeAndWriteOutfileRefusesTheInput) {
    put("in.srs", "a -> b\n");
    EXPECT_THROW(encodeAndWriteOutfile({}, Format::SRS, "in.srs", "in.srs"), zarvo::Fatal);
    // "./in.srs" names the same file in another spelling, so comparing the two names as text would
    // not be enough to refuse it.
    EXPECT_THROW(encodeAndWriteOutfile({}, Format::SRS, "in.srs", "./in.srs"), zarvo::Fatal);
    EXPECT_EQ(get("in.srs"), "a -> b\n");
    encodeAndWriteOutfile({}, Format::SRS, "in.srs", "out.srs");
    EXPECT_EQ(get("out.srs"), "(RULES \na -> b,\n)");
}

TEST_F(EncoderFiles, InputsEndingInXmlAreReadAsXml) {
    // The contents are plain rule notation, and under the capital ".XML" they are read as such.
    put("in.XML", "a -> b\n");
    EXPECT_EQ(readFileOrXML("in.XML"), (zarvo::text_model::RuleList{{{"a"}, {"b"}}}));
    EXPECT_THROW(readFileOrXML("missing.srs"), zarvo::Fatal);
}

TEST_F(EncoderFiles, EncodeFileAppliesTheEncodingsInOrder) {
    put("in.srs", "a b -> b a\n");
    EXPECT_EQ(encodeFile({}, "in.srs"), (zarvo::text_model::RuleList{{{"a", "b"}, {"b", "a"}}}));
    // For the alphabet {a, b} and one rule, SRSCYC gives 1 + 2 * 2 + 1 = 6 rules: a fixed one on R
    // and E, two for each symbol, and the input rule with L and R appended to its sides. The NONE
    // that follows leaves them as they are.
    EXPECT_EQ(encodeFile({Encoding::SRSCYC, Encoding::NONE}, "in.srs"),
              (zarvo::text_model::RuleList{{{"R", "E"}, {"L", "E"}},
                                           {{"a", "L"}, {"L", "Aa"}},
                                           {{"b", "L"}, {"L", "Ab"}},
                                           {{"R", "Aa"}, {"a", "R"}},
                                           {{"R", "Ab"}, {"b", "R"}},
                                           {{"a", "b", "L"}, {"b", "a", "R"}}}));
    EXPECT_THROW(encodeFile({}, "missing.srs"), zarvo::Fatal);
}

TEST_F(EncoderFiles, RunEncoder) {
    put("in.srs", "a -> b\n");
    std::ostringstream captured;
    std::streambuf* saved = std::cout.rdbuf(captured.rdbuf());
    // Too few words and an unknown encoding both print the usage line and return without throwing.
    // The third call succeeds and prints nothing, so the captured text is the usage exactly twice.
    runEncoder({"srs", "in.srs"});
    runEncoder({"srs", "bogus", "in.srs"});
    runEncoder({"trs", "none", "in.srs"});
    // The old buffer goes back before captured is destroyed; otherwise std::cout would keep a
    // pointer to a dead buffer.
    std::cout.rdbuf(saved);
    const std::string usage =
        "error: you must provide extactly three or more parameters, [srs/trs] [NONE|SRSCYC|ROTATE|SPLIT|SHIFT|SPLIT2] <Input>\n";
    EXPECT_EQ(captured.str(), usage + usage);
    EXPECT_EQ(get("in.trs"), "(VAR X)\n(RULES\n   a(X) -> b(X)\n\n)\n");
}

}  // namespace
