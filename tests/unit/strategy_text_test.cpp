// The strategy text checked against its known figures: size, line shapes, definitions
// and the place and value of every time-dependent limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "zarvo/calls_param/seconds.h"
#include "zarvo/calls_param/strategy_text.h"

namespace {

using zarvo::calls_param::compconf;
using zarvo::calls_param::floorDiv;

// The lines of a text in which every line ends with a line feed.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    EXPECT_EQ(start, text.size()) << "text does not end with a line feed";
    return lines;
}

// Line numbers (from 1) of the lines that satisfy the predicate.
template <typename Pred>
std::vector<int> linesWhere(const std::vector<std::string>& lines, Pred pred) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (pred(lines[i])) numbers.push_back(static_cast<int>(i) + 1);
    return numbers;
}

std::vector<int> range(int from, int to) {
    std::vector<int> r;
    for (int i = from; i <= to; ++i) r.push_back(i);
    return r;
}

// The name a definition line begins with: capitals, digits and underscores, then "=" with
// or without blanks before it; nothing when the line begins no definition.
std::optional<std::string> definedName(const std::string& line) {
    const std::size_t end = line.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_");
    if (end == 0 || end == std::string::npos) return std::nullopt;
    const std::size_t eq = line.find_first_not_of(' ', end);
    if (eq == std::string::npos || line[eq] != '=') return std::nullopt;
    return line.substr(0, end);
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

TEST(StrategyText, SizeAndEndForTheDefaultBudget) {
    const std::string text = compconf(300);
    EXPECT_EQ(text.size(), 14160u);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 401);
    EXPECT_TRUE(text.ends_with("])))\n\n"));
    // With every number a single digit, the fixed text shows: 14,006 bytes plus 61 holes.
    EXPECT_EQ(compconf(1).size(), 14006u + 61u);
    EXPECT_EQ(compconf(300), compconf(mpz_class("300")));
}

TEST(StrategyText, LiteralLinesForTheDefaultBudget) {
    const std::vector<std::string> lines = linesOf(compconf(300));
    ASSERT_EQ(lines.size(), 401u);
    const std::map<int, std::string> expected = {
        {1, "# designed for the 2011 competition"},
        {2, "PRETRS = ((\\"},
        {51, " )*[50])"},
        {66, "  matrix -dim 1 -ib 4 -ob 5[20]|| \\"},
        {90, " (matrix -dp -dim 3 -ib 1 -ob 2[150] | matrix -dp -dim 3 -ib 2 -ob 3)[299] || \\"},
        {104, " ((bounds -dp -rfc -qc[100] | bounds -dp -rfc -all -qc)[150] || bounds -dp -qc[150]) || "},
        {117, " fail)}restore?)[299])*)"},
        {118, "SRS = ((PRESRS;(MAINSRS[299] || REV;MAINSRS[299])) || (sleep -t 20?;LABSRS))"},
        {241, "#CeTA does currently not support \"optimization of bounds\""},
        {323, ")[7]*;(rt -inv -force;SN)!)[299]"},
        {336, " then (var | con | (if srs then (SRS[299]) else (TRS[50] | HYDRA))) \\"},
        {339, "COMPLEXITY = COMPLEXITY"},
        {384, " matrix -cp -mul -dim 3 -ib 3 -ob 3 || \\"},
        {390, "CP1 = ((LINEARC)*) "},
        {399, " then ((sleep -t 50?;rlab;TRSCERT[299])! || (TRSCERT[299])! || (REV;SNTRSCERT[299])! ) \\"},
        {400, " else (TRSCERT[299])))"},
        {401, ""},
    };
    for (const auto& [n, line] : expected) {
        SCOPED_TRACE("line " + std::to_string(n));
        EXPECT_EQ(lines[n - 1], line);
    }
}

TEST(StrategyText, CharactersAndLineShapes) {
    const std::string text = compconf(300);
    for (char c : text) {
        ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << "byte " << int(static_cast<unsigned char>(c));
    }
    const std::vector<std::string> lines = linesOf(text);
    auto isComment = [](const std::string& l) { return l.starts_with("#"); };
    auto endsInBackslash = [](const std::string& l) { return l.ends_with("\\"); };

    EXPECT_EQ(linesWhere(lines, isComment),
              (std::vector<int>{1, 120, 121, 198, 199, 200, 201, 208, 241, 245, 246, 247, 248, 299, 334, 338, 397}));
    EXPECT_EQ(linesWhere(lines, [](const std::string& l) { return l.empty(); }),
              (std::vector<int>{61, 63, 119, 207, 277, 298, 328, 396, 401}));
    EXPECT_EQ(linesWhere(lines, endsInBackslash).size(), 317u);
    EXPECT_EQ(linesWhere(lines, [&](const std::string& l) { return isComment(l) && endsInBackslash(l); }),
              (std::vector<int>{199, 200, 201, 248}));
    EXPECT_EQ(linesWhere(lines, [](const std::string& l) { return l.starts_with(" "); }).size(), 308u);
    EXPECT_EQ(linesWhere(lines, [](const std::string& l) { return l.ends_with(" "); }),
              (std::vector<int>{97, 102, 104, 109, 390}));
    EXPECT_EQ(linesWhere(lines, [](const std::string& l) { return l.find('"') != std::string::npos; }),
              (std::vector<int>{241}));
    EXPECT_EQ(std::count(lines[240].begin(), lines[240].end(), '"'), 2);
}

TEST(StrategyText, DefinitionsAndContinuations) {
    const std::vector<std::string> lines = linesOf(compconf(300));
    std::vector<std::string> names;
    bool continues = false;  // the previous definition line ended with a backslash
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + line);
        if (line.empty() || line.starts_with("#")) {
            EXPECT_FALSE(continues) << "a definition is cut by an empty or comment line";
            continue;
        }
        if (!continues) {
            const std::optional<std::string> name = definedName(line);
            ASSERT_TRUE(name) << "a line outside any definition";
            names.push_back(*name);
        }
        continues = line.ends_with("\\");
    }
    EXPECT_FALSE(continues);
    EXPECT_EQ(names.size(), 62u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 58u);
    for (const char* twice : {"COMPLEXITY", "CP1", "CP2", "CP3"}) {
        SCOPED_TRACE(twice);
        EXPECT_EQ(std::count(names.begin(), names.end(), twice), 2);
    }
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

TEST(StrategyText, FloorDivisionRoundsTowardMinusInfinity) {
    EXPECT_EQ(floorDiv(-7, 2), -4);
    EXPECT_EQ(floorDiv(-1, 4), -1);
    EXPECT_EQ(floorDiv(-8, 4), -2);
    EXPECT_EQ(floorDiv(7, 4), 1);
    EXPECT_EQ(floorDiv(0, 15), 0);
    EXPECT_EQ(floorDiv(mpz_class("-1234567890123456789012345678901"), 2),
              mpz_class("-617283945061728394506172839451"));
}

}  // namespace
