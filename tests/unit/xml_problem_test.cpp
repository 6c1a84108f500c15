/*
 * Feeds XML texts to readProblem and toRules and compares the rules, fatal message and diagnostic
 * text that come back. Small string builders nest into one another: symbol chains become rule
 * sides, rules become a problem element, and a document type declaration can be put in front of
 * it. These builders paste their arguments in unescaped, so a test can slip entities, comments or
 * broken markup into a spot that normally holds plain text. The tests mostly run tables of cases
 * through read() and check the fields of its result. The last one instead checks that libxml2's
 * process-wide settings survive a failed reading.
 */
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlmemory.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../common/fatal_message.h"
#include "../common/xml_diagnostics.h"
#include "zarvo/fatal.h"
#include "zarvo/text_model.h"
#include "zarvo/xml_problem.h"

namespace {

using zarvo::text_model::RuleList;

// Result of one reading. A test checks srs before dereferencing it, because the optional stays
// empty after a fatal end.
struct Outcome {
    std::optional<RuleList> srs;  // when the reading succeeded
    std::string fatal;  // the message otherwise (kNoFatal when it succeeded)
    // Filled on success as well as on failure, since validity errors can accompany a document that
    // is still converted.
    std::string diagnostics;
};

Outcome read(const std::string& text) {
    Outcome o;
    std::ostringstream diagnostics;
    // The assignment to o.srs is the last step inside the lambda, so a fatal end in either
    // readProblem or toRules leaves it empty.
    o.fatal = zarvo::testing::fatalMessage(
        [&] { o.srs = zarvo::text_model::toRules(zarvo::xml_problem::readProblem(text, "in.xml", diagnostics)); });
    // Copied out after the call, so text written before a fatal end is kept too.
    o.diagnostics = diagnostics.str();
    return o;
}

// a(b(...(x))) as funapp/arg elements, outermost symbol first.
std::string chain(const std::vector<std::string>& symbols, const std::string& var = "x") {
    // Both strings grow by one level per symbol: {"a", "b"} opens a, then b, puts the var inside
    // and closes twice. With no symbols the result is the bare var, which is how the tests write
    // an empty side. A symbol is pasted as markup, so "&e;" or "<theory/>b" reaches the parser as
    // such.
    std::string open, close;
    for (const std::string& s : symbols) {
        open += "<funapp><name>" + s + "</name><arg>";
        close += "</arg></funapp>";  // every closing pair is the same
    }
    return open + "<var>" + var + "</var>" + close;
}

// The sides are pasted as they are; passing two terms or an empty string gives a malformed side on
// purpose.
std::string rule(const std::string& lhs, const std::string& rhs) {
    return "<rule><lhs>" + lhs + "</lhs><rhs>" + rhs + "</rhs></rule>";
}

// A problem element in the modern element order: rules before the signature.
std::string problem(const std::string& rules, const std::string& trsTail = "<signature/>",
                    const std::string& problemTail = "<strategy>FULL</strategy>") {
    // Passing "" for trsTail or problemTail drops the signature or the strategy. The text starts
    // directly with the problem tag and has no XML declaration, so callers can insert a DOCTYPE at
    // the first "<problem" and have it precede the root.
    return "<problem type=\"termination\"><trs><rules>" + rules + "</rules>" + trsTail + "</trs>" + problemTail +
           "</problem>\n";
}

// kDtd further down is built from this string. Namespace-scope objects of one source file are
// initialised in order of definition, so this one has to stay above it.
const std::string kRuleAB = rule(chain({"a"}), chain({"b"}));

// Covers a full document with line breaks and indentation between elements, plus parts that
// contribute no rules: comment, startterm and metainformation.
TEST(XmlProblem, ReadsTheAcceptedStructure) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<problem type=\"termination\">\n"
        "  <trs>\n"
        "    <rules>\n"
        "      <rule>\n"
        "        <lhs>" +
        chain({"a"}) +
        "</lhs>\n"
        "        <rhs>\n          " +
        chain({"b", "c"}) +
        "\n        </rhs>\n"
        "      </rule>\n"
        "      " +
        rule("<var>x</var>", chain({"a"})) +
        "\n"
        "      " +
        rule(chain({"c"}, "y"), "<var>y</var>") +
        "\n"
        "    </rules>\n"
        "    <signature><funcsym><name>a</name><arity>1</arity></funcsym></signature>\n"
        "    <comment>anything</comment>\n"
        "  </trs>\n"
        "  <strategy>INNERMOST</strategy>\n"
        "  <startterm><constructor-based/></startterm>\n"
        "  <metainformation><author>someone</author></metainformation>\n"
        "</problem>\n";
    Outcome o = read(text);
    ASSERT_TRUE(o.srs) << o.fatal;
    // The variable only ends the chain and leaves no trace: a(x) -> b(c(x)) becomes {a} -> {b, c},
    // x -> a(x) gets an empty left side, and c(y) -> y an empty right side. The name y works as
    // well as x, as long as both sides of a rule agree.
    EXPECT_EQ(*o.srs, (RuleList{{{"a"}, {"b", "c"}}, {{}, {"a"}}, {{"c"}, {}}}));
    EXPECT_EQ(o.diagnostics, "");
}

