#include "zarvo/encodings/tools.h"

#include <cstdint>

#include "zarvo/fatal.h"

namespace zarvo::encoding::tools {

namespace {

// The chooser, in linear time instead of testing w, cw, ccw, ... one by one against lists.
//
// Invariants:
//  - A name is c^d r with r not beginning with c (r may be empty); its candidates are the
//    names c^e r with e >= d, so every name lives on the chain of its root r at depth d.
//  - A depth of a chain is blocked when its name is used or already given; blocked depths
//    are exactly the keys of `skip`.
//  - skip[(r, d)] is a depth above d, and every depth from d up to (not including) it is
//    blocked. Following skip from a depth therefore ends at the first free depth at or above
//    it, and path compression keeps later searches short.
class Chooser {
public:
    explicit Chooser(char prefix) : prefix_(prefix) {}

    void block(std::string_view name) {
        auto [root, depth] = place(name);
        skip_.emplace(Key{root, depth}, depth + 1);
    }

    std::string give(std::string_view wanted) {
        auto [root, depth] = place(wanted);
        std::size_t free = firstFree(root, depth);
        skip_.emplace(Key{root, free}, free + 1);
        std::string given(free, prefix_);
        given += wanted.substr(depth);
        return given;
    }

private:
    struct Key {
        std::size_t root;
        std::size_t depth;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            std::uint64_t h = (static_cast<std::uint64_t>(k.root) << 32) ^ k.depth;
            h ^= h >> 33;
            h *= 0xff51afd7ed558ccdULL;
            h ^= h >> 33;
            return static_cast<std::size_t>(h);
        }
    };

    std::pair<std::size_t, std::size_t> place(std::string_view name) {
        std::size_t depth = 0;
        while (depth < name.size() && name[depth] == prefix_) ++depth;
        auto it = roots_.try_emplace(name.substr(depth), roots_.size()).first;
        return {it->second, depth};
    }

    std::size_t firstFree(std::size_t root, std::size_t depth) {
        std::vector<std::size_t> path;
        for (auto it = skip_.find({root, depth}); it != skip_.end(); it = skip_.find({root, depth})) {
            path.push_back(depth);
            depth = it->second;
        }
        for (std::size_t d : path) skip_[{root, d}] = depth;
        return depth;
    }

    char prefix_;
    std::unordered_map<std::string_view, std::size_t> roots_;  // views into the caller's lists
    std::unordered_map<Key, std::size_t, KeyHash> skip_;
};

}  // namespace

NameMap fresh(const std::vector<std::string>& used, const std::vector<std::string>& wanted) {
    return freshI('A', used, wanted);
}

NameMap freshI(char prefix, const std::vector<std::string>& used, const std::vector<std::string>& wanted) {
    Chooser chooser(prefix);
    for (const std::string& u : used) chooser.block(u);
    NameMap map(wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        auto& pair = map[wanted.size() - 1 - i];  // the last wanted name comes first
        pair.first = wanted[i];
        pair.second = chooser.give(wanted[i]);
    }
    return map;
}

Lookup::Lookup(const NameMap& map) {
    given_.reserve(map.size());
    for (const auto& [wanted, given] : map) given_.emplace(wanted, &given);  // first pair wins
}

const std::string* Lookup::find(std::string_view wanted) const {
    auto it = given_.find(wanted);
    return it == given_.end() ? nullptr : it->second;
}

const std::string& ownEntry(const NameMap& map, std::size_t i, const std::string& wanted, std::string_view notFound) {
    if (i < map.size() && map[map.size() - 1 - i].first == wanted) return map[map.size() - 1 - i].second;
    throw Fatal(std::string(notFound) + quoted(wanted));
}

namespace {

types::Sequence sequence(Symbols symbols) {
    types::Sequence out;
    out.reserve(symbols.size());
    for (const types::Symbol& s : symbols) out.push_back(s);
    return out;
}

}  // namespace

types::Rule rule(Symbols lhs, Symbols rhs) { return {sequence(lhs), sequence(rhs)}; }

types::Sequence prepend(const types::Symbol& s, const types::Sequence& seq) {
    types::Sequence out;
    out.reserve(seq.size() + 1);
    out.push_back(s);
    out.insert(out.end(), seq.begin(), seq.end());
    return out;
}

types::Sequence append(const types::Sequence& seq, const types::Symbol& s) {
    types::Sequence out;
    out.reserve(seq.size() + 1);
    out.insert(out.end(), seq.begin(), seq.end());
    out.push_back(s);
    return out;
}

FreshNames::FreshNames(const std::vector<std::string>& used, std::vector<std::string> wanted,
                       std::string_view notFound)
    : wanted_(std::move(wanted)), map_(fresh(used, wanted_)), notFound_(notFound) {}

std::string quoted(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

}  // namespace zarvo::encoding::tools
