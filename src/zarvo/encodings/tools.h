// Choosing fresh names for the markers and alphabet copies of the cycle encodings.
//
// A name map lists one pair (wanted name, given name) per wanted name, in the REVERSE order
// of the wanted list. Every given name is its wanted name behind zero or more copies of the
// prefix, is not a used name, and differs from every name given before it; the first free
// one of w, cw, ccw, ... is taken, so a name depends only on the used list and the wanted
// names before it.
//
// The encodings themselves choose through FreshIds, which gives the same names one wanted
// name at a time and interns them into the system's symbol table; the name maps of texts
// (fresh and freshI, in uncalled.h) are the same rule for callers that hold texts.
//
// Beside the names, what every encoding shares: the count of its result's size, the
// reservation and check of that size, and the ways of writing rules into a sink.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zarvo/types.h"

namespace zarvo::encodings::tools {

using NameMap = std::vector<std::pair<std::string, std::string>>;

/// The rule of fresh and freshI, one name at a time: block the used names, then ask for the
/// wanted names in order. It keeps its own copies of the texts it has seen.
class Chooser {
public:
    explicit Chooser(char prefix) : prefix_(prefix) {}

    /// The name is in use.
    void block(std::string_view name);
    /// Writes the given name of the next wanted name to `given` (replacing its content);
    /// from then on that name is taken.
    void give(std::string_view wanted, std::string& given);

private:
    // A name is c^d r with r not beginning with c; its candidates c^e r (e >= d) form the
    // chain of the root r. slots_ maps a blocked (root, depth) to a depth above it, its
    // `next`, such that every depth in between is blocked as well.
    struct Slot {
        std::uint64_t root;  // kFree marks an empty slot
        std::uint64_t depth;
        std::uint64_t next;
    };
    static constexpr std::uint64_t kFree = UINT64_MAX;

    std::pair<std::uint64_t, std::uint64_t> place(std::string_view name);
    Slot* find(std::uint64_t root, std::uint64_t depth);
    void insert(std::uint64_t root, std::uint64_t depth, std::uint64_t next);  // absent keys only
    std::uint64_t firstFree(std::uint64_t root, std::uint64_t depth);

    char prefix_;
    types::SymbolTable roots_;
    std::vector<Slot> slots_;  // open addressing, at most half full
    std::size_t used_ = 0;
    std::vector<std::uint64_t> path_;
};

/// The names freshI gives, asked for one wanted name at a time, each interned into the
/// table: the given names of an encoding's markers and copies as ids of its output's table.
class FreshIds {
public:
    /// The names of `used` (ids of the table) are in use.
    FreshIds(char prefix, types::SymbolTable& table, std::span<const types::SymbolId> used);

    /// The name of the id is in use as well.
    void block(types::SymbolId id) { chooser_.block(table_.name(id)); }
    /// The id of the given name of the next wanted name. A given name that the table already
    /// holds (left there by an earlier encoding of a chain) keeps its id.
    types::SymbolId give(std::string_view wanted);
    /// As above, the wanted name being the table's name of the id.
    types::SymbolId give(types::SymbolId wanted) { return give(table_.name(wanted)); }

private:
    types::SymbolTable& table_;
    Chooser chooser_;
    std::string given_;
};

/// A number of rules or symbols of an encoding's output, computed before the output is
/// built. It saturates instead of wrapping: an output too large to count is too large to
/// hold, and StringRewriteSystem::reserve refuses it.
class Count {
public:
    constexpr Count(std::size_t n = 0) : n_(n) {}  // NOLINT: counts mix freely with sizes
    constexpr std::size_t value() const { return n_; }
    friend constexpr Count operator+(Count a, Count b) {
        std::size_t r = 0;
        return __builtin_add_overflow(a.n_, b.n_, &r) ? Count(SIZE_MAX) : Count(r);
    }
    friend constexpr Count operator*(Count a, Count b) {
        std::size_t r = 0;
        return __builtin_mul_overflow(a.n_, b.n_, &r) ? Count(SIZE_MAX) : Count(r);
    }
    constexpr Count& operator+=(Count b) { return *this = *this + b; }

private:
    std::size_t n_;
};

/// The size of an encoding's result, rules and symbols, computed from its input before
/// anything is built: each encoding's `...Size` function, the one statement of its formula.
struct Size {
    Count rules;
    Count symbols;
};

/// Room in the sink for `size` more rules and symbols (see Size): the system's reservation, so
/// an output that cannot be held ends with the model's fatal error at once; nothing for a
/// sink that holds no rules.
template <class Sink>
void reserve(Sink& out, Size size) {
    out.reserve(size.rules.value(), size.symbols.value());
}
/// Whether the output came out at exactly its computed size (checked where assertions are
/// on, as in the sanitizer build); a text sink keeps no count.
inline bool holds(const types::StringRewriteSystem& out, Size size) {
    return out.size() == size.rules.value() && out.ids().size() == size.symbols.value();
}
inline bool holds(const types::FigureCounter& out, Size size) {
    return out.size() == size.rules.value() && out.symbols() == size.symbols.value();
}
inline bool holds(const types::SrsTextSink&, Size) { return true; }
inline bool holds(const types::TrsTextSink&, Size) { return true; }

/// Appends the symbols to the side of `out` being built.
template <class Sink>
void pushAll(Sink& out, std::span<const types::SymbolId> symbols) {
    out.pushAll(symbols);
}

/// Appends the symbol `count` times to the side of `out` being built.
template <class Sink>
void pushRepeated(Sink& out, types::SymbolId s, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) out.push(s);
}

/// The length of the longest left side, 0 when there is none: the empty system is a valid
/// input, and taking n = 0 gives it a result instead of failing on the maximum of nothing.
std::size_t longestLeftSide(const types::StringRewriteSystem& srs);

/// Appends every rule l -> r of srs, in input order, as front l -> back r.
template <class Sink>
void markedRules(Sink& out, const types::StringRewriteSystem& srs, types::SymbolId front, types::SymbolId back) {
    for (std::size_t i = 0; i < srs.size(); ++i) {
        out.push(front);
        out.pushAll(srs.lhs(i));
        out.endSide();
        out.push(back);
        out.pushAll(srs.rhs(i));
        out.endSide();
    }
}

/// The system that an encoding's sink version `encode(srs, out)` writes, over the table of srs.
template <class Encode>
types::StringRewriteSystem built(const types::StringRewriteSystem& srs, Encode encode) {
    types::StringRewriteSystem out(srs.sharedTable());
    encode(srs, out);
    return out;
}

/// Calls X(Sink) for every sink the encodings of the tool write into: the explicit
/// instantiations of their sink versions.
#define ZARVO_ENCODING_SINKS(X)            \
    X(::zarvo::types::StringRewriteSystem) \
    X(::zarvo::types::SrsTextSink)         \
    X(::zarvo::types::TrsTextSink)         \
    X(::zarvo::types::FigureCounter)

/// The name between double quotes, with '"' and '\' escaped by a backslash.
std::string quoted(std::string_view name);

/// The lead of the lost-name message of the other encodings.
inline constexpr std::string_view kNotFound = "<internal error>: did not find fresh symbol for: ";

}  // namespace zarvo::encodings::tools
