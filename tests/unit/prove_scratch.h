// A fresh working directory for the prove-mode unit tests: prove mode keeps its files in
// the current directory, so each test enters its own and leaves it again.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace zarvo::testing {

class InScratchDir : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "zarvo-unit-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    static void put(const std::string& name, const std::string& text) {
        std::ofstream f(name, std::ios::binary);
        f << text;
        ASSERT_TRUE(f.good()) << name;
    }
    static std::string get(const std::string& name) {
        std::ifstream f(name, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static bool has(const std::string& name) {
        std::error_code ec;
        return std::filesystem::symlink_status(name, ec).type() != std::filesystem::file_type::not_found;
    }

    std::filesystem::path dir_;

private:
    std::filesystem::path previous_;
};

}  // namespace zarvo::testing
