/*
 * Finds malformed UTF-8 by scanning ASCII in blocks and handing other bytes to utf8proc; both
 * requireValid overloads turn the offset found into a Fatal, and decode relies on that check
 * having passed.
 */
#include "zarvo/utf8.h"

#include <cstdint>
#include <cstring>

#include <utf8proc.h>

#include "zarvo/fatal.h"

namespace zarvo::utf8 {

std::size_t invalidOffset(std::string_view text) {
    const char* data = text.data();
    const std::size_t size = text.size();
    std::size_t pos = 0;
    while (pos < size) {
        // Whole words of ASCII at once: most input never reaches the decoder.
        while (pos + 8 <= size) {
            std::uint64_t word;
            // Copied because data + pos need not be aligned for a 64-bit load. The mask tests the
            // top bit of each byte, so byte order does not matter.
            std::memcpy(&word, data + pos, sizeof word);
            if (word & 0x8080808080808080ULL) break;
            pos += 8;
        }
        if (pos >= size) break;
        // Reached with a non-ASCII byte among the next eight, or with fewer than eight left.
        if (static_cast<unsigned char>(data[pos]) < 0x80) {
            ++pos;
            continue;
        }
        utf8proc_int32_t cp;
        utf8proc_ssize_t n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(data + pos),
                                              static_cast<utf8proc_ssize_t>(size - pos), &cp);
        // A sequence cut off by the end of the text also fails here. For "abcdefgh" followed by a
        // lone byte 0xC3, the result is 8.
        if (n <= 0) return pos;
        pos += static_cast<std::size_t>(n);
    }
    return std::string_view::npos;
}

void requireValid(std::string_view text, const std::string& name) {
    std::size_t bad = invalidOffset(text);
    if (bad != std::string_view::npos)
        throw Fatal("cannot read " + name + ": not valid UTF-8 text (at byte " + std::to_string(bad) + ")");
}

std::size_t decode(std::string_view text, std::size_t pos, char32_t& cp) {
    utf8proc_int32_t c;
    // pos must be below text.size() and on the first byte of a sequence.
    utf8proc_ssize_t n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + pos),
                                          static_cast<utf8proc_ssize_t>(text.size() - pos), &c);
    cp = static_cast<char32_t>(c);
    return static_cast<std::size_t>(n);
}

// ---- used only by functions that nothing in the tool calls (see utf8.h) ----------------

void requireValid(std::string_view text) {
    std::size_t bad = invalidOffset(text);
    if (bad != std::string_view::npos) throw Fatal("input is not valid UTF-8 (at byte " + std::to_string(bad) + ")");
}

}  // namespace zarvo::utf8
