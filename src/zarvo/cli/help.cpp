// The help screen: one fixed block of 91 lines with the program name in seven of them.
// One literal per line so that the blanks at the line ends stay visible and survive editors.
#include <iostream>
#include <string_view>

#include "zarvo/cli/cli.h"

namespace zarvo::cli {

namespace {

// Stands for the program name; no other braces occur in the text.
constexpr std::string_view kProgram = "{program}";

// The compiler joins adjacent literals into one string, so each line has to carry its own line
// feed; a literal without it would run into the next one. Markers must be spelled exactly like
// kProgram, because helptext searches for that text and prints everything else as it stands.
// Adding or removing a line or a marker also changes the counts stated in the comments here and in
// cli.h.
constexpr std::string_view kHelpTemplate =
    "AVAILABLE OPTIONS\n"
    " * {program} encode OUTPUTFORMAT ENCODINGS INFILE [-oOUTFILE]\n"
    "   Encode the string rewrite system in INFILE and print the encoded string\n"
    "   rewrite system on stdout (or write output to OUTFILE if provided by -o)\n"
    "    \n"
    " * {program} prove TOOL OUTPUTOPT ENCODINGS INFILE [-tTIMEOUT]\n"
    "   Prove termination of the encoded string or cycle rewrite relation.\n"
    "   An optional timeout in seconds can be set \n"
    "    \n"
    " * {program} statistic ENCODINGS INFILE\n"
    "   Print statistics of the encoded string rewrite system\n"
    "   \n"
    " * {program} help\n"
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
    "  * {program} encode trs srscyc split myinfile.srs -omyoutfile        \n"
    "    encodes the SRS in myinfile.srs by applying first the transformation \n"
    "    srscyc and thereafter the transformation split.\n"
    "    The generated rewrite system is written as a term rewrite system \n"
    "    into myoutfile\n"
    "        \n"
    "   * {program} prove brisel long none myinfile.xml -t60\n"
    "     proves cycle termination of the SRS in myinfile.xml using brisel\n"
    "     with long output and a timeout of 60sec.\n"
    "        \n"
    "   * {program} prove aprove simple split myinfile.srs\n"
    "     proves cycle termination of the SRS in myinfile.srs by first transforming\n"
    "     the system using the split-transformation and then running the prover\n"
    "     prover AProVE on the generated SRS with no timeout\n";

}  // namespace

// Builds the screen in one pass from left to right: the template text before a marker, then the
// program name, and after the last marker the remaining text. An empty program name is accepted
// and leaves nothing in the marker's place.
std::string helptext(const std::string& program) {
    // Markers are found in the template, never in the result, so a program name that
    // happens to contain the marker is inserted as it stands.
    std::string text;
    // Invariant: the template before this offset is already in text, with its markers replaced.
    std::size_t from = 0;
    // The assignment sits in the condition so that npos ends the loop before it can reach the
    // substr arithmetic. The first round finds at = 21, after the 18 characters of the heading
    // line with its line feed and the three of " * ".
    for (std::size_t at; (at = kHelpTemplate.find(kProgram, from)) != std::string_view::npos;) {
        // The second argument of substr is a count, not an end position, hence at - from. Two
        // markers side by side would give a count of 0 and append nothing.
        text.append(kHelpTemplate.substr(from, at - from));
        text.append(program);
        // Steps over the nine characters of the marker, so the first round leaves from at 21 + 9 =
        // 30. Without this step the same marker would be found again and the loop would not end.
        from = at + kProgram.size();
    }
    // The loop leaves the text behind the last marker uncopied. If the template ended in a marker,
    // from would equal its size, for which substr yields an empty view; a template without markers
    // would be copied whole here.
    text.append(kHelpTemplate.substr(from));
    return text;
}

// The text already ends in a line feed, so the added one shows as a blank line. The name is read
// at the time of the call, so setProgramName has to run first.
void displayHelp() { std::cout << helptext(programName()) + "\n"; }

}  // namespace zarvo::cli
