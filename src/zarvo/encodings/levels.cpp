/*
 * Builds one list of fresh symbol ids per level and answers lookups from a wanted symbol or text
 * to the given one. The constructor does all the choosing and interning, lowest copy level first
 * and markers last, since each level must avoid those before it. Lookups then only read these
 * lists: a level number is turned into a list index, and a symbol into its place in the alphabet.
 */
#include "zarvo/encodings/levels.h"

#include <utility>

#include "zarvo/fatal.h"

namespace zarvo::encodings {

namespace {

constexpr std::uint32_t kAbsent = UINT32_MAX;
constexpr const char* kGetEmpty = "<internal error>: get called with []";

}  // namespace

CopyLevels::CopyLevels(types::SymbolTable& table, std::span<const types::SymbolId> alphabet,
                       std::string_view copyPrefixes, std::span<const std::string_view> markers, char markerPrefix,
                       std::string source)
    : table_(table), markers_(markers.begin(), markers.end()), source_(std::move(source)) {
    // Sized before any name is chosen, so ids interned later can lie past the end; given()
    // therefore tests the size before it reads. The alphabet's ids must already be in the table.
    position_.assign(table.size(), kAbsent);
    for (std::size_t j = 0; j < alphabet.size(); ++j) position_[alphabet[j]] = static_cast<std::uint32_t>(j);
    given_.reserve(copyPrefixes.size() + 2);
    given_.emplace_back(alphabet.begin(), alphabet.end());

    // Every level avoids the given names of all levels below it.
    auto usingLowerLevels = [&](char prefix) {
        tools::FreshIds names(prefix, table, alphabet);
        // Starts at 1 because the alphabet, given_[0], is already blocked by the constructor of
        // names.
        for (std::size_t l = 1; l < given_.size(); ++l)
            for (types::SymbolId id : given_[l]) names.block(id);
        return names;
    };
    for (char prefix : copyPrefixes) {
        tools::FreshIds names = usingLowerLevels(prefix);
        std::vector<types::SymbolId> level;
        level.reserve(alphabet.size());
        // The order of the alphabet matters: with prefix A and symbols a, Aa, the first gets AAa,
        // as a and Aa are used, and the second then gets AAAa.
        for (types::SymbolId a : alphabet) level.push_back(names.give(a));
        given_.push_back(std::move(level));
    }
    tools::FreshIds names = usingLowerLevels(markerPrefix);
    std::vector<types::SymbolId> level;
    level.reserve(markers.size());
    for (std::string_view m : markers) level.push_back(names.give(m));
    given_.push_back(std::move(level));
}

void CopyLevels::requireNonEmpty(const types::SymbolTable& table, std::span<const types::SymbolId> alphabet) {
    for (types::SymbolId a : alphabet)
        if (table.name(a).empty()) throw Fatal(kGetEmpty);
}

std::size_t CopyLevels::index(long level) const {
    const long top = static_cast<long>(given_.size()) - 1;  // the highest copy level
    // With four copy prefixes given_ holds six lists: levels 1 to 5 map to indexes 0 to 4, and
    // level 0 to index 5.
    for (long l = 1; l <= top; ++l)
        if (level == l) return static_cast<std::size_t>(l - 1);
    if (level == 0) return given_.size() - 1;
    throw Fatal(source_ + ": non-exhaustive case analysis in function fresh");
}

tools::NameMap CopyLevels::fresh(long level) const {
    const std::size_t i = index(level);
    const std::vector<types::SymbolId>& level1 = given_.front();
    tools::NameMap map;
    map.reserve(given_[i].size());
    for (std::size_t j = given_[i].size(); j-- > 0;) {  // the last wanted name comes first
        std::string wanted = i + 1 == given_.size() ? markers_[j] : std::string(table_.name(level1[j]));
        map.emplace_back(std::move(wanted), table_.name(given_[i][j]));
    }
    return map;
}

types::SymbolId CopyLevels::given(std::size_t i, std::string_view s, types::SymbolId id) const {
    // Markers are matched by text and ignore id; copy levels go by id and use s only for the
    // message.
    if (i + 1 == given_.size()) {
        for (std::size_t j = markers_.size(); j-- > 0;)  // the last occurrence, as a name map finds it
            if (markers_[j] == s) return given_[i][j];
    } else if (id < position_.size() && position_[id] != kAbsent) {
        return given_[i][position_[id]];
    }
    throw Fatal(std::string(tools::kNotFound) + tools::quoted(s));
}

types::SymbolId CopyLevels::get(long level, types::SymbolId s) const {
    const std::string_view name = table_.name(s);
    // Tested before index(), so an empty symbol fails with this message even at an invalid level.
    if (name.empty()) throw Fatal(kGetEmpty);
    return given(index(level), name, s);
}

types::SymbolId CopyLevels::get(long level, std::string_view s) const {
    if (s.empty()) throw Fatal(kGetEmpty);
    return given(index(level), s, table_.find(s));
}

}  // namespace zarvo::encodings
