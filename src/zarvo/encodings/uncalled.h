// Functions that the encodings' vocabulary names but nothing in the tool calls: they are kept
// under those names, with their tests, so that what the vocabulary speaks of is here to use.
// The tool encodes through the table of encoding.h, which runs split, split2, shift3,
// rotate2 and srs2cyc; its fresh names come from FreshIds (tools.h). One more stays where
// it is: CopyLevels::fresh (levels.h), a level's name map, reads the levels' own state.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "zarvo/encodings/tools.h"
#include "zarvo/types.h"

namespace zarvo::encodings {

// Earlier variants of the transformations. Each result shares the input's table, which
// receives the new names.

/// A variant of split2 that puts the right side down at the front; split's own engine, so
/// it is defined in split.cpp. Its size is splitSize.
types::StringRewriteSystem splitL(const types::StringRewriteSystem& srs);
/// A variant of shift3 without copy levels: the markers B, M, E and one copy of the alphabet.
types::StringRewriteSystem shift(const types::StringRewriteSystem& srs);
tools::Size shiftSize(const types::StringRewriteSystem& srs);
/// A variant of shift3 that moves a symbol with the marker S over the others.
types::StringRewriteSystem shift2(const types::StringRewriteSystem& srs);
tools::Size shift2Size(const types::StringRewriteSystem& srs);
/// A variant of rotate2 without copy levels (and without finish2).
types::StringRewriteSystem rotate(const types::StringRewriteSystem& srs);
tools::Size rotateSize(const types::StringRewriteSystem& srs);

}  // namespace zarvo::encodings

namespace zarvo::encodings::tools {

// Fresh names as texts.

/// freshI with the prefix 'A'.
NameMap fresh(const std::vector<std::string>& used, const std::vector<std::string>& wanted);

/// The name map of the wanted names against the used names (only membership of used
/// counts); a repeated wanted name gets a new name each time. Never fails.
NameMap freshI(char prefix, const std::vector<std::string>& used, const std::vector<std::string>& wanted);

/// The first component of a five-tuple.
template <class A, class B, class C, class D, class E>
const A& fst5(const std::tuple<A, B, C, D, E>& t) {
    return std::get<0>(t);
}

/// The lookup of a name map by wanted name: the given name of the first pair in list order
/// (so the last occurrence in the wanted list), built once into a hash map.
class Lookup {
public:
    /// The map must outlive the lookup: the lookup refers to its texts.
    explicit Lookup(const NameMap& map);
    /// The given name, or nullptr when no pair has that wanted name.
    const std::string* find(std::string_view wanted) const;

private:
    std::unordered_map<std::string_view, const std::string*> given_;
};

/// The given name of the entry made for wanted[i] of a map of n wanted names, which the map
/// lists at position n-1-i. Fatal "<notFound>" followed by the quoted wanted name when the
/// map holds no entry for that wanted name there (a name map from fresh always does).
const std::string& ownEntry(const NameMap& map, std::size_t i, const std::string& wanted, std::string_view notFound);

/// The names fresh gives to a wanted list, taken by position from their own entries, so a
/// wanted name that stands twice gets two different names.
class FreshNames {
public:
    /// fresh(used, wanted); `notFound` leads the message of a lost name (see ownEntry).
    FreshNames(const std::vector<std::string>& used, std::vector<std::string> wanted, std::string_view notFound);
    /// The given name of wanted[i], for i below the length of the wanted list.
    const std::string& operator[](std::size_t i) const { return ownEntry(map_, i, wanted_[i], notFound_); }

private:
    std::vector<std::string> wanted_;
    NameMap map_;
    std::string_view notFound_;
};

/// The lead of the lost-name message of the split encodings (no colon follows).
inline constexpr std::string_view kNotFoundSplit = "<internal error>: did not find fresh symbol for";

}  // namespace zarvo::encodings::tools
