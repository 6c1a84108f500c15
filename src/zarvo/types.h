// The compact model, the one the tool runs on: the symbol table, the compact system, its
// two text forms streamed through a buffer, the sinks an encoding writes its rules into
// (the system, either text form, the counter of the statistic figures) and the figures of
// statistic mode. The model of a system as lists of symbol texts, with its conversions to
// and from this one, is text_model.h. Nothing here reads or writes files: the streaming
// writers hand their text to a drain that the caller supplies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "zarvo/sys/memory.h"

namespace zarvo::types {

namespace detail {

// Symbol names are a few bytes long, and the readers and writers handle one per token: these
// copy and compare them with overlapping loads of fixed size instead of a library call.
template <class T>
inline T load(const char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <class T>
inline void store(char* p, T v) {
    std::memcpy(p, &v, sizeof v);
}

/// dst[0, n) = src[0, n) for n <= 16, touching no byte outside either range.
inline void copyShort(char* dst, const char* src, std::size_t n) {
    if (n >= 8) {
        store(dst, load<std::uint64_t>(src));
        store(dst + n - 8, load<std::uint64_t>(src + n - 8));
    } else if (n >= 4) {
        store(dst, load<std::uint32_t>(src));
        store(dst + n - 4, load<std::uint32_t>(src + n - 4));
    } else if (n >= 2) {
        store(dst, load<std::uint16_t>(src));
        store(dst + n - 2, load<std::uint16_t>(src + n - 2));
    } else if (n == 1) {
        *dst = *src;
    }
}

/// a[0, n) == b[0, n), reading no byte outside either range.
inline bool equalBytes(const char* a, const char* b, std::size_t n) {
    if (n >= 8) {
        if (n > 16) return std::memcmp(a, b, n) == 0;
        return load<std::uint64_t>(a) == load<std::uint64_t>(b) &&
               load<std::uint64_t>(a + n - 8) == load<std::uint64_t>(b + n - 8);
    }
    if (n >= 4)
        return load<std::uint32_t>(a) == load<std::uint32_t>(b) &&
               load<std::uint32_t>(a + n - 4) == load<std::uint32_t>(b + n - 4);
    if (n >= 2)
        return load<std::uint16_t>(a) == load<std::uint16_t>(b) &&
               load<std::uint16_t>(a + n - 2) == load<std::uint16_t>(b + n - 2);
    return n == 0 || *a == *b;
}

/// A growable array of a trivially copyable type for the large arrays of the model, in a
/// block of sys::resizeBlock: a large array grows by remapping its pages, not by copying
/// them into new ones. Throws std::bad_alloc when memory runs out.
template <class T>
class PodArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    PodArray() = default;
    PodArray(const PodArray& other) { append(other.data(), other.size()); }
    PodArray(PodArray&& other) noexcept : data_(other.data_), size_(other.size_), capacity_(other.capacity_) {
        other.data_ = nullptr;
        other.size_ = other.capacity_ = 0;
    }
    PodArray& operator=(PodArray other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
        return *this;
    }
    ~PodArray() { sys::freeBlock(data_, capacity_ * sizeof(T)); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T* data() const { return data_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    const T& operator[](std::size_t i) const { return data_[i]; }

    void reserve(std::size_t capacity) {
        if (capacity > capacity_) regrow(capacity);
    }
    void push_back(T value) {
        if (size_ == capacity_) regrow(size_ + 1);
        data_[size_++] = value;
    }
    void append(const T* from, std::size_t n) {
        if (n == 0) return;
        if (capacity_ - size_ < n) regrow(size_ + n);
        std::memcpy(data_ + size_, from, n * sizeof(T));
        size_ += n;
    }

    friend bool operator==(const PodArray& a, const PodArray& b) {
        return a.size_ == b.size_ && (a.size_ == 0 || std::memcmp(a.data_, b.data_, a.size_ * sizeof(T)) == 0);
    }

private:
    void regrow(std::size_t atLeast) {
        std::size_t capacity = capacity_ < 16 ? 16 : 2 * capacity_;
        if (capacity < atLeast) capacity = atLeast;
        if (capacity > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
        data_ = static_cast<T*>(sys::resizeBlock(data_, capacity_ * sizeof(T), capacity * sizeof(T)));
        capacity_ = capacity;
    }

    T* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace detail

// ---- the compact model -----------------------------------------------------------------

/// A symbol: a dense index into one SymbolTable.
using SymbolId = std::uint32_t;
inline constexpr SymbolId kNoSymbol = UINT32_MAX;

/// Every symbol text once, each with a dense id in order of first interning, so the alphabet
/// of a freshly read system is the range 0 .. size()-1. The texts live back to back in one
/// buffer; ids never change, the table only grows.
class SymbolTable {
public:
    SymbolTable() = default;
    // Move-only: a copy of the names would not keep the kSlack bytes the writers read past
    // the last one. A move takes the buffer whole, slack included; the table moved from is
    // only destroyed or assigned to.
    SymbolTable(const SymbolTable&) = delete;
    SymbolTable& operator=(const SymbolTable&) = delete;
    SymbolTable(SymbolTable&&) noexcept = default;
    SymbolTable& operator=(SymbolTable&&) noexcept = default;

    /// The hash intern() uses; a reader may compute it while it scans the text, starting
    /// from kHashStart and taking hashStep for every byte.
    static std::uint64_t hashName(std::string_view name) {
        std::uint64_t h = kHashStart;
        for (unsigned char c : name) h = hashStep(h, c);
        return h;
    }
    static constexpr std::uint64_t kHashStart = 0xcbf29ce484222325ULL;  // FNV-1a, byte by byte
    static constexpr std::uint64_t hashStep(std::uint64_t h, unsigned char c) { return (h ^ c) * 0x100000001b3ULL; }

    /// The id of the text, added when it is new.
    SymbolId intern(std::string_view name) { return intern(name, hashName(name)); }
    /// As above with hash == hashName(name). Inline: readers call it once per token.
    [[gnu::always_inline]] SymbolId intern(std::string_view name, std::uint64_t hash) {
        const std::uint64_t mixed = hash * kMix;
        const auto tag = static_cast<std::uint32_t>(mixed >> 32);
        const Slot* slots = slots_.data();
        for (std::size_t i = mixed >> shift_;; i = (i + 1) & mask_) {
            const Slot slot = slots[i];
            if (slot.id == kNoSymbol) return add(name, mixed, i);
            if (slot.tag == tag && equalName(slot.id, name)) return slot.id;
        }
    }
    /// The id of the text, or kNoSymbol.
    SymbolId find(std::string_view name) const;

    std::string_view name(SymbolId id) const {
        return std::string_view(text_.data() + start_[id], start_[id + 1] - start_[id]);
    }
    std::size_t size() const { return start_.size() - 1; }
    /// The length of the longest name, for bounding the text of a side before writing it.
    std::size_t maxNameLength() const { return maxNameLength_; }
    /// Bytes that may be read past the end of any name (see text_).
    static constexpr std::size_t kSlack = 16;

private:
    // FNV-1a's low bits cluster on short names that differ in their last characters; the
    // slots are indexed by the top bits of the hash times an odd constant instead.
    static constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ULL;
    struct Slot {
        SymbolId id = kNoSymbol;
        std::uint32_t tag = 0;  // the top half of the mixed hash, compared before the text
    };

    bool equalName(SymbolId id, std::string_view name) const {
        const std::size_t from = start_[id];
        return start_[id + 1] - from == name.size() &&
               detail::equalBytes(text_.data() + from, name.data(), name.size());
    }
    SymbolId add(std::string_view name, std::uint64_t mixed, std::size_t slot);
    void grow();

    // All names back to back, with at least kSlack bytes allocated beyond the last: the
    // writers copy a short name as one fixed-size block that may read past its end.
    detail::PodArray<char> text_;
    std::vector<std::uint64_t> start_{0};  // name i is text_[start_[i], start_[i+1])
    std::vector<std::uint64_t> mixed_;  // each name's mixed hash, for regrowing the slots
    std::vector<Slot> slots_ = std::vector<Slot>(64);  // open addressing, at most half full
    int shift_ = 64 - 6;  // 64 - log2(slots_.size())
    std::size_t maxNameLength_ = 0;
    std::size_t mask_ = 63;  // slots_.size() - 1
};

/// A string rewriting system: its rules in the order read, duplicates kept, as flat arrays of
/// symbol ids (every side of every rule back to back, left side first) with side bounds, so
/// a rule costs no allocation. The table is shared: an encoding's result uses its input's
/// table and adds its fresh names to it, so a chain of encodings interns into one table.
class StringRewriteSystem {
public:
    /// An empty system over a new table.
    StringRewriteSystem();
    /// An empty system over the given table.
    explicit StringRewriteSystem(std::shared_ptr<SymbolTable> table);

    SymbolTable& table() const { return *table_; }
    const std::shared_ptr<SymbolTable>& sharedTable() const { return table_; }
    std::string_view name(SymbolId id) const { return table_->name(id); }

    /// The number of rules.
    std::size_t size() const { return bounds_.size() / 2; }
    bool empty() const { return size() == 0; }
    std::span<const SymbolId> lhs(std::size_t rule) const { return side(2 * rule); }
    std::span<const SymbolId> rhs(std::size_t rule) const { return side(2 * rule + 1); }
    /// Every side's ids back to back, rule by rule, left side first.
    std::span<const SymbolId> ids() const { return std::span<const SymbolId>(ids_.data(), ids_.size()); }

    /// Room for `rules` more rules holding `ids` more symbols in all. Fatal with a message
    /// that says so when that much memory cannot be had, before anything is filled.
    void reserve(std::size_t rules, std::size_t ids);

    /// Appends one rule.
    void addRule(std::span<const SymbolId> lhs, std::span<const SymbolId> rhs);
    void addRule(std::initializer_list<SymbolId> lhs, std::initializer_list<SymbolId> rhs) {
        addRule(std::span<const SymbolId>(lhs.begin(), lhs.size()), std::span<const SymbolId>(rhs.begin(), rhs.size()));
    }
    /// Builds a rule symbol by symbol: push the left side, endSide(), the right side, endSide().
    void push(SymbolId s) { ids_.push_back(s); }
    void pushAll(std::span<const SymbolId> symbols) { ids_.append(symbols.data(), symbols.size()); }
    void endSide() { bounds_.push_back(ids_.size()); }
    /// Appends every rule of `other`, which must share this system's table.
    void append(const StringRewriteSystem& other);

    /// The same rules, compared by text (the tables may differ).
    friend bool operator==(const StringRewriteSystem& a, const StringRewriteSystem& b);

private:
    std::span<const SymbolId> side(std::size_t k) const {
        std::size_t from = k == 0 ? 0 : bounds_[k - 1];
        return std::span<const SymbolId>(ids_.data() + from, bounds_[k] - from);
    }

    std::shared_ptr<SymbolTable> table_;
    detail::PodArray<SymbolId> ids_;
    detail::PodArray<std::uint64_t> bounds_;  // end of side k in ids_; side 2i is rule i's left side
};

/// The distinct symbols in order of first occurrence (rule by rule, left side first).
std::vector<SymbolId> alphabet(const StringRewriteSystem& srs);

// ---- streaming text ----------------------------------------------------------------------

/// Where the streaming writers put their text: a buffer of fixed size that is handed to the
/// drain whenever it is full, and once more by flush(). The drain may throw; what it was
/// handed is then lost with the writer.
class TextOut {
public:
    using Drain = std::function<void(std::string_view)>;
    static constexpr std::size_t kDefaultCapacity = std::size_t{1} << 20;

    explicit TextOut(Drain drain, std::size_t capacity = kDefaultCapacity);
    TextOut(const TextOut&) = delete;
    TextOut& operator=(const TextOut&) = delete;

    void put(std::string_view s) {
        const std::size_t n = s.size();
        if (n <= static_cast<std::size_t>(end_ - pos_)) {
            if (n <= 16)
                detail::copyShort(pos_, s.data(), n);
            else
                std::memcpy(pos_, s.data(), n);
            pos_ += n;
        } else {
            putSlow(s);
        }
    }
    void put(char c) {
        if (pos_ == end_) drainBuffer();
        *pos_++ = c;
    }
    /// Hands everything buffered to the drain.
    void flush() { drainBuffer(); }

    /// The buffer's size: the most that room() can give.
    std::size_t capacity() const { return capacity_; }
    /// The place of the next n bytes (n <= capacity()), draining the buffer first when it
    /// lacks them; the caller writes at most n bytes there and passes the end to advance().
    char* room(std::size_t n) {
        if (static_cast<std::size_t>(end_ - pos_) < n) drainBuffer();
        return pos_;
    }
    void advance(char* end) { pos_ = end; }

private:
    void putSlow(std::string_view s);
    void drainBuffer();

    Drain drain_;
    std::size_t capacity_;
    std::unique_ptr<char[]> buffer_;
    char* pos_;
    char* end_;
};

/// The plain SRS text form of the system (as showSRS writes it), streamed into out.
void writeSRS(const StringRewriteSystem& srs, TextOut& out);
/// The term form with the variable var (as showSRSAsTRS writes it), streamed into out.
void writeSRSAsTRS(const StringRewriteSystem& srs, std::string_view var, TextOut& out);

// ---- sinks: where an encoding puts its rules -----------------------------------------------
// An encoding writes its rules, in order, into a sink: the compact system (a
// StringRewriteSystem, for a stage that something reads again), one of the two text forms
// streamed into a TextOut, or the counter of the statistic figures. Each takes a rule as
// its left side's symbols, endSide(), its right side's symbols, endSide(), by push() and
// pushAll(), or whole by addRule() and append(); reserve() is the system's room for the
// rules to come, and costs the others nothing.

/// What the sinks other than the system make of push(), pushAll() and endSide(): a whole
/// rule, every rule of a system (whose table must be the sink's), and no room to reserve.
template <class Sink>
class RuleByRule {
public:
    void reserve(std::size_t, std::size_t) {}
    void addRule(std::span<const SymbolId> lhs, std::span<const SymbolId> rhs) {
        Sink& sink = static_cast<Sink&>(*this);
        sink.pushAll(lhs);
        sink.endSide();
        sink.pushAll(rhs);
        sink.endSide();
    }
    void addRule(std::initializer_list<SymbolId> lhs, std::initializer_list<SymbolId> rhs) {
        addRule(std::span<const SymbolId>(lhs.begin(), lhs.size()), std::span<const SymbolId>(rhs.begin(), rhs.size()));
    }
    void append(const StringRewriteSystem& srs) {
        for (std::size_t i = 0; i < srs.size(); ++i) addRule(srs.lhs(i), srs.rhs(i));
    }
};

/// The plain SRS text of the rules put into it, as writeSRS writes a system: the frame's
/// opening is put at once, its closing by finish().
class SrsTextSink : public RuleByRule<SrsTextSink> {
public:
    SrsTextSink(TextOut& out, const SymbolTable& table);
    SrsTextSink(const SrsTextSink&) = delete;
    SrsTextSink& operator=(const SrsTextSink&) = delete;

    void push(SymbolId s);
    void pushAll(std::span<const SymbolId> symbols);
    void endSide() {
        out_.put(rhs_ ? std::string_view(",\n") : std::string_view(" -> "));
        rhs_ = !rhs_;
        open_ = 0;
    }
    /// The frame's closing.
    void finish() { out_.put(')'); }

private:
    TextOut& out_;
    const SymbolTable& table_;  // read afresh per name: an encoding interns while it writes
    bool rhs_ = false;
    std::size_t open_ = 0;  // 1 once the side being written holds a symbol
};

/// The term form with a variable of the rules put into it, as writeSRSAsTRS writes a
/// system: the frame's opening is put at once, its closing by finish().
class TrsTextSink : public RuleByRule<TrsTextSink> {
public:
    TrsTextSink(TextOut& out, const SymbolTable& table, std::string_view var);
    TrsTextSink(const TrsTextSink&) = delete;
    TrsTextSink& operator=(const TrsTextSink&) = delete;

    void push(SymbolId s);
    void pushAll(std::span<const SymbolId> symbols);
    void endSide();
    /// The frame's closing.
    void finish() { out_.put("\n)\n"); }

private:
    void openRule() {
        if (depth_ == 0 && !rhs_) out_.put("   ");
    }

    TextOut& out_;
    const SymbolTable& table_;  // read afresh per name: an encoding interns while it writes
    std::string var_;
    bool rhs_ = false;
    std::size_t depth_ = 0;  // the symbols of the side being written: its closing parentheses
};

/// The figures of the statistic line.
struct Figures {
    std::size_t alphabet = 0;  // distinct symbols
    std::size_t rules = 0;
    std::size_t symbols = 0;  // symbol occurrences, both sides of every rule
    bool emptyLHS = false;
    bool emptyRHS = false;
    friend bool operator==(const Figures&, const Figures&) = default;
};

/// Counts the figures of the rules put into it, keeping nothing of them but the alphabet,
/// as one bit per symbol id.
class FigureCounter : public RuleByRule<FigureCounter> {
public:
    void push(SymbolId s) {
        mark(s);
        ++symbols_;
    }
    void pushAll(std::span<const SymbolId> symbols) {
        for (SymbolId s : symbols) mark(s);
        symbols_ += symbols.size();
    }
    void endSide() {
        empty_[sides_ & 1] |= symbols_ == sideStart_;
        sideStart_ = symbols_;
        ++sides_;
    }
    /// The rules and symbols counted so far.
    std::size_t size() const { return sides_ / 2; }
    std::size_t symbols() const { return symbols_; }
    Figures figures() const;

private:
    void mark(SymbolId s) {
        const std::size_t word = s >> 6;
        if (word >= bits_.size()) bits_.resize(word + 1);
        bits_[word] |= std::uint64_t{1} << (s & 63);
    }

    std::vector<std::uint64_t> bits_;  // bit s: the symbol with id s occurs
    std::size_t symbols_ = 0;
    std::size_t sideStart_ = 0;  // symbols_ when the side being counted began
    std::size_t sides_ = 0;
    bool empty_[2] = {false, false};  // an empty left side, an empty right side
};

/// The number of distinct symbols; the encodings' size functions count by it.
std::size_t alphabet_size(const StringRewriteSystem& srs);

// ---- named, but nothing in the tool calls them ------------------------------------------
// The system's vocabulary names these; they are kept under those names, with their tests.
// The tool writes a system with writeSRS and writeSRSAsTRS and counts its figures with a
// FigureCounter; showSRSAsTRS and figures are what formatSRS and prettyStat of a system use.

/// The other statistic figures one by one: rules, symbol occurrences, whether some left or
/// right side is empty.
std::size_t no_rules(const StringRewriteSystem& srs);
std::size_t no_symbs(const StringRewriteSystem& srs);
bool hasEmptyLHS(const StringRewriteSystem& srs);
bool hasEmptyRHS(const StringRewriteSystem& srs);

/// The plain SRS text form as one string: "(RULES \n", one "l -> r,\n" per rule, then ")"
/// (no line feed).
std::string showSRS(const StringRewriteSystem& srs);
/// The term form with the variable var as one string: "(VAR v)\n(RULES\n", "   l -> r\n"
/// per rule, "\n)\n".
std::string showSRSAsTRS(const StringRewriteSystem& srs, const std::string& var);
/// The figures of the system, counted by a FigureCounter.
Figures figures(const StringRewriteSystem& srs);

}  // namespace zarvo::types
