#include "zarvo/types.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

#include "zarvo/fatal.h"
#include "zarvo/sys/memory.h"

namespace zarvo::types {

// ---- symbol table ----------------------------------------------------------------------

SymbolId SymbolTable::add(std::string_view name, std::uint64_t mixed, std::size_t slot) {
    // kNoSymbol marks an empty slot, so the ids must stop below it.
    if (size() >= kNoSymbol) throw Fatal("too many distinct symbols");
    const auto id = static_cast<SymbolId>(size());
    // The slot must be the empty one where the probe for this name ended: another would overwrite
    // an entry or hide this one from find. The upper half of the hash is kept as a tag, which lets
    // find pass over other names without comparing their text.
    slots_[slot] = Slot{id, static_cast<std::uint32_t>(mixed >> 32)};
    // The slack keeps kSlack bytes readable from the start of the last name, since putName copies
    // a block of that size even for a shorter name.
    text_.reserve(text_.size() + name.size() + kSlack);
    text_.append(name.data(), name.size());
    start_.push_back(text_.size());
    if (name.size() > maxNameLength_) maxNameLength_ = name.size();
    mixed_.push_back(mixed);
    // Keeps the table at most half full: with 16 slots the ninth symbol makes it 32. The free
    // slots are what ends the probing loop in find. After growing, the slot passed in no longer
    // means anything.
    if (2 * size() > slots_.size()) grow();
    return id;
}

// Probes slot by slot from the one that the top bits of the mixed hash select. An empty slot
// carries kNoSymbol as its id, so returning slot.id serves both the hit and the miss.
SymbolId SymbolTable::find(std::string_view name) const {
    const std::uint64_t mixed = hashName(name) * kMix;
    const auto tag = static_cast<std::uint32_t>(mixed >> 32);
    for (std::size_t i = mixed >> shift_;; i = (i + 1) & mask_) {
        const Slot slot = slots_[i];
        if (slot.id == kNoSymbol || (slot.tag == tag && equalName(slot.id, name))) return slot.id;
    }
}

// Doubles the slots and enters the ids again from the stored hashes, without reading a name. The
// slot count has to be a power of two, as the mask wraps the probe with a bitwise and.
void SymbolTable::grow() {
    std::vector<Slot> slots(2 * slots_.size());
    // One bit less shifted out is one bit more of index, to match twice the slots: 60 for 16
    // slots, 59 for 32.
    const int shift = shift_ - 1;
    const std::size_t mask = slots.size() - 1;
    for (SymbolId id = 0; id < size(); ++id) {
        // The names already entered are distinct, so the first empty slot will do and nothing is
        // compared.
        std::size_t i = mixed_[id] >> shift;
        while (slots[i].id != kNoSymbol) i = (i + 1) & mask;
        slots[i] = Slot{id, static_cast<std::uint32_t>(mixed_[id] >> 32)};
    }
    slots_ = std::move(slots);
    shift_ = shift;
    mask_ = mask;
}

// ---- the compact system ----------------------------------------------------------------

StringRewriteSystem::StringRewriteSystem() : table_(std::make_shared<SymbolTable>()) {}

StringRewriteSystem::StringRewriteSystem(std::shared_ptr<SymbolTable> table) : table_(std::move(table)) {}

// Makes room for more rules and ids on top of those held, with two bounds to a rule. The sum is
// done in double because a huge request could wrap around in integers and pass the check.
void StringRewriteSystem::reserve(std::size_t rules, std::size_t ids) {
    // Checked against the machine's memory first: a reservation beyond it may be granted
    // by overcommit and then end the process when it is filled.
    const double bytes =
        (static_cast<double>(ids_.size()) + static_cast<double>(ids)) * sizeof(SymbolId) +
        (static_cast<double>(bounds_.size()) + 2.0 * static_cast<double>(rules)) * sizeof(std::uint64_t);
    auto refuse = [&] {
        throw Fatal("not enough memory for a system of " + std::to_string(size() + rules) + " rules and " +
                    std::to_string(ids_.size() + ids) + " symbols");
    };
    if (bytes > static_cast<double>(sys::physicalMemory())) refuse();
    try {
        ids_.reserve(ids_.size() + ids);
        bounds_.reserve(bounds_.size() + 2 * rules);
    } catch (const std::bad_alloc&) {
        refuse();
    } catch (const std::length_error&) {
        // A count beyond what the container can ever hold is reported like a lack of memory.
        refuse();
    }
}

// Stores only where each side ends; it starts where the side before it ended. Adding a b -> c to
// an empty system pushes the bounds 2 and 3. The ids must come from this system's table, which is
// not checked here.
void StringRewriteSystem::addRule(std::span<const SymbolId> lhs, std::span<const SymbolId> rhs) {
    ids_.append(lhs.data(), lhs.size());
    bounds_.push_back(ids_.size());
    ids_.append(rhs.data(), rhs.size());
    bounds_.push_back(ids_.size());
}

// Takes over the ids unchanged, so both systems must number their names by the same table. Only
// the offsets shift: behind 5 ids, the bounds 2 and 3 of the other system become 7 and 8.
void StringRewriteSystem::append(const StringRewriteSystem& other) {
    const std::uint64_t base = ids_.size();
    ids_.append(other.ids_.data(), other.ids_.size());
    bounds_.reserve(bounds_.size() + other.bounds_.size());
    for (std::uint64_t b : other.bounds_) bounds_.push_back(base + b);
}

// Equal bounds mean equally many rules with sides of the same lengths, so the ids can then be
// compared as one run.
bool operator==(const StringRewriteSystem& a, const StringRewriteSystem& b) {
    if (a.bounds_ != b.bounds_) return false;
    // Within one table equal ids are equal names; across two tables the ids say nothing, and the
    // names are compared.
    if (a.table_ == b.table_) return a.ids_ == b.ids_;
    for (std::size_t i = 0; i < a.ids_.size(); ++i)
        if (a.name(a.ids_[i]) != b.name(b.ids_[i])) return false;
    return true;
}

// Collects the distinct symbols in order of first occurrence, the left side of a rule before its
// right. The flags are indexed by id and so span the whole table, even where it holds names this
// system does not use.
std::vector<SymbolId> alphabet(const StringRewriteSystem& srs) {
    std::vector<SymbolId> result;
    std::vector<bool> seen(srs.table().size());
    for (SymbolId s : srs.ids()) {
        if (!seen[s]) {
            seen[s] = true;
            result.push_back(s);
        }
    }
    return result;
}

// ---- streaming text --------------------------------------------------------------------

TextOut::TextOut(Drain drain, std::size_t capacity)
    : drain_(std::move(drain)), capacity_(capacity > 0 ? capacity : 1), buffer_(new char[capacity_]) {
    pos_ = buffer_.get();
    end_ = pos_ + capacity_;
}

void TextOut::drainBuffer() {
    if (pos_ == buffer_.get()) return;
    std::string_view full(buffer_.get(), static_cast<std::size_t>(pos_ - buffer_.get()));
    // Reset before the call, so that a drain that throws does not leave the same bytes to be
    // handed over again.
    pos_ = buffer_.get();
    drain_(full);
}

// Cuts the text at the buffer's end as often as needed. With a capacity of 4 and 2 bytes free, 7
// bytes go as 2, then 4, each followed by a drain, and the last one stays in the buffer. The
// constructor's minimum capacity of 1 is what lets the loop advance.
void TextOut::putSlow(std::string_view s) {
    while (!s.empty()) {
        std::size_t room = static_cast<std::size_t>(end_ - pos_);
        if (room == 0) {
            drainBuffer();
            continue;
        }
        std::size_t n = std::min(room, s.size());
        std::memcpy(pos_, s.data(), n);
        pos_ += n;
        s.remove_prefix(n);
    }
}

namespace {

// Writes the name at p as one block of SymbolTable::kSlack bytes when it is that short
// (the caller has room for the excess, which later text overwrites); returns its end.
inline char* putName(char* p, std::string_view name) {
    // The name must lie in a symbol table, where add reserved the bytes behind it that this block
    // copy reads; an arbitrary string could end too early.
    if (name.size() <= SymbolTable::kSlack) {
        std::memcpy(p, name.data(), SymbolTable::kSlack);
    } else {
        std::memcpy(p, name.data(), name.size());
    }
    return p + name.size();
}

}  // namespace

void writeSRS(const StringRewriteSystem& srs, TextOut& out) {
    SrsTextSink sink(out, srs.table());
    sink.append(srs);
    sink.finish();
}

void writeSRSAsTRS(const StringRewriteSystem& srs, std::string_view var, TextOut& out) {
    TrsTextSink sink(out, srs.table(), var);
    sink.append(srs);
    sink.finish();
}

// ---- sinks -----------------------------------------------------------------------------
// The text of a side is bounded by its length and the longest name, so a side that fits
// the buffer is written at a local pointer, with no test per name; a longer one goes name
// by name. A blank is written before every name and counted only after the first.

SrsTextSink::SrsTextSink(TextOut& out, const SymbolTable& table) : out_(out), table_(table) { out_.put("(RULES \n"); }

void SrsTextSink::push(SymbolId s) {
    const std::string_view name = table_.name(s);
    if (name.size() + 1 + SymbolTable::kSlack <= out_.capacity()) {
        char* p = out_.room(name.size() + 1 + SymbolTable::kSlack);
        *p = ' ';
        out_.advance(putName(p + open_, name));
    } else {
        if (open_) out_.put(' ');
        out_.put(name);
    }
    open_ = 1;
}

void SrsTextSink::pushAll(std::span<const SymbolId> symbols) {
    if (symbols.empty()) return;
    const std::size_t bound = symbols.size() * (table_.maxNameLength() + 1) + SymbolTable::kSlack;
    if (bound > out_.capacity()) {
        for (SymbolId s : symbols) push(s);
        return;
    }
    // Locals only in the loop: a member could be reached through the stores into the text.
    const SymbolTable& table = table_;
    char* p = out_.room(bound);
    *p = ' ';
    p = putName(p + open_, table.name(symbols[0]));
    for (std::size_t i = 1; i < symbols.size(); ++i) {
        *p++ = ' ';
        p = putName(p, table.name(symbols[i]));
    }
    out_.advance(p);
    open_ = 1;
}

TrsTextSink::TrsTextSink(TextOut& out, const SymbolTable& table, std::string_view var)
    : out_(out), table_(table), var_(var) {
    out_.put("(VAR ");
    out_.put(var_);
    out_.put(")\n(RULES\n");
}

void TrsTextSink::push(SymbolId s) {
    openRule();
    const std::string_view name = table_.name(s);
    if (name.size() + 1 + SymbolTable::kSlack <= out_.capacity()) {
        char* p = putName(out_.room(name.size() + 1 + SymbolTable::kSlack), name);
        *p++ = '(';
        out_.advance(p);
    } else {
        out_.put(name);
        out_.put('(');
    }
    ++depth_;
}

void TrsTextSink::pushAll(std::span<const SymbolId> symbols) {
    if (symbols.empty()) return;
    const std::size_t bound = symbols.size() * (table_.maxNameLength() + 2) + SymbolTable::kSlack;
    if (bound > out_.capacity()) {
        for (SymbolId s : symbols) push(s);
        return;
    }
    openRule();
    const SymbolTable& table = table_;  // a local in the loop, as above
    char* p = out_.room(bound);
    for (SymbolId s : symbols) {
        p = putName(p, table.name(s));
        *p++ = '(';
    }
    out_.advance(p);
    depth_ += symbols.size();
}

void TrsTextSink::endSide() {
    // The variable, a closing parenthesis per symbol, and " -> " or the line feed.
    openRule();
    const std::string_view after = rhs_ ? std::string_view("\n") : std::string_view(" -> ");
    const std::size_t bound = var_.size() + depth_ + after.size();
    if (bound <= out_.capacity()) {
        char* p = out_.room(bound);
        std::memcpy(p, var_.data(), var_.size());
        p += var_.size();
        std::memset(p, ')', depth_);
        p += depth_;
        std::memcpy(p, after.data(), after.size());
        out_.advance(p + after.size());
    } else {
        static constexpr std::string_view kClosing = "))))))))))))))))))))))))))))))))";
        out_.put(var_);
        for (std::size_t left = depth_; left > 0;) {
            const std::size_t n = std::min(left, kClosing.size());
            out_.put(kClosing.substr(0, n));
            left -= n;
        }
        out_.put(after);
    }
    rhs_ = !rhs_;
    depth_ = 0;
}

Figures FigureCounter::figures() const {
    Figures f;
    for (std::uint64_t word : bits_) f.alphabet += static_cast<std::size_t>(__builtin_popcountll(word));
    f.rules = size();
    f.symbols = symbols_;
    f.emptyLHS = empty_[0];
    f.emptyRHS = empty_[1];
    return f;
}

// Counts the symbols that occur, not the size of the table, which may hold more names when it is
// shared.
std::size_t alphabet_size(const StringRewriteSystem& srs) {
    std::vector<bool> seen(srs.table().size());
    std::size_t n = 0;
    for (SymbolId s : srs.ids()) {
        if (!seen[s]) {
            seen[s] = true;
            ++n;
        }
    }
    return n;
}

// ---- named, but nothing in the tool calls them ------------------------------------------
// Kept under the vocabulary's names, with their tests (see types.h).

std::size_t no_rules(const StringRewriteSystem& srs) { return srs.size(); }

// The sides lie end to end with nothing between them, so the length of ids() is the number of
// occurrences: 4 for a b -> b a, whose alphabet size is 2.
std::size_t no_symbs(const StringRewriteSystem& srs) { return srs.ids().size(); }

bool hasEmptyLHS(const StringRewriteSystem& srs) {
    for (std::size_t i = 0; i < srs.size(); ++i)
        if (srs.lhs(i).empty()) return true;
    return false;
}

bool hasEmptyRHS(const StringRewriteSystem& srs) {
    for (std::size_t i = 0; i < srs.size(); ++i)
        if (srs.rhs(i).empty()) return true;
    return false;
}

namespace {

// The total length of the names of every symbol occurrence.
std::size_t namesLength(const StringRewriteSystem& srs) {
    std::size_t n = 0;
    for (SymbolId s : srs.ids()) n += srs.name(s).size();
    return n;
}

// A writer into one string, reserved at the given length.
template <class Write>
std::string collected(std::size_t length, Write write) {
    std::string text;
    text.reserve(length);
    // The buffer is made no larger than the expected text. The callback holds a reference to text,
    // so out must not outlive it.
    TextOut out([&](std::string_view bytes) { text.append(bytes); },
                std::min<std::size_t>(length + 1, TextOut::kDefaultCapacity));
    write(out);
    // Until this call the tail of the text is still in the buffer.
    out.flush();
    return text;
}

}  // namespace

Figures figures(const StringRewriteSystem& srs) {
    FigureCounter counter;
    counter.append(srs);
    return counter.figures();
}

std::string showSRS(const StringRewriteSystem& srs) {
    // Names, a blank between neighbours, " -> " and ",\n" per rule, the frame.
    std::size_t length = 9 + namesLength(srs) + srs.ids().size() + 4 * srs.size();
    // The 4 per rule already allows for the two blanks that ids().size() counts too many: a b -> c
    // with names of one byte gives 9 + 3 + 3 + 4 = 19, the exact length.
    return collected(length, [&](TextOut& out) { writeSRS(srs, out); });
}

std::string showSRSAsTRS(const StringRewriteSystem& srs, const std::string& var) {
    // Names with "(" and ")" each, the variable twice and "   ", " -> ", "\n" per rule, the frame.
    std::size_t length = 14 + var.size() + namesLength(srs) + 2 * srs.ids().size() + (2 * var.size() + 8) * srs.size();
    return collected(length, [&](TextOut& out) { writeSRSAsTRS(srs, var, out); });
}

}  // namespace zarvo::types
