// Scratch directories for the tests, and running a program in one: every test that touches
// files works in a fresh directory of its own, removed with its content afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zarvo::testing {

struct RunResult {
    int status = -1;  // exit status, or 128 + signal
    std::string out;  // standard output
    std::string err;  // standard error
};

struct RunOptions {
    std::string cwd;  // working directory of the run ("" = inherit)
    std::string argv0 = "zarvo";  // the name the tool is started under
    std::vector<std::pair<std::string, std::string>> env;  // added to (or replacing in) the environment
    std::string program;  // "" = the zarvo under test
};

/// Runs the program with the arguments, standard input from /dev/null, and collects
/// both output streams.
RunResult run(const std::vector<std::string>& args, const RunOptions& options = {});

/// The path of the source tree (for bundled examples and stand-in provers).
std::string sourceDir();

/// The bytes of tests/unit/golden/NAME: an expected output kept as the file it must equal.
std::string golden(const std::string& name);

/// A fresh directory under the system's temporary directory, removed with its content
/// (permissions a test took away are given back first).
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

/// A test that runs inside a fresh scratch directory: the directory is the current one
/// from SetUp to TearDown (for the functions that work in the current directory).
class InScratchDir : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Writes, reads and tests names relative to the current directory.
    static void put(const std::string& name, const std::string& text);
    static std::string get(const std::string& name);
    static bool has(const std::string& name);

    std::filesystem::path dir_;

private:
    std::unique_ptr<ScratchDir> scratch_;
    std::filesystem::path previous_;
};

}  // namespace zarvo::testing
