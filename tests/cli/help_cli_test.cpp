/*
 * Checks the help screen byte for byte. One helper builds the full expected text around a program
 * name, another makes run options that carry a chosen name, and the tests compare real runs with
 * that text. Any change to the wording or blanks of the tool's screen therefore has to be made in
 * the expected text as well.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../common/scratch.h"

namespace {

using zarvo::testing::ScratchDir;

// Sets only the name the process is told it was started by; the other options keep their defaults,
// so the same binary runs under any name.
zarvo::testing::RunOptions named(const std::string& argv0) {
    zarvo::testing::RunOptions options;
    options.argv0 = argv0;
    return options;
}

// The screen as the tool shows it: 91 lines and one more line feed. Blanks at the line
// ends are part of it.
std::string expectedHelp(const std::string& p) {
    // Adjacent literals join before any + applies, so the text changes only where p is inserted:
    // four times in the option list and three times in the examples. The blanks before some line
    // feeds must survive editing, or the exact comparison fails.
    return std::string() +
           "AVAILABLE OPTIONS\n"
           " * " +
           p +
           " encode OUTPUTFORMAT ENCODINGS INFILE [-oOUTFILE]\n"
           "   Encode the string rewrite system in INFILE and print the encoded string\n"
           "   rewrite system on stdout (or write output to OUTFILE if provided by -o)\n"
           "    \n"
           " * " +
           p +
           " prove TOOL OUTPUTOPT ENCODINGS INFILE [-tTIMEOUT]\n"
           "   Prove termination of the encoded string or cycle rewrite relation.\n"
           "   An optional timeout in seconds can be set \n"
           "    \n"
           " * " +
           p +
           " statistic ENCODINGS INFILE\n"
           "   Print statistics of the encoded string rewrite system\n"
           "   \n"
           " * " +
           p +
           " help\n"
           "   Show help\n"
           "    \n"
           "ENCODINGS\n"
           "\n"
           " a sequence of encodings applied to the input from left to right \n"
           " (separated by whitespaces, without quotes, e.g. srscyc split )\n"
           " available encodings are:\n"
           "  none   = no encoding is applied\n"
           "  split  = encode cycle into string rewriting by splitting the rules\n"
           "  rotate = encode cycle into string rewriting by rotation and prefix rewriting\n"
           "  shift  = encode cycle into string rewriting by shifting and rewriting\n"
           "  srscyc = encode string rewriting into cycle rewriting \n"
           "\n"
           "OUTPUTFORMAT\n"
           "\n"
           " available formats are:\n"
           "  srs    = string rewrite system in text format\n"
           "  trs    = term rewrite system in text format\n"
           "\n"
           "TOOL   \n"
           "\n"
           " select the tool to prove termination\n"
           "\n"
           "      !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n"
           "      !!! ENSURE that the NECESSARY SOFTWARE is installed and           !!!\n"
           "      !!! ADJUST the pathes to your LOCAL CONFIGURATION in the file     !!!\n"
           "      !!!                                                               !!!\n"
           "      !!!        conf.sh                                                !!!\n"
           "      !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n"
           "\n"
           " available tools are:\n"
           "  brisel    = proves cycle termination by matrix interpretations\n"
           "  aprove    = termination prover AProVE\n"
           "  ttt2      = termination prover TTT2\n"
           "  combA1    = first brisel2 and if necessary the encoding split is applied\n"
           "              to the remaining termination problem and then AProVE is called\n"
           "  combA2    = first AProVE is applied to check for cycle nontermination,\n"
           "              then brisel2 and then split together with AProVE are applied\n"
           "  combT1    = first brisel2 and if necessary the encoding split is applied\n"
           "              to the remaining termination problem and then TTT2 is called\n"
           "  combT2    = first TTT2 is applied to check for cycle nontermination,\n"
           "              then brisel2 and then split together with TTT2 are applied\n"
           "          \n"
           "OUTPUTOPT\n"
           "\n"
           "  simple = only print the answer (yes/no/maybe)\n"
           "  long   = verbose output including input, output of prover asf.\n"
           "  tabbed = print the internal command, the answer, the time, separated by tabs\n"
           "      \n"
           "INFILE\n"
           " the format of the content is resolved by its file extension\n"
           "  .srs   = string rewrite system in text format\n"
           "  .xml   = string rewrite system in XML format of the TPDB\n"
           "      \n"
           "TIMEOUT\n"
           " a number of seconds\n"
           "      \n"
           "Configuration\n"
           "=============\n"
           " the available parameters can be adjusted in the file\n"
           "    conf.sh \n"
           "\n"
           "Examples\n"
           "========\n"
           "  * " +
           p +
           " encode trs srscyc split myinfile.srs -omyoutfile        \n"
           "    encodes the SRS in myinfile.srs by applying first the transformation \n"
           "    srscyc and thereafter the transformation split.\n"
           "    The generated rewrite system is written as a term rewrite system \n"
           "    into myoutfile\n"
           "        \n"
           "   * " +
           p +
           " prove brisel long none myinfile.xml -t60\n"
           "     proves cycle termination of the SRS in myinfile.xml using brisel\n"
           "     with long output and a timeout of 60sec.\n"
           "        \n"
           "   * " +
           p +
           " prove aprove simple split myinfile.srs\n"
           "     proves cycle termination of the SRS in myinfile.srs by first transforming\n"
           "     the system using the split-transformation and then running the prover\n"
           "     prover AProVE on the generated SRS with no timeout\n" +
           "\n";
}

TEST(HelpCli, TheWholeScreen) {
    ScratchDir dir;
    // The request word is accepted in both cases, and whatever follows it is ignored: neither
    // surplus words nor another request with a timeout that is no number turns the run into an
    // error.
    const std::vector<std::vector<std::string>> requests = {
        {"help"}, {"HELP"}, {"help", "extra", "words"}, {"help", "prove", "-tabc"}};
    for (const auto& args : requests) {
        SCOPED_TRACE(args.size());
        auto r = dir.run(args);
        EXPECT_EQ(r.status, 0);
        // Comparing the whole string also fixes the order of the sections and the blank line at
        // the end, which a search for single phrases would miss.
        EXPECT_EQ(r.out, expectedHelp("zarvo"));
        EXPECT_EQ(r.err, "");
    }
    // The directory started empty and must stay so: asking for help creates no file, whatever
    // words come after it.
    EXPECT_EQ(dir.list(), std::vector<std::string>{});
}

TEST(HelpCli, OnlyTheLastPathComponentOfTheProgramName) {
    ScratchDir dir;
    // Nothing has to exist at this path, since it is only passed as the program name. The
    // directories before the last slash must not show up, so the screen reads xyz where the other
    // test has zarvo.
    auto r = dir.run({"help"}, named("/usr/local/bin/xyz"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, expectedHelp("xyz"));
    // These searches use literals of their own instead of expectedHelp, so they still fail if the
    // tool and the helper both lose the same blanks.
    EXPECT_NE(r.out.find(" * xyz encode OUTPUTFORMAT ENCODINGS INFILE [-oOUTFILE]\n"), std::string::npos);
    // The lines the screen is most often mangled in.
    EXPECT_NE(r.out.find("\nTOOL   \n"), std::string::npos);
    // This line ends in eight blanks, which an editor that strips line ends would remove without
    // any visible change.
    EXPECT_NE(r.out.find("-omyoutfile        \n"), std::string::npos);
    // 91 lines give 91 line feeds, and the empty line that closes the screen adds one more.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 92);
}

}  // namespace
