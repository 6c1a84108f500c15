// UTF-8 checking and decoding for the readers. Every input is checked once, by the reader
// that reads it, before any of it is decoded; the decoder then trusts the text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zarvo::utf8 {

/// The byte offset of the first invalid UTF-8 sequence, or npos when the text is valid.
/// Runs of ASCII are skipped eight bytes at a time; utf8proc sees only bytes above 127.
std::size_t invalidOffset(std::string_view text);

/// Fatal "cannot read <name>: not valid UTF-8 text (at byte N)" unless the text is valid:
/// the message of an input file.
void requireValid(std::string_view text, const std::string& name);

/// The code point at pos of a text that has been checked; returns the sequence's length.
std::size_t decode(std::string_view text, std::size_t pos, char32_t& cp);

// ---- used only by functions that nothing in the tool calls -----------------------------
// The parser's named readers of a text without a file name (parseSRS and its kin, see
// parser.h) check it with this; every input the tool reads has a name.

/// Fatal "input is not valid UTF-8 (at byte N)" unless the text is valid: the message of a
/// text that has no file name.
void requireValid(std::string_view text);

}  // namespace zarvo::utf8
