/*
 * Fixed cases and a slow reference check the choice of fresh names; further tests check the ways
 * of reading the resulting map. fresh and freshI take the names in use and the wanted names and
 * return pairs with the last wanted name first. The readers depend on that order: Lookup answers
 * with the first pair of a name, while ownEntry and FreshNames go by the position in the wanted
 * list. Two short tests at the end cover tuple access and the order of an alphabet.
 */
#include <gtest/gtest.h>

#include <random>

#include "encodings_support.h"
#include "zarvo/encodings/tools.h"
#include "zarvo/encodings/uncalled.h"

namespace {

using zarvo::encodings::tools::fresh;
using zarvo::encodings::tools::freshI;
using zarvo::encodings::tools::Lookup;
using zarvo::encodings::tools::NameMap;
using Names = std::vector<std::string>;

struct FreshCase {
    const char* name;
    // Put in front of a blocked name, once more for each further candidate that is blocked too.
    char prefix;
    Names used;
    Names wanted;
    NameMap expected;  // first pair first: the reverse of the wanted list
};

// With a and b in use and a, b, a wanted, the first a becomes Aa and b becomes Ab. The second a
// finds both a and Aa taken and becomes AAa. Read backwards this is the expected list. A wanted
// name that is free stays as it is.
TEST(Fresh, GivesTheFirstFreeNameInReverseOrder) {
    const FreshCase cases[] = {
        {"nothing wanted", 'A', {}, {}, {}},
        {"in use", 'A', {"a"}, {"a"}, {{"a", "Aa"}}},
        {"the first candidate in use too", 'A', {"a", "Aa"}, {"a"}, {{"a", "AAa"}}},
        {"repeated wanted name", 'A', {"a", "b"}, {"a", "b", "a"}, {{"a", "AAa"}, {"b", "Ab"}, {"a", "Aa"}}},
        {"three times the same", 'A', {}, {"x", "x", "x"}, {{"x", "AAx"}, {"x", "Ax"}, {"x", "x"}}},
        {"a given name blocks a later wanted one", 'A', {"Ax"}, {"x", "Ax"}, {{"Ax", "AAx"}, {"x", "x"}}},
        {"only the given prefix is put in front", 'X', {"Ax"}, {"x", "Ax"}, {{"Ax", "XAx"}, {"x", "x"}}},
        {"the empty name", 'A', {"a"}, {"", "", "a"}, {{"a", "Aa"}, {"", "A"}, {"", ""}}},
        {"markers twice",
         'A',
         {"R", "E", "L", "a"},
         {"R", "E", "L", "R", "E", "L", "a"},
         {{"a", "Aa"}, {"L", "AAL"}, {"E", "AAE"}, {"R", "AAR"}, {"L", "AL"}, {"E", "AE"}, {"R", "AR"}}},
        {"markers twice, prefix X",
         'X',
         {"R", "E", "L", "a"},
         {"R", "E", "L", "R", "E", "L", "a"},
         {{"a", "Xa"}, {"L", "XXL"}, {"E", "XXE"}, {"R", "XXR"}, {"L", "XL"}, {"E", "XE"}, {"R", "XR"}}},
        {"a longer text is not blocked", 'A', {"a"}, {"ab", "ba"}, {{"ba", "ba"}, {"ab", "ab"}}},
        {"used and given names on one chain",
         'A',
         {"A", "AAA"},
         {"A", "A", "a"},
         {{"a", "a"}, {"A", "AAAA"}, {"A", "AA"}}},
        {"names of prefix characters only", 'A', {"", "A"}, {"", "AA"}, {{"AA", "AAA"}, {"", "AA"}}},
    };
    for (const FreshCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(freshI(c.prefix, c.used, c.wanted), c.expected);
        // fresh takes no prefix and must agree with freshI for A, so the cases with X cannot be
        // compared with it.
        if (c.prefix == 'A') {
            EXPECT_EQ(fresh(c.used, c.wanted), c.expected);
        }
    }
}

// The chooser against the plain statement of the rule, on many small random lists over a
// few letters, so that prefixes, repetitions and chains of one root meet often.
TEST(Fresh, AgreesWithTryingCandidatesOneByOne) {
    // Tries the wanted name itself first, then lengthens it by one prefix character until it is
    // neither in use nor already given. Its cost does not matter on lists this short.
    auto plain = [](char c, const Names& used, const Names& wanted) {
        NameMap map;
        for (const std::string& w : wanted) {
            std::string cand = w;
            // Captures by reference, so each call tests the candidate as lengthened so far. The
            // loop below ends because the taken names are finitely many and each new candidate is
            // longer than the last.
            auto blocked = [&] {
                for (const auto& u : used)
                    if (u == cand) return true;
                for (const auto& p : map)
                    if (p.second == cand) return true;
                return false;
            };
            while (blocked()) cand.insert(cand.begin(), c);
            // Insertion at the front yields the reversed order that freshI promises.
            map.insert(map.begin(), {w, cand});
        }
        return map;
    };
    // The fixed seed repeats the same lists on each run with the same standard library, so a
    // reported round number can be run again.
    std::mt19937 rng(7);
    auto name = [&] {
        std::string s;
        int len = std::uniform_int_distribution<int>(0, 4)(rng);
        // A fills two of the five places and so comes up more often than the other letters, which
        // makes chains such as a, Aa, AAa likelier. Length 0 gives the empty name, which is a
        // legal name here.
        for (int i = 0; i < len; ++i) s += "AAXab"[std::uniform_int_distribution<int>(0, 4)(rng)];
        return s;
    };
    for (int round = 0; round < 2000; ++round) {
        Names used(std::uniform_int_distribution<int>(0, 6)(rng));
        Names wanted(std::uniform_int_distribution<int>(0, 8)(rng));
        for (auto& u : used) u = name();
        for (auto& w : wanted) w = name();
        char prefix = round % 2 ? 'A' : 'X';
        ASSERT_EQ(freshI(prefix, used, wanted), plain(prefix, used, wanted)) << "round " << round;
    }
}

// The map is (a, AAa), (b, Ab), (a, Aa). A search from the front meets AAa, which belongs to the
// second wanted a; the pair with Aa is hidden behind it.
TEST(Lookup, FindsTheFirstPairThatIsTheLastWantedOccurrence) {
    NameMap map = fresh({"a", "b"}, {"a", "b", "a"});
    Lookup lookup(map);
    ASSERT_NE(lookup.find("a"), nullptr);
    EXPECT_EQ(*lookup.find("a"), "AAa");
    EXPECT_EQ(*lookup.find("b"), "Ab");
    EXPECT_EQ(lookup.find("c"), nullptr);
    EXPECT_EQ(lookup.find("Aa"), nullptr);  // given names are not keys
}

// Positions count in wanted order although the map is stored backwards: of four pairs, position 0
// is the last one, (R, AR), and position 3 the first, (R, AAR). This reaches both entries of a
// repeated name, which Lookup cannot do.
TEST(OwnEntry, TakesTheEntryOfItsPositionOrFails) {
    NameMap map = fresh({"R"}, {"R", "E", "L", "R"});
    EXPECT_EQ(zarvo::encodings::tools::ownEntry(map, 0, "R", "x"), "AR");
    EXPECT_EQ(zarvo::encodings::tools::ownEntry(map, 3, "R", "x"), "AAR");
    zarvo::encodings::tools::FreshNames names({"R"}, {"R", "E", "L", "R"}, "x");
    EXPECT_EQ(names[0] + " " + names[1] + " " + names[2] + " " + names[3], "AR E L AAR");
    using zarvo::encodings::tools::kNotFound;
    using zarvo::encodings::tools::kNotFoundSplit;
    // Position 1 belongs to E, so asking for another name there is fatal. The message quotes the
    // name with its quote and backslash escaped.
    EXPECT_EQ(zarvo::testing::fatalMessage([&] { zarvo::encodings::tools::ownEntry(map, 1, "Q\"\\", kNotFound); }),
              "<internal error>: did not find fresh symbol for: \"Q\\\"\\\\\"");
    // Position 4 lies just past the four pairs, which is fatal even though R occurs in the map.
    EXPECT_EQ(zarvo::testing::fatalMessage([&] { zarvo::encodings::tools::ownEntry(map, 4, "R", kNotFoundSplit); }),
              "<internal error>: did not find fresh symbol for\"R\"");
}

TEST(Fst5, GivesTheFirstComponent) {
    std::tuple<std::string, int, char, double, bool> t{"first", 2, '3', 4.0, true};
    EXPECT_EQ(zarvo::encodings::tools::fst5(t), "first");
}

TEST(Alphabet, FirstOccurrencesLeftSideFirst) {
    // The second rule has an empty left side and repeats a, so it adds only d.
    EXPECT_EQ(zarvo::text_model::alphabet(zarvo::testing::rules(zarvo::testing::srs("b a -> c\n -> a d"))),
              (Names{"b", "a", "c", "d"}));
}

}  // namespace
