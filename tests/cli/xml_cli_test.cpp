/*
 * Runs the tool on XML problems in scratch directories and compares exit status, both output
 * streams and the files left behind. A shared well-formed problem with one strict and one relative
 * rule serves the success cases, and the last test hands it directly to the library's reader. The
 * failure and external-entity tests go through tables whose rows each write a new in.xml. Where a
 * run must fail, the text from "zarvo: " on is compared separately from the parser diagnostics
 * that may precede it.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../common/scratch.h"
#include "../common/xml_diagnostics.h"
#include "zarvo/encoder.h"

namespace {

using zarvo::testing::ScratchDir;

// a b -> b a as a strict rule, c -> (empty) as a relative rule placed first.
const char* const kProblem =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<problem type=\"termination\">\n"
    "  <trs>\n"
    "    <rules>\n"
    "      <relrules><rule><lhs><funapp><name>c</name><arg><var>x</var></arg></funapp></lhs>"
    "<rhs><var>x</var></rhs></rule></relrules>\n"
    "      <rule>\n"
    "        <lhs><funapp><name>a</name><arg><funapp><name>b</name><arg><var>x</var></arg></funapp></arg></funapp></lhs>\n"
    "        <rhs><funapp><name>b</name><arg><funapp><name>a</name><arg><var>x</var></arg></funapp></arg></funapp></rhs>\n"
    "      </rule>\n"
    "    </rules>\n"
    "    <signature><funcsym><name>a</name><arity>1</arity></funcsym></signature>\n"
    "  </trs>\n"
    "  <strategy>FULL</strategy>\n"
    "</problem>\n";

TEST(XmlCli, EncodeAndStatisticReadXmlInput) {
    ScratchDir dir;
    dir.write("in.xml", kProblem);

    auto srs = dir.run({"encode", "srs", "none", "in.xml"});
    EXPECT_EQ(srs.status, 0);
    // The strict rule is printed first although the relative one stands first in the document, and
    // an empty right side leaves nothing between the arrow and the comma.
    EXPECT_EQ(srs.out, "(RULES \na b -> b a,\nc -> ,\n)\n");
    EXPECT_EQ(srs.err, "");

    auto trs = dir.run({"encode", "trs", "none", "in.xml", "-oout.trs"});
    EXPECT_EQ(trs.status, 0);
    EXPECT_EQ(trs.out, "");
    // As terms, each symbol becomes a unary function around the variable: the word a b is a(b(X)),
    // and the empty right side of c is the bare X.
    EXPECT_EQ(dir.read("out.trs"), "(VAR X)\n(RULES\n   a(b(X)) -> b(a(X))\n   c(X) -> X\n\n)\n");

    auto stat = dir.run({"statistic", "none", "in.xml"});
    EXPECT_EQ(stat.status, 0);
    // The alphabet is a, b and c. The symbols add up over both sides of both rules: 2 + 2 for a b
    // -> b a and 1 + 0 for c, which makes 5.
    EXPECT_EQ(stat.out, "File: \tin\tAlphabet:\t3\tRules:\t2\tSymbols:\t5\tEmptyRHS:\tTrue\tEmptyLHS:\tFalse\n");
    EXPECT_EQ(stat.err, "");
}

TEST(XmlCli, OnlyTheExactLastExtensionSelectsXml) {
    ScratchDir dir;
    // The label drops just the last extension, so in.tar.xml is reported as in.tar.
    dir.write("in.tar.xml", kProblem);
    auto tar = dir.run({"statistic", "none", "in.tar.xml"});
    EXPECT_EQ(tar.status, 0);
    EXPECT_EQ(tar.out, "File: \tin.tar\tAlphabet:\t3\tRules:\t2\tSymbols:\t5\tEmptyRHS:\tTrue\tEmptyLHS:\tFalse\n");

    // The content is plain rule text, which is not XML. A clean run therefore shows that the
    // upper-case extension did not select the XML reader.
    dir.write("in.XML", "a b -> b a\n");
    auto upper = dir.run({"encode", "srs", "none", "in.XML"});
    EXPECT_EQ(upper.status, 0);
    EXPECT_EQ(upper.out, "(RULES \na b -> b a,\n)\n");
    EXPECT_EQ(upper.err, "");
}

TEST(XmlCli, FailuresEndTheRunBeforeAnythingIsWritten) {
    const std::string rule =
        "<rule><lhs><funapp><name>a</name><arg><var>x</var></arg></funapp></lhs>"
        "<rhs><var>x</var></rhs></rule>";
    // Wraps the rules and a signature in the elements every row needs, so that a row spells out
    // just the part that makes it fail.
    auto problem = [&](const std::string& rules, const std::string& signature) {
        return "<problem><trs><rules>" + rules + "</rules>" + signature + "</trs><strategy>FULL</strategy></problem>\n";
    };
    // The xml output format never uses the rules: only a failure met while the file is read
    // comes before its own "feature not implemented yet...".
    struct Case {
        const char* what;
        const char* message;
        std::string text;
        // What the xml output format ends with: the same message where reading itself fails,
        // otherwise the format's own, because the rules are not looked at.
        const char* asXml;
    } cases[] = {
        {"empty file", "no TRS", "", "no TRS"},
        {"two problems", "more than one TRS",
         "<set>" + problem(rule, "<signature/>") + problem(rule, "<signature/>") + "</set>", "more than one TRS"},
        {"theory", "cannot handle theories", problem(rule, "<signature><theory/></signature>"),
         "feature not implemented yet..."},
        // The first rule is fine, so a reader that wrote as it converted would have begun.
        {"constant", "not an SRS",
         problem(rule + "<rule><lhs><funapp><name>k</name></funapp></lhs><rhs><var>x</var></rhs></rule>",
                 "<signature/>"),
         "feature not implemented yet..."},
        // Neither dropped nor doubled: a rule without its right side, a funapp with two names.
        {"rule without rhs", "not an SRS",
         problem(rule + "<rule><lhs><funapp><name>k</name><arg><var>x</var></arg></funapp></lhs></rule>",
                 "<signature/>"),
         "feature not implemented yet..."},
        {"two names", "not an SRS",
         problem("<rule><lhs><funapp><name>p</name><name>q</name><arg><var>x</var></arg></funapp></lhs>"
                 "<rhs><var>x</var></rhs></rule>",
                 "<signature/>"),
         "feature not implemented yet..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        dir.write("in.xml", c.text);
        // A sentinel in the place of the output: opening the file for writing before the failure
        // is known would already have emptied it.
        dir.write("out.srs", "keep me");
        const std::string expectedErr = std::string("zarvo: ") + c.message + "\n";

        auto toFile = dir.run({"encode", "srs", "none", "in.xml", "-oout.srs"});
        EXPECT_EQ(toFile.status, 1);
        EXPECT_EQ(toFile.out, "");
        // Cuts off diagnostics printed earlier, then compares to the end, so the failure must be
        // the last thing written. Without any "zarvo: " find gives npos and substr throws, which
        // fails the test as well.
        EXPECT_EQ(toFile.err.substr(toFile.err.find("zarvo: ")), expectedErr);
        EXPECT_EQ(dir.read("out.srs"), "keep me");

        // Without -o the rules would go to standard output, so here an early start would show up
        // as printed text rather than as a changed file.
        auto printed = dir.run({"encode", "srs", "none", "in.xml"});
        EXPECT_EQ(printed.status, 1);
        EXPECT_EQ(printed.out, "");
        EXPECT_EQ(printed.err.substr(printed.err.find("zarvo: ")), expectedErr);

        // Uses a real encoding in place of none, so the counting behind an encoding step must also
        // stay silent when the input fails.
        auto stat = dir.run({"statistic", "split", "in.xml"});
        EXPECT_EQ(stat.status, 1);
        EXPECT_EQ(stat.out, "");

        auto xml = dir.run({"encode", "xml", "none", "in.xml", "-oout.srs"});
        EXPECT_EQ(xml.status, 1);
        EXPECT_EQ(xml.err.substr(xml.err.find("zarvo: ")), std::string("zarvo: ") + c.asXml + "\n");
        EXPECT_EQ(dir.read("out.srs"), "keep me");
    }
}

using zarvo::testing::isDiagnosticLine;

TEST(XmlCli, DiagnosticsAreOursAlone) {
    ScratchDir dir;
    // The closing tag that does not match stands on the third line, which is the line number
    // expected in the first diagnostic below.
    dir.write("in.xml", "<?xml version=\"1.0\"?>\n<problem>\n  <trs></rules>\n</problem>\n");
    auto r = dir.run({"encode", "srs", "none", "in.xml"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // Our one-line form for every diagnostic, nothing libxml2 prints on its own, then the failure.
    std::istringstream lines(r.err);
    std::string line, last;
    int diagnostics = 0;
    while (std::getline(lines, line)) {
        // Checks one line behind the reading: a line is judged once another follows it. Two
        // diagnostics and the failure give diagnostics = 2 and leave the failure in last,
        // unchecked by the loop.
        if (!last.empty()) {
            EXPECT_TRUE(isDiagnosticLine(last)) << last;
            ++diagnostics;
        }
        last = line;
    }
    EXPECT_GE(diagnostics, 1);
    // rfind with position 0 can match at the start alone, so this is a test for a prefix.
    EXPECT_EQ(r.err.rfind("in.xml:3: fatal error: ", 0), 0u) << r.err;
    EXPECT_EQ(last, "zarvo: no TRS");
}

TEST(XmlCli, ExternalResourcesAreNeverRead) {
    struct Case {
        const char* what;
        std::string head;  // before the problem element
        std::string name;  // the text of the symbol's name
        std::string refused;  // the reference the diagnostic names
    };
    // Declared before the table because one row builds an absolute URL from this directory's path.
    ScratchDir dir;
    dir.write("secret.txt", "TOPSECRET");
    // The DTD defines the same entity with the same marker text, so loading it by either of the
    // two DTD rows would make the text appear too.
    dir.write("secret.dtd", "<!ENTITY sec \"TOPSECRET\">\n");
    const Case cases[] = {
        {"external general entity", "<!DOCTYPE problem [<!ENTITY sec SYSTEM \"secret.txt\">]>\n", "&sec;",
         "secret.txt"},
        {"external entity by absolute URL",
         "<!DOCTYPE problem [<!ENTITY sec SYSTEM \"file://" + dir.file("secret.txt") + "\">]>\n", "&sec;",
         "file://" + dir.file("secret.txt")},
        {"external DTD", "<!DOCTYPE problem SYSTEM \"secret.dtd\">\n", "&sec;", "secret.dtd"},
        {"external parameter entity", "<!DOCTYPE problem [<!ENTITY % p SYSTEM \"secret.dtd\"> %p;]>\n", "&sec;",
         "secret.dtd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The entity stands as the symbol's name, so a resource that was loaded would carry its
        // content into the printed rules.
        dir.write("in.xml", c.head + "<problem><trs><rules><rule><lhs><funapp><name>" + c.name +
                                "</name><arg><var>x</var></arg></funapp></lhs><rhs><var>x</var></rhs></rule>"
                                "</rules><signature/></trs><strategy>FULL</strategy></problem>\n");
        auto r = dir.run({"encode", "srs", "none", "in.xml"});
        EXPECT_EQ(r.out.find("TOPSECRET"), std::string::npos) << r.out;
        EXPECT_EQ(r.err.find("TOPSECRET"), std::string::npos) << r.err;
        // The diagnostic must quote the reference as the document spells it: secret.txt for the
        // relative row, the whole file URL for the absolute one.
        EXPECT_NE(r.err.find(": error: external entity \"" + c.refused + "\""), std::string::npos) << r.err;
    }
}

TEST(XmlCli, GetXmlReturnsTheRules) {
    ScratchDir dir;
    dir.write("in.xml", kProblem);
    // The full path is needed since this call runs in the test's own process. The strict rule
    // comes first again, and the empty right side is an empty word, not a missing rule.
    EXPECT_EQ(zarvo::encoder::getXML(dir.file("in.xml")),
              (std::vector<zarvo::text_model::Rule>{{{"a", "b"}, {"b", "a"}}, {{"c"}, {}}}));
}

}  // namespace
