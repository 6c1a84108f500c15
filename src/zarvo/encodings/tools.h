// Choosing fresh names for the markers and alphabet copies of the cycle encodings.
//
// A name map lists one pair (wanted name, given name) per wanted name, in the REVERSE order
// of the wanted list. Every given name is its wanted name behind zero or more copies of the
// prefix, is not a used name, and differs from every name given before it; the first free
// one of w, cw, ccw, ... is taken, so a name depends only on the used list and the wanted
// names before it.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "zarvo/types.h"

namespace zarvo::encoding::tools {

using NameMap = std::vector<std::pair<std::string, std::string>>;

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

using Symbols = std::initializer_list<std::reference_wrapper<const types::Symbol>>;

/// The rule of the two sides, each symbol copied once (braced lists of strings copy twice).
types::Rule rule(Symbols lhs, Symbols rhs);

/// The sequence s followed by seq.
types::Sequence prepend(const types::Symbol& s, const types::Sequence& seq);
/// The sequence seq followed by s.
types::Sequence append(const types::Sequence& seq, const types::Symbol& s);

/// The name between double quotes, with '"' and '\' escaped by a backslash.
std::string quoted(const std::string& name);

/// The lead of the lost-name message of the split encodings (no colon follows).
inline constexpr std::string_view kNotFoundSplit = "<internal error>: did not find fresh symbol for";
/// The lead of the lost-name message of the other encodings.
inline constexpr std::string_view kNotFound = "<internal error>: did not find fresh symbol for: ";

}  // namespace zarvo::encoding::tools
