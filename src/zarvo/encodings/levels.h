// The copy levels of shift3 and rotate2: level 1 is the alphabet itself, each further copy
// level is the alphabet again under its own prefix, avoiding every lower level, and level 0
// holds the markers, avoiding every copy level.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zarvo/encodings/tools.h"
#include "zarvo/types.h"

namespace zarvo::encoding {

class CopyLevels {
public:
    /// Level 1 is the alphabet, level i+2 is made with copyPrefixes[i], level 0 gives the
    /// markers with markerPrefix. `source` names the module in the case-analysis failure.
    CopyLevels(const std::vector<types::Symbol>& alphabet, std::string_view copyPrefixes,
               const std::vector<std::string>& markers, char markerPrefix, std::string source);
    CopyLevels(const CopyLevels&) = delete;  // the lookups point into the maps
    CopyLevels& operator=(const CopyLevels&) = delete;

    /// The name map of a level (tested in the order 1, 2, ..., top, 0); Fatal for any other.
    const tools::NameMap& fresh(long level) const;

    /// The given name of the symbol at the level. Fatal "<internal error>: get called with []"
    /// for the empty symbol, the lost-name message when the level has no such wanted name.
    const types::Symbol& get(long level, const types::Symbol& s) const;

private:
    std::size_t index(long level) const;

    std::vector<tools::NameMap> maps_;   // maps_[0] is level 1, ..., maps_.back() is level 0
    std::vector<tools::Lookup> lookups_;
    std::string source_;
};

}  // namespace zarvo::encoding
