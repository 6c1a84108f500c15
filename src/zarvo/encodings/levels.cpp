#include "zarvo/encodings/levels.h"

#include <utility>

#include "zarvo/fatal.h"

namespace zarvo::encoding {

CopyLevels::CopyLevels(const std::vector<types::Symbol>& alphabet, std::string_view copyPrefixes,
                       const std::vector<std::string>& markers, char markerPrefix, std::string source)
    : source_(std::move(source)) {
    tools::NameMap plain;
    plain.reserve(alphabet.size());
    for (const types::Symbol& a : alphabet) plain.emplace_back(a, a);
    maps_.push_back(std::move(plain));

    // Every level avoids the given names of all levels below it.
    std::vector<std::string> used = alphabet;
    auto addGiven = [&used](const tools::NameMap& map) {
        for (const auto& pair : map) used.push_back(pair.second);
    };
    for (char prefix : copyPrefixes) {
        maps_.push_back(tools::freshI(prefix, used, alphabet));
        addGiven(maps_.back());
    }
    maps_.push_back(tools::freshI(markerPrefix, used, markers));

    lookups_.reserve(maps_.size());
    for (const tools::NameMap& map : maps_) lookups_.emplace_back(map);
}

std::size_t CopyLevels::index(long level) const {
    const long top = static_cast<long>(maps_.size()) - 1;  // the highest copy level
    for (long l = 1; l <= top; ++l)
        if (level == l) return static_cast<std::size_t>(l - 1);
    if (level == 0) return maps_.size() - 1;
    throw Fatal(source_ + ": non-exhaustive case analysis in function fresh");
}

const tools::NameMap& CopyLevels::fresh(long level) const { return maps_[index(level)]; }

const types::Symbol& CopyLevels::get(long level, const types::Symbol& s) const {
    if (s.empty()) throw Fatal("<internal error>: get called with []");
    const std::string* given = lookups_[index(level)].find(s);
    if (!given) throw Fatal(std::string(tools::kNotFound) + tools::quoted(s));
    return *given;
}

}  // namespace zarvo::encoding
