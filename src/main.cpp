// zarvo: encodings and termination provers for cycle rewriting, one request per run.
#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "zarvo/cli/cli.h"
#include "zarvo/fatal.h"
#include "zarvo/sys/text_io.h"

namespace {

// Exit statuses of the tool: argument errors are ordinary output and end with success.
constexpr int kExitOk = 0;
constexpr int kExitFatal = 1;

// Under an address-space limit so small that the constants made before main find no
// memory, the C++ runtime would abort ("terminate called ..."). Until main's own handlers
// stand, such a run ends with the fatal line of that instead. Only system calls: nothing
// else is known to work then.
[[noreturn]] void outOfMemoryBeforeMain() {
    constexpr std::string_view tail = ": out of memory\n";
    const char* name = program_invocation_short_name;
    if (::write(STDERR_FILENO, name, std::strlen(name)) >= 0) {
        if (::write(STDERR_FILENO, tail.data(), tail.size()) < 0) {
            // Nothing more can be said.
        }
    }
    ::_exit(kExitFatal);
}

// Made first of all the program's objects, so that it stands when the others are made.
struct BeforeMain {
    std::terminate_handler runtime = std::set_terminate(outOfMemoryBeforeMain);
};
[[gnu::init_priority(101)]] BeforeMain beforeMain;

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
    try {
        std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
        std::set_terminate(beforeMain.runtime);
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
