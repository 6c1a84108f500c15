// The copy levels of shift3 and rotate2: level 1 is the alphabet itself, each further copy
// level is the alphabet again under its own prefix, avoiding every lower level, and level 0
// holds the markers, avoiding every copy level.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "zarvo/encodings/tools.h"
#include "zarvo/types.h"

namespace zarvo::encodings {

class CopyLevels {
public:
    /// Level 1 is the alphabet (ids of the table), level i+2 is made with copyPrefixes[i],
    /// level 0 gives the markers with markerPrefix; every given name is interned into the
    /// table. `source` names the module in the case-analysis failure.
    CopyLevels(types::SymbolTable& table, std::span<const types::SymbolId> alphabet, std::string_view copyPrefixes,
               std::span<const std::string_view> markers, char markerPrefix, std::string source);

    /// Fatal with the failure of get when a symbol of the alphabet is the empty one: lets an
    /// encoding fail as get would before it reserves its output and chooses any name.
    static void requireNonEmpty(const types::SymbolTable& table, std::span<const types::SymbolId> alphabet);

    /// The name map of a level as texts (tested in the order 1, 2, ..., top, 0); Fatal for any other.
    tools::NameMap fresh(long level) const;

    /// The given name of the symbol at the level. Fatal "<internal error>: get called with []"
    /// for the empty symbol, the lost-name message when the level has no such wanted name.
    types::SymbolId get(long level, types::SymbolId s) const;
    /// As above for a wanted name given as text (a marker's name at level 0).
    types::SymbolId get(long level, std::string_view s) const;

private:
    std::size_t index(long level) const;
    types::SymbolId given(std::size_t index, std::string_view s, types::SymbolId id) const;

    const types::SymbolTable& table_;
    std::vector<std::vector<types::SymbolId>> given_;  // given_[0] is level 1, ..., given_.back() is level 0
    std::vector<std::string> markers_;  // the wanted list of level 0
    std::vector<std::uint32_t> position_;  // a symbol's place in the alphabet, by id
    std::string source_;
};

}  // namespace zarvo::encodings
