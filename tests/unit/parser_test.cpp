/*
 * Exact expectations pin down the parser from text to rule lists: accepted texts, fault messages,
 * the single stages and the round trip with the writer. The text is cut into tokens first, with a
 * comma put in at a line end where a rule may stop, and the grammar then reads the token list.
 * Therefore a lexical fault in a later line wins over a grammar fault in an earlier one. Faults
 * are fatal errors, which faultOf turns into strings that can be compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "../common/fatal_message.h"
#include "zarvo/fatal.h"
#include "zarvo/parser.h"
#include "zarvo/text_model.h"
#include "zarvo/types.h"

namespace {

using namespace zarvo::parser;
using zarvo::text_model::Rule;
using zarvo::text_model::RuleList;

// The fault message of parseSRS, or kNoFatal when the text is accepted.
std::string faultOf(const std::string& text) {
    return zarvo::testing::fatalMessage([&] { parseSRS(text); });
}

// A line that ends in an arrow gets no comma, so the rule goes on in the next line: "a ->"
// followed by "b" is the one rule a -> b. An empty right side therefore stands at the end of the
// text or before a written comma.
TEST(Parser, AcceptedTexts) {
    struct Case {
        const char* name;
        std::string text;
        RuleList expected;
    };
    // Four spellings, with and without frame and with line ends or commas, must give this same
    // list.
    const RuleList two = {{{"a", "b"}, {"b", "a"}}, {{"c"}, {"d"}}};
    const Case cases[] = {
        {"two lines", "a b -> b a\nc -> d\n", two},
        {"one line with a comma", "a b -> b a, c -> d", two},
        {"framed", "(RULES \na b -> b a,\nc -> d,\n)", two},
        {"framed on one line", "(RULES a b -> b a, c -> d)", two},
        {"rule continues after the arrow", "a ->\nb\n", {{{"a"}, {"b"}}}},
        {"empty right side last", "a b -> b a\nc ->", {{{"a", "b"}, {"b", "a"}}, {{"c"}, {}}}},
        {"both sides empty", "(RULES \n -> ,\n)", {{{}, {}}}},
        {"empty text", "", {}},
        {"blank lines of every kind", "\n \t\r\n\xC2\xA0\n\xE3\x80\x80\v\f\n", {}},
        {"empty frame", "(RULES)", {}},
        {"keyword glued to an identifier", "(RULESab -> b)", {{{"ab"}, {"b"}}}},
        {"arrow without blanks", "a->b", {{{"a"}, {"b"}}}},
        {"identifier swallowing RULES", "abRULES -> x", {{{"abRULES"}, {"x"}}}},
        {"special identifier characters", "*#$+' -> a'", {{{"*#$+'"}, {"a'"}}}},
        {"greek and accented letters, digits",
         "\xCE\xB1\xC3\xA4\x31 -> \xD9\xA1",
         {{{"\xCE\xB1\xC3\xA4\x31"}, {"\xD9\xA1"}}}},
        {"duplicates kept", "a -> b\na -> b", {{{"a"}, {"b"}}, {{"a"}, {"b"}}}},
        {"final line without line feed", "a -> b", {{{"a"}, {"b"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes first so that a rejected text shows its message; the failed assertion leaves the
        // test before parseSRS is called again and throws.
        ASSERT_EQ(faultOf(c.text), zarvo::testing::kNoFatal);
        EXPECT_EQ(parseSRS(c.text), c.expected);
    }
}

// A lexical fault shows up to ten characters from the offending one to the end of its line, and
// the dots follow even if nothing was cut. A grammar fault lists the tokens not yet consumed,
// including commas put in at line ends: "a b" then "-> c" stops at the comma after b, so the list
// starts there. When the tokens run out, there is nothing to list and the message speaks of the
// end instead.
TEST(Parser, FaultMessages) {
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"lexical fault excerpt", "a -> b;c\n", "unexpected symbol: ;c..."},
        {"excerpt of ten characters", "a -> b;123456789abcdef\n", "unexpected symbol: ;123456789..."},
        {"excerpt counts characters",
         "x -> \xE2\x86\x92\xE2\x86\x92\xE2\x86\x92\xE2\x86\x92\xE2\x86\x92\xE2\x86\x92\xE2\x86\x92\xE2\x86\x92\xE2\x86\x92\xE2\x86\x92\xE2\x86\x92",
         "unexpected symbol: \xE2\x86\x92\xE2\x86\x92\xE2\x86\x92\xE2\x86\x92\xE2\x86\x92\xE2\x86\x92\xE2\x86\x92\xE2\x86\x92\xE2\x86\x92\xE2\x86\x92..."},
        {"carriage return line ends", "a -> b\r\n", "unexpected symbol: \r..."},
        {"no-break space inside a line", "a\xC2\xA0-> b", "unexpected symbol: \xC2\xA0-> b..."},
        {"lexical fault wins over an earlier grammar fault", "-> ->\nx;y\n", "unexpected symbol: ;y..."},
        {"only the frame opening", "(", "parse error: unerwartetes Ende"},
        {"frame opening and keyword", "(\nRULES\n", "parse error: unerwartetes Ende"},
        {"frame not closed", "(RULES a -> b", "parse error: unerwartetes Ende"},
        {"parentheses without keyword", "()", "parse error:[TokSym \")\"]"},
        {"something after the frame", "(RULES a -> b) c", "parse error:[TokId \"c\",TokSym \",\"]"},
        {"two rules without a comma", "a -> b c -> d", "parse error:[TokSym \"->\",TokId \"d\",TokSym \",\"]"},
        {"inserted comma before an arrow", "a b\n-> c\n",
         "parse error:[TokSym \",\",TokSym \"->\",TokId \"c\",TokSym \",\"]"},
        {"arrow-only line continues", "->\na -> b\n", "parse error:[TokSym \"->\",TokId \"b\",TokSym \",\"]"},
        {"two commas", "a -> b,,", "parse error:[TokSym \",\"]"},
        {"frame opening later", "a -> b, (RULES)", "parse error:[TokSym \"(\",TokSym \"RULES\",TokSym \")\"]"},
        {"symbol RULES read back", "(RULES \nRULES -> a,\n)",
         "parse error:[TokSym \"RULES\",TokSym \"->\",TokId \"a\",TokSym \",\",TokSym \")\"]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(faultOf(c.text), c.message);
    }
}

// Characters above 127 appear as decimal code points. A digit right after such a number would be
// read as part of it, so \& separates them: code 228 followed by 1 gives \228\&1, whereas a
// following b needs no separator.
TEST(Parser, TokenTextsEscapeCharactersAbove127) {
    EXPECT_EQ(showToken({Token::Kind::TokId, "\xC3\xA4\x31"}), "TokId \"\\228\\&1\"");
    // The literal is in two pieces because b is a hexadecimal digit and would otherwise be taken
    // into the escape before it.
    EXPECT_EQ(showToken({Token::Kind::TokId,
                         "\xC3\xA4"
                         "b\xCE\xB1"}),
              "TokId \"\\228b\\945\"");
    EXPECT_EQ(showToken({Token::Kind::TokId, "\xCE\xB1\xD9\xA1"}), "TokId \"\\945\\1633\"");
    EXPECT_EQ(showToken({Token::Kind::TokSym, "->"}), "TokSym \"->\"");
    // The first arrow ends its line, so no comma separates the two lines and the second arrow
    // follows directly, where no rule can continue.
    EXPECT_EQ(faultOf("\xC3\xA4\x31 ->\n->"), "parse error:[TokSym \"->\"]");
    EXPECT_EQ(faultOf("a -> b c -> \xC3\xA4\x31"), "parse error:[TokSym \"->\",TokId \"\\228\\&1\",TokSym \",\"]");
}

TEST(Parser, Stages) {
    EXPECT_EQ(syms(), (std::vector<std::string>{"(", ")", "->", ",", "RULES"}));
    EXPECT_TRUE(isId(U'a'));
    EXPECT_TRUE(isId(U'\u00E4'));
    EXPECT_TRUE(isId(U'\u0301'));  // combining mark
    EXPECT_TRUE(isId(U'\u2163'));  // letter number
    EXPECT_FALSE(isId(U'_'));
    EXPECT_FALSE(isId(U'\u2192'));
    // The hyphen must not count as an identifier character, or "a->b" could not be split without
    // blanks.
    EXPECT_FALSE(isId(U'-'));
    const std::vector<Token> line = lexer("a->b");
    ASSERT_EQ(line.size(), 3u);
    EXPECT_EQ(line[1], (Token{Token::Kind::TokSym, "->"}));
    EXPECT_EQ(fill(lexer("a b")).back(), (Token{Token::Kind::TokSym, ","}));
    // The token count stays at two because fill adds its comma only when the last token is not an
    // arrow.
    EXPECT_EQ(fill(lexer("a ->")).size(), 2u);
    // The blank line adds no token and no second comma, and the closing arrow suppresses the last
    // one.
    EXPECT_EQ(startLex("a\n\nb ->\n").size(), 4u);  // a , b ->
}

// These entry points are narrower than parseSRS: a sequence may hold no arrow, a rule must have
// one, and a rule list does not accept the frame.
TEST(Parser, FurtherEntryPoints) {
    EXPECT_EQ(parseSequence("a b  c"), (zarvo::text_model::Sequence{"a", "b", "c"}));
    EXPECT_EQ(parseSequence(""), zarvo::text_model::Sequence{});
    EXPECT_EQ(parseRule("a -> b c"), (Rule{{"a"}, {"b", "c"}}));
    EXPECT_EQ(parseRule(" -> "), (Rule{{}, {}}));
    EXPECT_THROW(parseRule("a b"), zarvo::Fatal);
    EXPECT_THROW(parseSequence("a -> b"), zarvo::Fatal);
    EXPECT_EQ(parseRules("a -> b\nc -> d"), (RuleList{{{"a"}, {"b"}}, {{"c"}, {"d"}}}));
    EXPECT_THROW(parseRules("(RULES a -> b)"), zarvo::Fatal);
}

// Empty sides are the delicate part. If the writer put d -> at a line end without a comma, the
// next line would be read as its right side.
TEST(Parser, RoundTripOfTheWriter) {
    const RuleList srs = {{{"a", "b"}, {"b", "a"}}, {{}, {"c"}}, {{"d"}, {}}, {{}, {}}, {{"\xCE\xB1"}, {"x1"}}};
    EXPECT_EQ(parseSRS(zarvo::text_model::showSRS(srs)), srs);
}

TEST(Parser, InvalidUtf8IsAFault) {
    // Offsets count bytes from 0. The seven bytes of the first line take 0 to 6, so the lone lead
    // byte, whose second byte is missing, is at 7.
    EXPECT_EQ(faultOf("a -> b\n\xC3"), "input is not valid UTF-8 (at byte 7)");
    EXPECT_EQ(faultOf("\xFF"), "input is not valid UTF-8 (at byte 0)");
}

// One call level per symbol could exhaust the stack at a million symbols, so the length of a rule
// must not turn into call depth.
TEST(Parser, LongRuleDoesNotRecurse) {
    std::string text;
    for (int i = 0; i < 1000000; ++i) text += "a ";
    text += "-> b";
    zarvo::types::StringRewriteSystem srs = parseSRS(text);
    // Guards the access to rule 0 in the next line.
    ASSERT_EQ(srs.size(), 1u);
    EXPECT_EQ(srs.lhs(0).size(), 1000000u);
}

}  // namespace

namespace {

// Numbers go to names as they are first met, left side before right: b 0, a 1, c 2, d 3. ids()
// runs through the sides without separators, so the empty sides leave no trace: b a, c a, b d, a
// gives 0 1, 2 1, 0 3, 1.
TEST(Parser, SymbolsAreInternedInOrderOfFirstOccurrence) {
    zarvo::types::StringRewriteSystem srs = zarvo::parser::parseSRS("b a -> c a\n -> b d\na ->");
    ASSERT_EQ(srs.table().size(), 4u);
    const char* names[] = {"b", "a", "c", "d"};
    for (zarvo::types::SymbolId id = 0; id < 4; ++id) EXPECT_EQ(srs.name(id), names[id]);
    EXPECT_EQ(std::vector<zarvo::types::SymbolId>(srs.ids().begin(), srs.ids().end()),
              (std::vector<zarvo::types::SymbolId>{0, 1, 2, 1, 0, 3, 1}));
}

}  // namespace
