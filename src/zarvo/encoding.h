// Encoding values, their command-line words and file-name infixes, the table that maps each
// value to its transformation, and the chain, which writes the last encoding into a sink
// through a switch over the same values (the tests hold the two to the same rules).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "zarvo/types.h"

namespace zarvo::encoding {

enum class Encoding { NONE, SPLIT, SHIFT, ROTATE, SRSCYC, SPLIT2 };

/// "NONE", "SPLIT", "SHIFT", "ROTATE", "SRSCYC", "SPLIT2".
std::string encodingName(Encoding e);

/// The encoding word table: the upper-case names (but not "SPLIT2") and the lower-case
/// words; anything else gives nothing.
std::optional<Encoding> getEncoding(const std::string& word);

/// All words converted in order, or nothing as a whole when one word is not accepted.
std::optional<std::vector<Encoding>> getEncodings(const std::vector<std::string>& words);

/// Empty for NONE, else "-" and the lower-case name.
std::string encodingInfix(Encoding e);
/// The infixes of the list, concatenated in list order.
std::string encodingInfix(const std::vector<Encoding>& list);

/// A pure function from a system to a new one over the same symbol table.
using Transformation = types::StringRewriteSystem (*)(const types::StringRewriteSystem&);

struct EncodingEntry {
    Encoding key;
    Transformation transformation;
};

/// NONE (identity), SRSCYC, ROTATE, SPLIT, SHIFT, SPLIT2, in this order.
extern const std::array<EncodingEntry, 6> encodings;

/// The table's keys by name, joined by "|".
std::string showEncodings();

/// The transformation of the value (the first table entry with that key).
Transformation transformationOf(Encoding e);

/// Applies the encodings in list order, the first one first; the result shares the input's
/// table, which receives every fresh name of the chain. NONE is skipped, not copied.
types::StringRewriteSystem applyEncodings(const std::vector<Encoding>& list, types::StringRewriteSystem srs);

/// Fatal, as the encoding itself would fail on it, when the encoding cannot be applied to
/// srs: an empty symbol under SHIFT, ROTATE or SRSCYC. Nothing else of an input makes an
/// encoding fail once what it writes needs no room.
void refuseInput(Encoding e, const types::StringRewriteSystem& srs);

/// A chain of encodings made ready for its last one, which writes into a sink: every
/// encoding before it is applied (each result built, and refused when it cannot be held),
/// and its own input is checked by refuseInput, so that writing it cannot fail on the
/// input. NONE counts for nothing; with no other encoding the last one is the identity,
/// which writes the input's rules. Each write makes the same rules, with the same names.
class Chain {
public:
    Chain(const std::vector<Encoding>& list, types::StringRewriteSystem input);

    /// The last encoding (NONE when there is none).
    Encoding last() const { return last_; }
    /// What the last encoding reads.
    const types::StringRewriteSystem& lastInput() const { return input_; }

    /// The rules of the last encoding, written into the sink.
    void write(types::StringRewriteSystem& out) const;
    void write(types::SrsTextSink& out) const;
    void write(types::TrsTextSink& out) const;
    void write(types::FigureCounter& out) const;

    /// The result as a system: the last encoding's built over the input's table (for NONE,
    /// what it reads).
    types::StringRewriteSystem built() const;

private:
    types::StringRewriteSystem input_;
    Encoding last_ = Encoding::NONE;
};

}  // namespace zarvo::encoding
