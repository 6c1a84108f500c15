/*
 * Turns the argument list of one request into a help screen, an encoded text or file, a statistic
 * line or an error line. The first word picks the mode, and the mode's function is given the whole
 * list, so its operands start at index 1. The encode and statistic functions check the count,
 * convert the words, look for the file and report at most one failure before they hand over to the
 * encoder. Argument errors return normally, while a Fatal from the encoder passes through to the
 * caller.
 */
#include <iostream>

#include "zarvo/cli/cli.h"
#include "zarvo/encoder.h"
#include "zarvo/encoding.h"
#include "zarvo/sys/files.h"

namespace zarvo::cli {

using encoding::Encoding;

namespace {

// The name lives in a function-local static, so it is ready at the first use; until setProgramName
// assigns through this reference, messages say "zarvo".
std::string& storedProgramName() {
    static std::string name = "zarvo";
    return name;
}

// Takes from up to, but not including, to. An empty or reversed range gives an empty list: for
// "encode srs in.srs -oout.srs" both bounds are 2 and no encodings remain.
std::vector<std::string> slice(const std::vector<std::string>& args, std::size_t from, std::size_t to) {
    if (from >= to) return {};
    return std::vector<std::string>(args.begin() + static_cast<std::ptrdiff_t>(from),
                                    args.begin() + static_cast<std::ptrdiff_t>(to));
}

// A backward search that begins at position 0 can match only there, so the rest of the string is
// not scanned.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

void setProgramName(const std::string& argv0) {
    std::size_t slash = argv0.rfind('/');
    storedProgramName() = slash == std::string::npos ? argv0 : argv0.substr(slash + 1);
}

const std::string& programName() { return storedProgramName(); }

std::optional<Mode> getMode(const std::string& word) {
    static const std::pair<const char*, Mode> kWords[] = {
        {"ENCODE", Mode::ENCODE}, {"HELP", Mode::HELP}, {"PROVE", Mode::PROVE}, {"STATISTIC", Mode::STATISTIC},
        {"encode", Mode::ENCODE}, {"help", Mode::HELP}, {"prove", Mode::PROVE}, {"statistic", Mode::STATISTIC},
    };
    for (const auto& [text, mode] : kWords)
        if (word == text) return mode;
    return std::nullopt;
}

void displayErr(const std::string& message) {
    std::cout << "error: " << message << "\ntype '" << programName() << " help' to display all options\n";
}

void prettyStat(const types::Figures& figures, const std::string& label) {
    auto truth = [](bool b) { return b ? "True" : "False"; };
    std::cout << "File: \t" << label << "\tAlphabet:\t" << figures.alphabet << "\tRules:\t" << figures.rules
              << "\tSymbols:\t" << figures.symbols << "\tEmptyRHS:\t" << truth(figures.emptyRHS) << "\tEmptyLHS:\t"
              << truth(figures.emptyLHS) << '\n';
}

void dispatch(const std::vector<std::string>& args) {
    if (args.empty()) {
        displayErr("insufficient arguments: no mode given");
        return;
    }
    std::optional<Mode> mode = getMode(args[0]);
    if (!mode) {
        displayErr("invalid arguments: mode " + args[0] + " not supported");
        return;
    }
    switch (*mode) {
        case Mode::HELP: displayHelp(); return;
        case Mode::ENCODE: encodeMode(args); return;
        case Mode::STATISTIC: statisticMode(args); return;
        case Mode::PROVE: proveMode(args); return;
    }
}

void encodeMode(const std::vector<std::string>& args) {
    const std::string usage = programName() + " encode OUTPUTFORMAT ENCODINGS INFILE [-oOUTFILE]";
    const std::size_t n = args.size();
    if (n < 4) {
        displayErr("insufficient arguments:\n" + usage);
        return;
    }
    const std::string& last = args[n - 1];
    std::optional<std::string> output;
    std::string input;
    std::vector<std::string> words;
    // Only the last argument can be the option. For "encode srs rotate in.srs -oout.srs" n is 5,
    // so the output is "out.srs", the input is args[3] and the words are args[2] alone.
    if (startsWith(last, "-o")) {
        output = last.substr(2);
        input = args[n - 2];
        words = slice(args, 2, n - 2);
    } else {
        input = last;
        words = slice(args, 2, n - 1);
    }
    std::optional<encoder::Format> format = encoder::readFormat(args[1]);
    std::optional<std::vector<Encoding>> encs = encoding::getEncodings(words);
    const bool inputExists = sys::isFile(input);

    std::string reason;
    // With several faults the earliest test wins: a bad encoding word hides a bad format, and
    // either hides a missing file.
    if (!encs)
        reason = "invalid encodings";
    else if (!format)
        reason = "invalid format";
    else if (!inputExists)
        reason = "file: " + input + " doesn't exist";
    if (!reason.empty()) {
        displayErr("invalid arguments: " + reason + "\n" + usage);
        return;
    }

    if (output) {
        encoder::encodeAndWriteOutfile(*encs, *format, input, *output);
    } else {
        encoder::printSystem(*format, encoder::preparedChain(*encs, *format, input));
    }
}

void statisticMode(const std::vector<std::string>& args) {
    const std::string usage = programName() + " statistic ENCODINGS INFILE";
    const std::size_t n = args.size();
    if (n < 3) {
        displayErr("insufficient argument:\n" + usage);
        return;
    }
    const std::string& input = args[n - 1];
    // No option is recognised here: the last argument is the file, and whatever stands between it
    // and the mode word must be an encoding.
    std::optional<std::vector<Encoding>> encs = encoding::getEncodings(slice(args, 1, n - 1));
    const bool inputExists = sys::isFile(input);

    std::string reason;
    if (!encs)
        reason = "invalid encodings";
    else if (!inputExists)
        reason = "file: " + input + " doesn't exist";
    if (!reason.empty()) {
        displayErr("invalid arguments: " + reason + "\n" + usage);
        return;
    }

    // The label is the input name without its extension plus the infixes, so "dir/a.srs" under
    // rotate and split is shown as "dir/a-rotate-split".
    prettyStat(encoder::encodedFigures(*encs, input),
               encoder::splitExtension(input).first + encoding::encodingInfix(*encs));
}

// ---- named, but nothing in the tool calls them ------------------------------------------
// Kept under the vocabulary's names (see cli.h).

void prettyStat(const types::StringRewriteSystem& srs, const std::string& label) {
    prettyStat(types::figures(srs), label);
}

void tbd() { std::cout << "feature not implemented yet\n"; }

}  // namespace zarvo::cli
