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

// The screen as the tool shows it, under the name zarvo: 91 lines and one more line feed
// (golden/help.txt; blanks at the line ends are part of it). The program name stands after
// the bullets of the seven command lines.
std::string expectedHelp(const std::string& p) {
    std::string screen = zarvo::testing::golden("help.txt");
    const std::string bullet = "* zarvo ";
    for (std::size_t at = screen.find(bullet); at != std::string::npos; at = screen.find(bullet, at + 1))
        screen.replace(at, bullet.size(), "* " + p + " ");
    return screen;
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
