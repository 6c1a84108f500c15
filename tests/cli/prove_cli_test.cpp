/*
 * Runs the program's prove requests in scratch directories and compares exit status, both output
 * streams and the files left behind with exact expectations. One group of tests passes faulty
 * argument lists, whose usage text arrives on standard output with status 0. The others use the
 * tool word "identity", which carries an input through parsing and encoding to a written problem
 * file without starting a prover. kIn and kInSRS are the input and the written form that most
 * cases share, and each table row gets a fresh ScratchDir, so no row depends on files of another.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "../common/scratch.h"

namespace {

using zarvo::testing::RunOptions;
using zarvo::testing::RunResult;
using zarvo::testing::ScratchDir;

// Changes nothing but argv0, so a run under this name differs from a default run only in what the
// program takes its own name to be.
zarvo::testing::RunOptions named(const std::string& argv0) {
    zarvo::testing::RunOptions options;
    options.argv0 = argv0;
    return options;
}
namespace fs = std::filesystem;

// The second rule has an empty right side, so each use also covers the empty word, which the
// written form shows as "c -> ,". The written form puts a comma after every rule, the last one
// too, and has no line feed at the end.
const std::string kIn = "a b -> b a\nc ->\n";
const std::string kInSRS = "(RULES \na b -> b a,\nc -> ,\n)";

std::string usageError(const std::string& message) {
    return "error: " + message + "\ntype 'zarvo help' to display all options\n";
}

TEST(ProveCli, ArgumentErrors) {
    // This text has two blanks after "prove" where the one for invalid arguments has a single
    // blank. Outputs are compared as whole strings, so the difference must stay.
    const std::string count = usageError("insufficient arguments:\nzarvo prove  TOOL OUTPUTOPT ENCODINGS INFILE");
    auto invalid = [](const std::string& reason) {
        return usageError("invalid arguments: " + reason + "\nzarvo prove TOOL OUTPUTOPT ENCODINGS INFILE");
    };
    struct Row {
        std::vector<std::string> args;
        std::string out;
    };
    // Five arguments are the minimum, counting "prove" and a trailing time limit. "PROVE aprove
    // simple -t60" has four and fails on the count, before any word is judged. The mode word and
    // the report word are accepted in capitals, but mixed case such as "Aprove" or "Long" is not.
    const Row rows[] = {
        {{"prove"}, count},
        {{"prove", "aprove", "simple", "in.srs"}, count},
        {{"PROVE", "aprove", "simple", "-t60"}, count},
        // "-t" counts only in last position; an "-o" there is the input file name.
        {{"prove", "aprove", "simple", "-t60", "in.srs"}, invalid("invalid encodings")},
        {{"prove", "aprove", "simple", "none", "in.srs", "-ofoo"}, invalid("invalid encodings")},
        // Judged in the order encodings, tool, report word, file.
        {{"prove", "bogus", "verbose", "bogus", "missing.srs"}, invalid("invalid encodings")},
        {{"prove", "bogus", "verbose", "none", "missing.srs"}, invalid("invalid tool")},
        {{"prove", "bogus", "simple", "none", "missing.srs"}, invalid("invalid tool")},
        {{"prove", "Aprove", "simple", "none", "in.srs"}, invalid("invalid tool")},
        {{"prove", "aprove", "verbose", "none", "missing.srs"}, invalid("invalid output option")},
        {{"prove", "aprove", "Long", "none", "in.srs"}, invalid("invalid output option")},
        {{"prove", "aprove", "simple", "none", "missing.srs"}, invalid("file: missing.srs doesn't exist")},
        {{"prove", "aprove", "simple", "none", "missing.srs", "-t60"}, invalid("file: missing.srs doesn't exist")},
        // Five arguments ending in "-t60": the empty encoding list, the file is "none".
        {{"prove", "aprove", "simple", "none", "-t60"}, invalid("file: none doesn't exist")},
        {{"prove", "aprove", "simple", "none", "sub"}, invalid("file: sub doesn't exist")},
        {{"PROVE", "identity", "SIMPLE", "NONE", "split2", "SPLIT2", "in.srs"}, invalid("invalid encodings")},
    };
    for (const Row& row : rows) {
        // Rows differ only in their arguments, so a failure message needs them to tell which row
        // it came from.
        SCOPED_TRACE(::testing::PrintToString(row.args));
        ScratchDir dir;
        dir.write("in.srs", kIn);
        // The directory serves the row that names "sub" as its input: a directory is reported like
        // a file that doesn't exist.
        fs::create_directory(dir.file("sub"));
        RunResult r = dir.run(row.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, row.out);
        EXPECT_EQ(r.err, "");
        // The request must stop before it writes anything, so the directory holds just what the
        // test put there. The expected names are in sorted order, as in the other listings.
        EXPECT_EQ(dir.list(), (std::vector<std::string>{"in.srs", "sub"}));
    }
}

TEST(ProveCli, ArgumentErrorsNameTheProgram) {
    ScratchDir dir;
    // The usage text names the program by the last component of argv0, here "cyc" from
    // "/opt/bin/cyc", both in the usage line and in the hint about help. The second run checks the
    // same for the other kind of message.
    RunResult r = dir.run({"prove", "aprove"}, named("/opt/bin/cyc"));
    EXPECT_EQ(r.out,
              "error: insufficient arguments:\ncyc prove  TOOL OUTPUTOPT ENCODINGS INFILE\n"
              "type 'cyc help' to display all options\n");
    r = dir.run({"prove", "aprove", "simple", "none", "x"}, named("/opt/bin/cyc"));
    EXPECT_EQ(r.out,
              "error: invalid arguments: file: x doesn't exist\ncyc prove TOOL OUTPUTOPT ENCODINGS INFILE\n"
              "type 'cyc help' to display all options\n");
}

TEST(ProveCli, IdentityInEveryReportFormat) {
    // kIn already ends in a line feed, so the one added before "Transformed Problem" shows as an
    // empty line.
    const std::string opening =
        "Input Problem\n=============\n" + kIn + "\nTransformed Problem\n====================\n" + kInSRS + "\n";
    struct Row {
        const char* word;
        std::string out;
    };
    const Row rows[] = {
        {"simple", "OK\n"}, {"SIMPLE", "OK\n"},         {"tabbed", "OK\n"},
        {"TABBED", "OK\n"}, {"long", opening + "OK\n"}, {"LONG", opening + "OK\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.word);
        ScratchDir dir;
        dir.write("in.txt", kIn);
        RunResult r = dir.run({"prove", "identity", row.word, "none", "in.txt"});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, row.out);
        EXPECT_EQ(r.err, "");
        // No run log, no working file: only the input and the written system.
        EXPECT_EQ(dir.list(), (std::vector<std::string>{"in.srs", "in.txt"}));
        // The problem file is written in every report format, including the two that print nothing
        // but "OK".
        EXPECT_EQ(dir.read("in.srs"), kInSRS);
        EXPECT_EQ(dir.read("in.txt"), kIn);
    }
}

TEST(ProveCli, IdentityLongShowsAnInputWithoutFinalLineFeedAsRead) {
    ScratchDir dir;
    // Without a final line feed in the input, the separator merely ends the last rule's line, and
    // no empty line comes before the next heading. The input is echoed as read, not written out
    // again from the parsed rules.
    dir.write("in.txt", "a b -> b a");
    RunResult r = dir.run({"prove", "identity", "long", "none", "in.txt"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "Input Problem\n=============\na b -> b a\nTransformed Problem\n====================\n"
              "(RULES \na b -> b a,\n)\nOK\n");
}

TEST(ProveCli, IdentityWritesBesideTheInput) {
    struct Row {
        std::string input;
        std::vector<std::string> encodings;
        std::string derived;
    };
    // The derived names themselves are the encoder's unit table; here one row shows the
    // executable writes under one, and the others that a working file's name elsewhere is fine.
    const Row rows[] = {
        {"sub.d/in.xml.txt", {"NONE", "none"}, "sub.d/in.xml.srs"},
        // Named like a working file, but not in the current directory.
        {"sub/srs", {}, "sub/srs.srs"},
        {"sub/tmp_srsfile1", {}, "sub/tmp_srsfile1.srs"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        ScratchDir dir;
        fs::create_directory(dir.file("sub"));
        fs::create_directory(dir.file("sub.d"));
        dir.write(row.input, kIn);
        std::vector<std::string> args = {"prove", "identity", "tabbed"};
        // The encodings stand between the report word and the input file, so they must go in
        // before the file name is appended.
        args.insert(args.end(), row.encodings.begin(), row.encodings.end());
        args.push_back(row.input);
        if (row.encodings.empty()) args.push_back("-t30");  // the empty list needs the option
        RunResult r = dir.run(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "OK\n");
        EXPECT_EQ(r.err, "");
        // Only the last extension is replaced: "sub.d/in.xml.txt" gives "sub.d/in.xml.srs", and
        // the dot in the directory name plays no part. A name without an extension, such as
        // "sub/srs", gets ".srs" appended.
        EXPECT_EQ(dir.read(row.derived), kInSRS);
        EXPECT_EQ(dir.read(row.input), kIn);
    }
}

TEST(ProveCli, IdentityOnAnInputUnderItsOwnDerivedNameWritesNothing) {
    ScratchDir dir;
    dir.write("in.srs", kIn);
    RunResult r = dir.run({"prove", "identity", "simple", "none", "in.srs"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "OK\n");
    // The derived name of "in.srs" is "in.srs" itself. Writing there would replace the user's text
    // with the "(RULES" form, so the input must keep its original text.
    EXPECT_EQ(dir.read("in.srs"), kIn);
    EXPECT_EQ(dir.list(), std::vector<std::string>{"in.srs"});
}

TEST(ProveCli, IdentityNeverLooksAtTheTimeLimit) {
    // A limit that is no number, is empty or is negative must pass as well as "-t60", because no
    // prover is started that could use it.
    for (const char* limit : {"-tabc", "-t", "-t60", "-t-5"}) {
        SCOPED_TRACE(limit);
        ScratchDir dir;
        dir.write("in.txt", kIn);
        RunResult r = dir.run({"prove", "identity", "simple", "none", "in.txt", limit});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "OK\n");
        EXPECT_EQ(r.err, "");
        // Five arguments: the empty encoding list.
        r = dir.run({"prove", "identity", "simple", "in.txt", limit});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "OK\n");
        EXPECT_EQ(dir.read("in.srs"), kInSRS);
    }
}

TEST(ProveCli, TheOpeningCleanUpRemovesEarlierWorkingFilesOnly) {
    ScratchDir dir;
    dir.write("in.txt", kIn);
    // The names cover problem files, prover output, settings and call scripts. Their text is
    // arbitrary, since removal goes by name alone.
    for (const char* name : {"tmp_tempfile", "tmp_outfile", "tmp_srsfile.srs", "tmp_srsfile1.srs", "tmp_srsfile2.srs",
                             "tmp_srsfile3.srs", "param", "r", "comp.conf", "frm", "err.out", "tmp_log",
                             "call_aprove.sh", "call_aproveA.sh", "call_brisel.sh", "call_ttt2.sh", "call_ttt2A.sh"})
        dir.write(name, "left over");
    // Files the clean-up must spare: "conf.sh" and "comp1.conf" have names close to those of
    // working files, and "other" stands for a user's own file.
    dir.write("conf.sh", "export X=1\n");
    dir.write("comp1.conf", "kept");
    dir.write("other", "kept");
    fs::create_directory(dir.file("srs"));  // a directory under a working-file name stays
    RunResult r = dir.run({"prove", "identity", "simple", "none", "in.txt"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "OK\n");
    EXPECT_EQ(dir.list(), (std::vector<std::string>{"comp1.conf", "conf.sh", "in.srs", "in.txt", "other", "srs"}));
    EXPECT_EQ(dir.read("conf.sh"), "export X=1\n");
    EXPECT_EQ(dir.read("comp1.conf"), "kept");
}

TEST(ProveCli, LongWithAFaultyInputPrintsNothing) {
    ScratchDir dir;
    // The second arrow makes the rule unreadable. Even the "Input Problem" part must be missing
    // from the output, so parsing has to succeed before the first heading is printed.
    dir.write("bad.txt", "a b -> -> c\n");
    RunResult r = dir.run({"prove", "identity", "long", "none", "bad.txt"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // rfind with position 0 can match only at the start, which makes this a test of the prefix.
    // The rest of the message is left open.
    EXPECT_EQ(r.err.rfind("zarvo: parse error", 0), 0u) << r.err;
    EXPECT_EQ(dir.list(), std::vector<std::string>{"bad.txt"});
}

}  // namespace
