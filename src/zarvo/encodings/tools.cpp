#include "zarvo/encodings/tools.h"

#include <algorithm>

namespace zarvo::encodings::tools {

// ---- the chooser -----------------------------------------------------------------------
// Linear time instead of testing w, cw, ccw, ... one by one against lists.
//
// Invariants:
//  - A name is c^d r with r not beginning with c (r may be empty); its candidates are the
//    names c^e r with e >= d, so every name lives on the chain of its root r at depth d.
//  - A depth of a chain is blocked when its name is used or already given; blocked depths
//    are exactly the keys (root, depth) of the slots.
//  - The `next` of a slot (r, d) is a depth above d, and every depth from d up to (not
//    including) it is blocked. Following `next` from a depth therefore ends at the first free
//    depth at or above it, and path compression keeps later searches short.

namespace {

std::size_t slotOf(std::uint64_t root, std::uint64_t depth, std::size_t mask) {
    // The finaliser of MurmurHash3: every bit of both numbers reaches the low bits.
    std::uint64_t h = root * 0x9e3779b97f4a7c15ULL + depth;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return static_cast<std::size_t>(h) & mask;
}

}  // namespace

std::pair<std::uint64_t, std::uint64_t> Chooser::place(std::string_view name) {
    std::size_t depth = 0;
    while (depth < name.size() && name[depth] == prefix_) ++depth;
    return {roots_.intern(name.substr(depth)), depth};
}

Chooser::Slot* Chooser::find(std::uint64_t root, std::uint64_t depth) {
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = slotOf(root, depth, mask);; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (s.root == kFree) return nullptr;
        if (s.root == root && s.depth == depth) return &s;
    }
}

void Chooser::insert(std::uint64_t root, std::uint64_t depth, std::uint64_t next) {
    if (2 * (used_ + 1) > slots_.size()) {
        std::vector<Slot> old(slots_.empty() ? 64 : 2 * slots_.size(), Slot{kFree, 0, 0});
        old.swap(slots_);
        used_ = 0;
        for (const Slot& s : old)
            if (s.root != kFree) insert(s.root, s.depth, s.next);
    }
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = slotOf(root, depth, mask);
    while (slots_[i].root != kFree) i = (i + 1) & mask;
    slots_[i] = Slot{root, depth, next};
    ++used_;
}

std::uint64_t Chooser::firstFree(std::uint64_t root, std::uint64_t depth) {
    path_.clear();
    for (Slot* s = find(root, depth); s; s = find(root, depth)) {
        path_.push_back(depth);
        depth = s->next;
    }
    for (std::uint64_t d : path_) find(root, d)->next = depth;
    return depth;
}

void Chooser::block(std::string_view name) {
    auto [root, depth] = place(name);
    if (!find(root, depth)) insert(root, depth, depth + 1);
}

void Chooser::give(std::string_view wanted, std::string& given) {
    auto [root, depth] = place(wanted);
    const std::uint64_t free = firstFree(root, depth);
    insert(root, free, free + 1);
    given.assign(free, prefix_);
    given += wanted.substr(depth);
}

// ---- names as ids of a table -----------------------------------------------------------

FreshIds::FreshIds(char prefix, types::SymbolTable& table, std::span<const types::SymbolId> used)
    : table_(table), chooser_(prefix) {
    for (types::SymbolId id : used) block(id);
}

types::SymbolId FreshIds::give(std::string_view wanted) {
    // `wanted` may be a name of the table itself: it is read before the table grows.
    chooser_.give(wanted, given_);
    return table_.intern(given_);
}

// ---- the sizes of systems ---------------------------------------------------------------

std::size_t longestLeftSide(const types::StringRewriteSystem& srs) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < srs.size(); ++i) n = std::max(n, srs.lhs(i).size());
    return n;
}

std::string quoted(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

}  // namespace zarvo::encodings::tools
