// The strategy text: the default budget's text byte for byte against its golden file, and
// the place and value of every time-dependent limit for other budgets.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../common/scratch.h"
#include "zarvo/calls_param/strategy_text.h"

namespace {

using zarvo::calls_param::compconf;

// The lines of a text in which every line ends with a line feed.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    EXPECT_EQ(start, text.size()) << "text does not end with a line feed";
    return lines;
}

std::vector<int> range(int from, int to) {
    std::vector<int> r;
    for (int i = from; i <= to; ++i) r.push_back(i);
    return r;
}

// Where the time-dependent limits stand: per line, the kinds in their order on the line
// (1: T-1, 2: T div 2, 3: T div 3, 6: T div 6, 15: T div 15).
std::map<int, std::vector<int>> holePlaces() {
    std::map<int, std::vector<int>> places;
    for (int n : range(66, 83)) places[n] = {15};
    for (int n : range(86, 92)) places[n] = {1};
    for (int n : range(94, 97)) places[n] = {1};
    for (int n : range(99, 102)) places[n] = {1};
    places[90] = {2, 1};
    places[104] = {3, 2, 2};
    for (int n : range(106, 108)) places[n] = {6};
    places[109] = {2};
    places[117] = {1};
    places[118] = {1, 1};
    for (int n : {51, 58, 191, 203, 235, 266, 272}) places[n] = {6};
    places[182] = {2};
    places[295] = {1};
    places[323] = {1};
    places[327] = {1};
    places[336] = {1, 6};
    places[399] = {1, 1, 1};
    places[400] = {1};
    return places;
}

// Everything written between "[" and "]" on the line, in order.
std::vector<std::string> bracketed(const std::string& line) {
    std::vector<std::string> found;
    for (std::size_t open = line.find('['); open != std::string::npos; open = line.find('[', open + 1)) {
        std::size_t close = line.find(']', open);
        if (close == std::string::npos) break;
        found.push_back(line.substr(open + 1, close - open - 1));
    }
    return found;
}

TEST(StrategyText, TheDefaultBudgetsTextIsTheGoldenFile) {
    EXPECT_EQ(compconf(300), zarvo::testing::golden("comp-300.conf"));
}

TEST(StrategyText, HolesStandWhereTheLimitsAre) {
    // A budget whose five numbers are long and distinct, so no fixed limit can pass for one.
    const mpz_class T("1234567890123456789012345678901");
    const std::map<int, std::string> value = {
        {1, "1234567890123456789012345678900"}, {2, "617283945061728394506172839450"},
        {3, "411522630041152263004115226300"},  {6, "205761315020576131502057613150"},
        {15, "82304526008230452600823045260"},
    };
    const std::vector<std::string> lines = linesOf(compconf(T));
    const std::map<int, std::vector<int>> places = holePlaces();
    int holes = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        SCOPED_TRACE("line " + std::to_string(n));
        std::vector<int> kinds;
        for (const std::string& inside : bracketed(lines[i])) {
            for (const auto& [kind, text] : value)
                if (inside == text) kinds.push_back(kind);
        }
        // The long numbers appear nowhere but in their brackets.
        for (const auto& [kind, text] : value) {
            std::size_t count = 0;
            for (std::size_t p = lines[i].find(text); p != std::string::npos; p = lines[i].find(text, p + 1)) ++count;
            EXPECT_EQ(count, static_cast<std::size_t>(std::count(kinds.begin(), kinds.end(), kind)));
        }
        auto it = places.find(n);
        EXPECT_EQ(kinds, it == places.end() ? std::vector<int>{} : it->second);
        holes += static_cast<int>(kinds.size());
    }
    EXPECT_EQ(holes, 61);
    EXPECT_EQ(places.size(), 54u);
}

TEST(StrategyText, HoleValuesFollowFloorDivision) {
    struct Row {
        const char* T;
        std::map<int, std::string> value;  // kind -> printed number
    };
    const Row rows[] = {
        {"300", {{1, "299"}, {2, "150"}, {3, "100"}, {6, "50"}, {15, "20"}}},
        {"14", {{1, "13"}, {2, "7"}, {3, "4"}, {6, "2"}, {15, "0"}}},
        {"15", {{1, "14"}, {2, "7"}, {3, "5"}, {6, "2"}, {15, "1"}}},
        {"1", {{1, "0"}, {2, "0"}, {3, "0"}, {6, "0"}, {15, "0"}}},
        {"0", {{1, "-1"}, {2, "0"}, {3, "0"}, {6, "0"}, {15, "0"}}},
        {"-7", {{1, "-8"}, {2, "-4"}, {3, "-3"}, {6, "-2"}, {15, "-1"}}},
    };
    const std::map<int, std::vector<int>> places = holePlaces();
    const std::vector<std::string> longLines = linesOf(compconf(mpz_class("1234567890123456789012345678901")));
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("T = ") + row.T);
        const std::vector<std::string> lines = linesOf(compconf(mpz_class(row.T)));
        ASSERT_EQ(lines.size(), 401u);
        for (const auto& [n, kinds] : places) {
            SCOPED_TRACE("line " + std::to_string(n));
            // The brackets of the line with the long budget show which ones are holes.
            const std::vector<std::string> got = bracketed(lines[n - 1]);
            const std::vector<std::string> mark = bracketed(longLines[n - 1]);
            ASSERT_EQ(got.size(), mark.size());
            std::vector<std::string> holeValues, expected;
            for (std::size_t k = 0; k < got.size(); ++k)
                if (mark[k].size() > 20) holeValues.push_back(got[k]);
            for (int kind : kinds) expected.push_back(row.value.at(kind));
            EXPECT_EQ(holeValues, expected);
        }
    }
}

}  // namespace