TEST(XmlProblem, RelativeRulesFollowAllStrictRules) {
    // Strict and relative rules are interleaved as r1, s1, r2, r3, s2, so neither document order
    // nor a single relrules block could produce the expected result by accident.
    std::string rules = "<relrules>" + rule(chain({"r1"}), chain({})) + "</relrules>" + rule(chain({"s1"}), chain({})) +
                        "<relrules>" + rule(chain({"r2"}), chain({})) + rule(chain({"r3"}), chain({})) + "</relrules>" +
                        rule(chain({"s2"}), chain({}));
    Outcome o = read(problem(rules));
    ASSERT_TRUE(o.srs) << o.fatal;
    // Strict rules come first, and each group keeps its document order: s1, s2, then r1, r2, r3.
    EXPECT_EQ(*o.srs, (RuleList{{{"s1"}, {}}, {{"s2"}, {}}, {{"r1"}, {}}, {{"r2"}, {}}, {{"r3"}, {}}}));
}

// A symbol is the text after parsing, with nothing trimmed: "&#x61;&#98;&lt;" is hexadecimal 61,
// decimal 98 and an escaped bracket, which gives "ab<".
TEST(XmlProblem, NamesAreTakenExactly) {
    struct Case {
        const char* what;
        std::string dtd;
        std::string name;
        std::string expected;
    } cases[] = {
        {"surrounding blanks and line breaks", "", " a b\n", " a b\n"},
        {"character references", "", "&#x61;&#98;&lt;", "ab<"},
        {"character data", "", "<![CDATA[<c>]]>", "<c>"},
        {"pieces around a comment are joined", "", "a<!-- c -->b", "ab"},
        {"UTF-8 letters", "", "\xc3\xa9\xe2\x86\x92", "\xc3\xa9\xe2\x86\x92"},
        {"internal entity", "<!DOCTYPE problem [<!ENTITY s \" sym \">]>", "&s;", " sym "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = problem(rule(chain({c.name}), chain({})));
        // The declaration has to stand before the root element. For the cases with an empty dtd
        // the insertion changes nothing.
        text.insert(text.find("<problem"), c.dtd);
        Outcome o = read(text);
        ASSERT_TRUE(o.srs) << o.fatal;
        EXPECT_EQ(*o.srs, (RuleList{{{c.expected}, {}}}));
    }
}

TEST(XmlProblem, EncodingLabelDoesNotReinterpretTheText) {
    // The text is UTF-8 whatever the declaration says.
    std::string text =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" + problem(rule(chain({"\xc3\xa9"}), chain({})));
    Outcome o = read(text);
    ASSERT_TRUE(o.srs) << o.fatal;
    // Read as ISO-8859-1, the two bytes would be two characters and come back as four bytes of
    // UTF-8. Getting the same two bytes back shows that the label was ignored.
    EXPECT_EQ(*o.srs, (RuleList{{{"\xc3\xa9"}, {}}}));
}

// A good rule a -> b precedes the rules of each case, so a refusal must come from what was added,
// and a success must show both.
TEST(XmlProblem, ARuleIsExactlyOneLeftAndOneRightChain) {
    const std::string ax = chain({"a"});
    const std::string x = "<var>x</var>";
    const std::string theory = "<signature><theory/></signature>";
    // The default member initialisers let a row give just its description and rules; such a row
    // has a plain signature and expects "not an SRS".
    struct Case {
        const char* what;
        std::string rules;  // after the rule a -> b
        std::string trsTail = "<signature/>";
        const char* message = "not an SRS";  // "" when the reading succeeds
        RuleList expected = {};
    } cases[] = {
        {"empty rule", "<rule/>"},
        {"empty lhs", "<rule><lhs/><rhs>" + ax + "</rhs></rule>"},
        {"lhs without a term element", "<rule><lhs><bogus/></lhs><rhs>" + ax + "</rhs></rule>"},
        {"no rhs", "<rule><lhs>" + ax + "</lhs></rule>"},
        {"no lhs", "<rule><rhs>" + ax + "</rhs></rule>"},
        {"two lhs", "<rule><lhs>" + ax + "</lhs><lhs>" + x + "</lhs><rhs>" + x + "</rhs></rule>"},
        {"two lhs, one empty", "<rule><lhs/><lhs>" + ax + "</lhs><rhs>" + x + "</rhs></rule>"},
        {"two rhs", "<rule><lhs>" + ax + "</lhs><rhs>" + x + "</rhs><rhs>" + x + "</rhs></rule>"},
        {"two terms in one side", rule(ax + x, x)},
        {"two terms in one side, one a var without text", rule("<var/>" + ax, x)},
        {"var without text", rule("<var/>", ax)},
        {"var holding only a comment", rule(ax, "<var><!-- x --></var>")},
        {"name without text", rule(chain({""}), x)},
        {"name holding only a comment", rule(chain({"<!-- a -->"}), x)},
        {"funapp without a name", rule("<funapp><arg>" + x + "</arg></funapp>", x)},
        {"funapp with two names", rule("<funapp><name>p</name><name>q</name><arg>" + x + "</arg></funapp>", x)},
        {"funapp with two names, one empty", rule("<funapp><name/><name>p</name><arg>" + x + "</arg></funapp>", x)},
        {"name without text inside a chain", rule(chain({"a", "", "b"}), x)},
        {"var without text beside another argument",
         rule("<funapp><name>f</name><arg><var/></arg><arg>" + x + "</arg></funapp>", x)},
        {"empty relative rule", "<relrules><rule/></relrules>"},
        {"theories win", "<rule/>", theory, "cannot handle theories"},
        {"the problem count wins", "<rule/>", "<signature/><signature/>", "more than one TRS"},
        // What held no term before still holds none: an argument without a term element and
        // elements of other names, comments and blanks around the terms.
        {"arg without a term beside one with a term",
         rule("<funapp><name>f</name><arg/><arg> <!-- c --> </arg><arg>" + x + "</arg></funapp>", x), "<signature/>",
         "", RuleList{{{"f"}, {}}}},
        {"other elements around the terms",
         "<rule> <!-- c --> <lhs> <bogus/>" + ax + "<!-- c --> </lhs> <other/> <rhs>\n" + x + "\n</rhs></rule>",
         "<signature/>", "", RuleList{{{"a"}, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome o = read(problem(kRuleAB + c.rules, c.trsTail));
        // Compares the first character, since message is a pointer and comparing it with "" would
        // compare addresses.
        if (*c.message == '\0') {
            ASSERT_TRUE(o.srs) << o.fatal;
            RuleList expected{{{"a"}, {"b"}}};
            // The rules of the case follow a -> b, as they do in the text.
            expected.insert(expected.end(), c.expected.begin(), c.expected.end());
            EXPECT_EQ(*o.srs, expected);
        } else {
            EXPECT_FALSE(o.srs);
            EXPECT_EQ(o.fatal, c.message);
        }
        // Holds for both branches: these documents are well formed and have no DOCTYPE, so
        // refusing their structure writes nothing to the diagnostics.
        EXPECT_EQ(o.diagnostics, "");
    }
}

// The unresolved reference leaves the name without text, and the rule fails like one with an empty
// name. The reading itself goes on past the entity: the outcome is "not an SRS", not "no TRS".
TEST(XmlProblem, ANameFromAnEntityThatWasNotLoadedIsNotAnSRS) {
    std::string text = problem(kRuleAB + rule(chain({"&e;"}), "<var>x</var>"));
    text.insert(text.find("<problem"), "<!DOCTYPE problem [<!ENTITY e SYSTEM \"e.txt\">]>\n");
    Outcome o = read(text);
    EXPECT_EQ(o.fatal, "not an SRS");
    EXPECT_NE(o.diagnostics.find(": error: external entity \"e.txt\" not loaded"), std::string::npos) << o.diagnostics;
}

// The messages have an order: the number of matches is judged first ("no TRS" or "more than one
// TRS"), then theories, then the shape of the rules. Several rows break two conditions at once to
// pin down which one is reported. A match needs a problem with trs, rules, signature and strategy
// together, so doubling one part gives two matches, and leaving one out gives none.
TEST(XmlProblem, FailuresAndTheirPrecedence) {
    const std::string theory = "<signature><theory>AC</theory></signature>";
    // A funapp without any arg never reaches a variable, so it cannot be a chain.
    const std::string constant = rule("<funapp><name>c</name></funapp>", "<var>x</var>");
    struct Case {
        const char* what;
        std::string text;
        const char* message;  // "" when the reading succeeds
    } cases[] = {
        {"empty file", "", "no TRS"},
        {"no problem element", "<?xml version=\"1.0\"?><other/>", "no TRS"},
        {"problem without strategy", problem(kRuleAB, "<signature/>", ""), "no TRS"},
        {"strategy without text", problem(kRuleAB, "<signature/>", "<strategy/>"), "no TRS"},
        {"trs without signature", problem(kRuleAB, ""), "no TRS"},
        {"trs without rules", "<problem><trs><signature/></trs><strategy>FULL</strategy></problem>", "no TRS"},
        {"prefixed names are other names",
         "<t:problem xmlns:t=\"urn:t\"><t:trs><t:rules/><t:signature/></t:trs><t:strategy>FULL</t:strategy>"
         "</t:problem>",
         "no TRS"},
        {"a problem is not searched for problems",
         "<problem><trs><rules/><signature/></trs>" + problem(kRuleAB) + "</problem>", "no TRS"},
        {"two problems", "<set>" + problem(kRuleAB) + problem(kRuleAB) + "</set>", "more than one TRS"},
        {"two trs children",
         "<problem><trs><rules/><signature/></trs><trs><rules/><signature/></trs><strategy>FULL</strategy>"
         "</problem>",
         "more than one TRS"},
        {"two strategies", problem(kRuleAB, "<signature/>", "<strategy>FULL</strategy><strategy>X</strategy>"),
         "more than one TRS"},
        {"two rules children", problem(kRuleAB, "<rules/><signature/>"), "more than one TRS"},
        {"two signatures", problem(kRuleAB, "<signature/><signature/>"), "more than one TRS"},
        {"count wins over theories", problem(kRuleAB, theory + "<signature/>"), "more than one TRS"},
        {"theory in the signature", problem(kRuleAB, theory), "cannot handle theories"},
        {"theory deep in a rule", problem(rule(chain({"a", "<theory/>b"}), "<var>x</var>")), "cannot handle theories"},
        {"theories win over conversion", problem(constant, theory), "cannot handle theories"},
        {"constant", problem(kRuleAB + constant), "not an SRS"},
        {"two arguments",
         problem(rule("<funapp><name>f</name><arg><var>x</var></arg><arg><var>x</var></arg></funapp>", "<var>x</var>")),
         "not an SRS"},
        {"different variables", problem(rule(chain({"a"}, "x"), chain({"b"}, "y"))), "not an SRS"},
        {"argument without a term", problem(rule(chain({"a"}, ""), "<var></var><var>x</var>")), "not an SRS"},
        {"two-name funapp as argument",
         problem(rule("<funapp><name>f</name><arg><funapp><name>p</name><name>q</name><arg><var>x</var></arg>"
                      "</funapp></arg></funapp>",
                      "<var>x</var>")),
         "not an SRS"},
        // Only combinations count: a problem that lacks a strategy adds nothing.
        {"one complete problem beside an incomplete one",
         "<set><problem><trs><rules/><signature/></trs></problem>" + problem(kRuleAB) + "</set>", ""},
        {"problem below another root", "<set><x>" + problem(kRuleAB) + "</x></set>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome o = read(c.text);
        if (*c.message == '\0') {
            // Only success is checked for these rows; the rules read are not compared.
            EXPECT_TRUE(o.srs) << o.fatal;
        } else {
            EXPECT_FALSE(o.srs);
            EXPECT_EQ(o.fatal, c.message);
        }
    }
}

using zarvo::testing::isDiagnosticLine;

// Every diagnostic line is in that form, and one has the level.
void expectDiagnosticLines(const std::string& diagnostics, const std::string& level) {
    // Empty diagnostics yield no lines, so seen stays false and the final check fails. The helper
    // thus also demands that something was reported.
    std::istringstream lines(diagnostics);
    std::string line;
    bool seen = false;
    while (std::getline(lines, line)) {
        EXPECT_TRUE(isDiagnosticLine(line)) << line;
        // The colon before the level keeps the levels apart: "in.xml:3: fatal error: " does not
        // contain ": error: ", because "fatal" stands between.
        seen = seen || line.find(": " + level + ": ") != std::string::npos;
    }
    EXPECT_TRUE(seen) << "no " << level << " in:\n" << diagnostics;
}

// Matches the element order that problem() writes, so its default output is valid. The entity ab
// stands for the complete rule a -> b; its value is in single quotes, which kRuleAB must therefore
// not contain. The number of line breaks here matters to the validation test, which derives a line
// number from it.
const std::string kDtd =
    "<!DOCTYPE problem [\n"
    "<!ELEMENT problem (trs,strategy)>\n<!ATTLIST problem type CDATA #IMPLIED>\n"
    "<!ELEMENT trs (rules,signature)>\n<!ELEMENT rules (rule*)>\n<!ELEMENT rule (lhs,rhs)>\n"
    "<!ELEMENT lhs (var|funapp)>\n<!ELEMENT rhs (var|funapp)>\n<!ELEMENT arg (var|funapp)>\n"
    "<!ELEMENT funapp (name,arg*)>\n<!ELEMENT name (#PCDATA)>\n<!ELEMENT var (#PCDATA)>\n"
    "<!ELEMENT signature ANY>\n<!ELEMENT strategy (#PCDATA)>\n"
    "<!ENTITY ab '" +
    kRuleAB +
    "'>\n"
    "]>\n";

// insert returns a reference to the local string, but the function returns by value, so the caller
// gets its own copy.
std::string withDtd(const std::string& rules) {
    std::string text = problem(rules);
    return text.insert(text.find("<problem"), kDtd);
}

TEST(XmlProblem, DocumentTypeDeclarationValidates) {
    Outcome valid = read(withDtd("&ab;" + kRuleAB));
    ASSERT_TRUE(valid.srs) << valid.fatal;
    // The rule from the entity and the one written out are equal, and both are kept: duplicates
    // are not merged.
    EXPECT_EQ(*valid.srs, (RuleList{{{"a"}, {"b"}}, {{"a"}, {"b"}}}));
    EXPECT_EQ(valid.diagnostics, "");

    // Validity errors are reported, and the document is still read.
    Outcome invalid =
        read(withDtd(kRuleAB + "<rule><lhs>" + chain({"c"}) + "</lhs><rhs><var>x</var></rhs><bogus/></rule>"));
    ASSERT_TRUE(invalid.srs) << invalid.fatal;
    // The surplus element breaks the (lhs,rhs) model but not the conversion, which skips it and
    // reads c(x) -> x with an empty right side.
    EXPECT_EQ(*invalid.srs, (RuleList{{{"a"}, {"b"}}, {{"c"}, {}}}));
    expectDiagnosticLines(invalid.diagnostics, "error");
    const std::string problemLine = std::to_string(std::count(kDtd.begin(), kDtd.end(), '\n') + 1);
    EXPECT_NE(invalid.diagnostics.find("in.xml:" + problemLine + ": error: "), std::string::npos)
        << invalid.diagnostics;

    // Without a declaration nothing is validated (and nothing asks for a DTD).
    Outcome undeclared = read(problem(kRuleAB + "<bogus/>"));
    ASSERT_TRUE(undeclared.srs) << undeclared.fatal;
    EXPECT_EQ(undeclared.diagnostics, "");
}

// Contains plain syntax errors and two kinds of entity growth. Each level from l1 to l8 repeats
// the one before ten times, so &l8; would expand to 10^8 copies of a three-letter text, 300
// million characters.
TEST(XmlProblem, DocumentsThatAreNotWellFormedEndWithNoTRS) {
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"mismatched tag", "<?xml version=\"1.0\"?>\n<problem>\n<trs></rules>\n</problem>\n"},
        {"undefined entity", problem(rule(chain({"&undefined;"}), "<var>x</var>"))},
        {"billion laughs",
         "<!DOCTYPE problem [<!ENTITY l0 'lol'>"
         "<!ENTITY l1 '&l0;&l0;&l0;&l0;&l0;&l0;&l0;&l0;&l0;&l0;'><!ENTITY l2 '&l1;&l1;&l1;&l1;&l1;&l1;&l1;&l1;&l1;&l1;'>"
         "<!ENTITY l3 '&l2;&l2;&l2;&l2;&l2;&l2;&l2;&l2;&l2;&l2;'><!ENTITY l4 '&l3;&l3;&l3;&l3;&l3;&l3;&l3;&l3;&l3;&l3;'>"
         "<!ENTITY l5 '&l4;&l4;&l4;&l4;&l4;&l4;&l4;&l4;&l4;&l4;'><!ENTITY l6 '&l5;&l5;&l5;&l5;&l5;&l5;&l5;&l5;&l5;&l5;'>"
         "<!ENTITY l7 '&l6;&l6;&l6;&l6;&l6;&l6;&l6;&l6;&l6;&l6;'><!ENTITY l8 '&l7;&l7;&l7;&l7;&l7;&l7;&l7;&l7;&l7;&l7;'>"
         "]>\n" +
             problem(rule(chain({"&l8;"}), "<var>x</var>"))},
        {"one big entity used very often",
         [] {
             std::string refs;
             // No nesting here: 20000 references to a text of 20000 characters would give 400
             // million, so a limit on entity depth alone would not stop it.
             for (int i = 0; i < 20000; ++i) refs += "&big;";
             return "<!DOCTYPE problem [<!ENTITY big '" + std::string(20000, 'x') + "'>]>\n" +
                    problem(rule(chain({refs}), "<var>x</var>"));
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome o = read(c.text);
        EXPECT_EQ(o.fatal, "no TRS");
        expectDiagnosticLines(o.diagnostics, "fatal error");
    }
    // rfind with position 0 can match only at the start, so this checks a prefix. The wrong
    // closing tag is on the third line of cases[0], so the mismatched-tag row has to stay first in
    // the table.
    EXPECT_EQ(read(cases[0].text).diagnostics.rfind("in.xml:3: fatal error: ", 0), 0u);
}

TEST(XmlProblem, TextThatIsNotUtf8IsRefused) {
    std::string text = problem(rule(chain({"a\xff"}), "<var>x</var>"));
    Outcome o = read(text);
    // Byte 0xff never occurs in UTF-8. The position is counted from zero, as find does, and covers
    // the entire text, not just the name.
    EXPECT_EQ(o.fatal, "cannot read in.xml: not valid UTF-8 text (at byte " + std::to_string(text.find('\xff')) + ")");
}

// Each symbol opens a funapp and an arg, so the chain nests 200000 elements. Work that recurses
// once per level could exhaust the stack, and the DOCTYPE variant takes the same depth through
// validation.
TEST(XmlProblem, DeepChainsAreReadWithAndWithoutDocumentType) {
    const std::vector<std::string> symbols(100000, "s");
    for (bool declared : {false, true}) {
        SCOPED_TRACE(declared ? "with DOCTYPE" : "without DOCTYPE");
        // The short rule after the deep one shows that reading carries on correctly once the
        // nesting has been closed.
        std::string rules = rule(chain(symbols), "<var>x</var>") + rule("<var>x</var>", chain({"t"}));
        Outcome o = read(declared ? withDtd(rules) : problem(rules));
        ASSERT_TRUE(o.srs) << o.fatal;
        EXPECT_EQ(*o.srs, (RuleList{{symbols, {}}, {{}, {"t"}}}));
        EXPECT_EQ(o.diagnostics, "");
    }
}

TEST(XmlProblem, DeepReplacementTextIsRefusedWithoutCrashing) {
    // libxml2 would copy such content into the document with one recursion per level.
    std::string deep = chain(std::vector<std::string>(100000, "s"));
    // The document itself is shallow; the depth sits entirely in the entity value. That is what
    // separates this refusal from the deep chains written out directly, which are accepted.
    std::string text = "<!DOCTYPE problem [<!ENTITY deep '" + deep + "'>]>\n" + problem(rule("&deep;", "<var>x</var>"));
    Outcome o = read(text);
    EXPECT_EQ(o.fatal, "no TRS");
    expectDiagnosticLines(o.diagnostics, "fatal error");

    // Replacement text of modest depth is expanded as usual.
    std::string shallow =
        "<!DOCTYPE problem [<!ENTITY c '" + chain({"a", "b"}) + "'>]>\n" + problem(rule("&c;", "&c;"));
    Outcome ok = read(shallow);
    ASSERT_TRUE(ok.srs) << ok.fatal;
    // One entity is referenced on both sides, and each reference yields the full chain, so the
    // rule reads a b -> a b.
    EXPECT_EQ(*ok.srs, (RuleList{{{"a", "b"}, {"a", "b"}}}));
}

// The settings compared here are global to the process, so other users of libxml2 would notice a
// change left behind. A failing document is used to check that they are put back on the error path
// too.
TEST(XmlProblem, LeavesLibxml2AsItFoundIt) {
    xmlExternalEntityLoader loader = xmlGetExternalEntityLoader();
    unsigned depth = xmlParserMaxDepth;
    // libxml2 offers no plain getter for this callback: registering one returns the previous. So
    // null is set briefly to learn the current value, and the next line puts it back.
    xmlRegisterNodeFunc registerNode = xmlRegisterNodeDefault(nullptr);
    xmlRegisterNodeDefault(registerNode);
    // Groups the five allocation hooks so that one defaulted comparison covers them together.
    struct MemoryFunctions {
        xmlFreeFunc release;
        xmlMallocFunc allocate, allocateAtomic;
        xmlReallocFunc reallocate;
        xmlStrdupFunc duplicate;
        bool operator==(const MemoryFunctions&) const = default;
    };
    auto memoryFunctions = [] {
        MemoryFunctions m;
        xmlGcMemGet(&m.release, &m.allocate, &m.allocateAtomic, &m.reallocate, &m.duplicate);
        return m;
    };
    // Taken before the reading, like the other baselines above; taken afterwards, they would only
    // compare the changed state with itself.
    const MemoryFunctions memory = memoryFunctions();
    // libxml2 prints errors to stderr by default, so capturing shows whether the mismatched tag
    // below slips past the given stream.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    Outcome o = read("<problem><trs></rules></problem>");
    // Fetching the captured text also ends the capture, so the checks that follow print normally
    // again.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // everything went to the given stream
    EXPECT_EQ(o.fatal, "no TRS");
    EXPECT_NE(o.diagnostics, "");
    EXPECT_EQ(xmlGetExternalEntityLoader(), loader);
    EXPECT_EQ(xmlParserMaxDepth, depth);
    // The same exchange as above: it returns the callback found after the reading and installs the
    // original one.
    EXPECT_EQ(xmlRegisterNodeDefault(registerNode), registerNode);
    EXPECT_TRUE(memoryFunctions() == memory);
}

}  // namespace
