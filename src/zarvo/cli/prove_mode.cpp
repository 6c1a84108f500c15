// Prove mode's argument checks: count, the trailing "-t" option, the words and the file,
// judged in a fixed order with only the first failure reported.
#include "zarvo/cli/cli.h"
#include "zarvo/encoding.h"
#include "zarvo/prove/driver.h"
#include "zarvo/prove/tool.h"
#include "zarvo/sys/files.h"
#include "zarvo/timeout.h"

namespace zarvo::cli {

void proveMode(const std::vector<std::string>& args) {
    const std::size_t n = args.size();
    if (n < 5) {
        // Two blanks after "prove" in this one message, as the tool has always printed it.
        displayErr("insufficient arguments:\n" + programName() + " prove  TOOL OUTPUTOPT ENCODINGS INFILE");
        return;
    }
    const std::string usage = programName() + " prove TOOL OUTPUTOPT ENCODINGS INFILE";

    // "-t" counts only as the whole last argument's prefix; its text is judged (and turned
    // into a number) only where a script needs the number, so "identity" never looks at it.
    const std::string& last = args[n - 1];
    Timeout timeout;
    std::string input = last;
    std::size_t wordsEnd = n - 1;
    if (last.rfind("-t", 0) == 0) {
        timeout = last.substr(2);
        input = args[n - 2];
        wordsEnd = n - 2;
    }
    const std::vector<std::string> words(args.begin() + 3, args.begin() + static_cast<std::ptrdiff_t>(wordsEnd));

    std::optional<prove::TOOL> tool = prove::readTool(args[1]);
    std::optional<prove::OUTPUTOPT> opt = prove::getOutputOpt(args[2]);
    std::optional<std::vector<encoding::Encoding>> encs = encoding::getEncodings(words);
    const bool inputExists = sys::isFile(input);

    std::string reason;
    if (!encs)
        reason = "invalid encodings";
    else if (!tool)
        reason = "invalid tool";
    else if (!opt)
        reason = "invalid output option";
    else if (!inputExists)
        reason = "file: " + input + " doesn't exist";
    if (!reason.empty()) {
        displayErr("invalid arguments: " + reason + "\n" + usage);
        return;
    }

    prove::run(*tool, *opt, *encs, input, timeout);
}

}  // namespace zarvo::cli
