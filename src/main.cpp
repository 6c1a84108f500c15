// zarvo: encodings and termination provers for cycle rewriting, one request per run.
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "zarvo/cli/cli.h"
#include "zarvo/fatal.h"
#include "zarvo/sys/text_io.h"

namespace {

// Exit statuses of the tool: argument errors are ordinary output and end with success.
constexpr int kExitOk = 0;
constexpr int kExitFatal = 1;

int fail(const std::string& message) {
    std::cout.flush();
    std::cerr << zarvo::cli::programName() << ": " << message << '\n';
    std::cerr.flush();
    return kExitFatal;
}

}  // namespace

int main(int argc, char** argv) {
    // A file size limit fails a write as a full disk does, in every mode.
    zarvo::sys::ignoreFileSizeSignal();
    zarvo::cli::setProgramName(argc > 0 && argv[0] ? argv[0] : "zarvo");
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    try {
        zarvo::cli::dispatch(args);
    } catch (const zarvo::Fatal& e) {
        return fail(e.message());
    } catch (const std::bad_alloc&) {
        return fail("out of memory");
    } catch (const std::exception& e) {
        return fail(std::string("internal error: ") + e.what());
    }
    std::cout.flush();
    if (!std::cout) return fail("cannot write standard output");
    return kExitOk;
}
