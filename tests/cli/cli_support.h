// Running the built executable in scratch directories for the end-to-end tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zarvo::testing {

struct RunResult {
    int status = -1;   // exit status, or 128 + signal
    std::string out;   // standard output
    std::string err;   // standard error
};

struct RunOptions {
    std::string cwd;                                    // working directory of the run ("" = inherit)
    std::string argv0 = "zarvo";                        // the name the tool is started under
    std::vector<std::pair<std::string, std::string>> env;  // added to (or replacing in) the environment
    std::string program;                                // "" = the zarvo under test
};

/// Runs the program with the arguments, standard input from /dev/null, and collects
/// both output streams.
RunResult run(const std::vector<std::string>& args, const RunOptions& options = {});

/// A fresh directory under the system's temporary directory, removed with its content.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    void write(const std::string& name, const std::string& text) const;
    std::string read(const std::string& name) const;
    bool has(const std::string& name) const;
    /// The names in the directory, sorted.
    std::vector<std::string> list() const;
    /// Runs the tool with this directory as working directory.
    RunResult run(const std::vector<std::string>& args, RunOptions options = {}) const;

private:
    std::string path_;
};

/// The path of the source tree (for bundled examples and stand-in provers).
std::string sourceDir();

}  // namespace zarvo::testing
