/*
 * Converts encoding words to values and runs the encodings on a rewrite system by two routes. The
 * table route calls a function that builds a whole new system; the switch in writeInto lets an
 * encoding put its rules straight into a sink. A Chain uses both: its constructor builds every
 * result but the last through the table and checks the last encoding's input, and its write
 * functions then stream the last encoding. An encoding therefore has to be present in the table
 * and in the switch, with the same rules from both.
 */
#include "zarvo/encoding.h"

#include <utility>

#include "zarvo/encodings/levels.h"
#include "zarvo/encodings/rotate.h"
#include "zarvo/encodings/shift.h"
#include "zarvo/encodings/split.h"
#include "zarvo/encodings/srs2cyc.h"

namespace zarvo::encoding {

namespace {

types::StringRewriteSystem identity(const types::StringRewriteSystem& srs) { return srs; }

// The sink type is a template parameter so that one switch serves all four Chain::write overloads.
// There is no default: a value without a case would write nothing.
template <class Sink>
void writeInto(Encoding e, const types::StringRewriteSystem& srs, Sink& out) {
    switch (e) {
        case Encoding::NONE: out.append(srs); return;
        case Encoding::SRSCYC: encodings::srs2cycInto(srs, out); return;
        case Encoding::ROTATE: encodings::rotate2Into(srs, out); return;
        case Encoding::SPLIT: encodings::splitInto(srs, out); return;
        case Encoding::SHIFT: encodings::shift3Into(srs, out); return;
        case Encoding::SPLIT2: encodings::split2Into(srs, out); return;
    }
}

struct Word {
    const char* text;
    Encoding value;
};

// Tested in this order; exact and case-sensitive. "SPLIT2" is deliberately absent.
constexpr Word kWords[] = {
    {"NONE", Encoding::NONE},     {"ROTATE", Encoding::ROTATE}, {"SHIFT", Encoding::SHIFT},
    {"SPLIT", Encoding::SPLIT},   {"SRSCYC", Encoding::SRSCYC}, {"none", Encoding::NONE},
    {"rotate", Encoding::ROTATE}, {"shift", Encoding::SHIFT},   {"split", Encoding::SPLIT},
    {"split2", Encoding::SPLIT2}, {"srscyc", Encoding::SRSCYC},
};

}  // namespace

// Entries are found by key, not by position, so this order need not follow the enum; it does
// decide the order of the names in showEncodings.
const std::array<EncodingEntry, 6> encodings = {{
    {Encoding::NONE, identity},
    {Encoding::SRSCYC, encodings::srs2cyc},
    {Encoding::ROTATE, encodings::rotate2},
    {Encoding::SPLIT, encodings::split},
    {Encoding::SHIFT, encodings::shift3},
    {Encoding::SPLIT2, encodings::split2},
}};

std::string encodingName(Encoding e) {
    switch (e) {
        case Encoding::NONE: return "NONE";
        case Encoding::SPLIT: return "SPLIT";
        case Encoding::SHIFT: return "SHIFT";
        case Encoding::ROTATE: return "ROTATE";
        case Encoding::SRSCYC: return "SRSCYC";
        case Encoding::SPLIT2: return "SPLIT2";
    }
    return "NONE";
}

std::optional<Encoding> getEncoding(const std::string& word) {
    for (const Word& w : kWords)
        if (word == w.text) return w.value;
    return std::nullopt;
}

std::optional<std::vector<Encoding>> getEncodings(const std::vector<std::string>& words) {
    std::vector<Encoding> result;
    result.reserve(words.size());
    for (const std::string& w : words) {
        std::optional<Encoding> e = getEncoding(w);
        // One unknown word discards the whole list. An empty list is different: it yields an empty
        // vector, which counts as valid.
        if (!e) return std::nullopt;
        result.push_back(*e);
    }
    return result;
}

std::string encodingInfix(Encoding e) {
    if (e == Encoding::NONE) return "";
    std::string name = encodingName(e);
    // Only the letters A to Z are shifted, so the digit of "SPLIT2" stays and the infix is
    // "-split2".
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return "-" + name;
}

std::string encodingInfix(const std::vector<Encoding>& list) {
    std::string out;
    for (Encoding e : list) out += encodingInfix(e);
    return out;
}

std::string showEncodings() {
    std::string out;
    for (const EncodingEntry& entry : encodings) {
        if (!out.empty()) out += '|';
        out += encodingName(entry.key);
    }
    return out;
}

Transformation transformationOf(Encoding e) {
    for (const EncodingEntry& entry : encodings)
        if (entry.key == e) return entry.transformation;
    return identity;  // unreachable: every value has an entry
}

types::StringRewriteSystem applyEncodings(const std::vector<Encoding>& list, types::StringRewriteSystem srs) {
    for (Encoding e : list) {
        if (e == Encoding::NONE) continue;  // the identity; spare the copy
        srs = transformationOf(e)(srs);
    }
    return srs;
}

// Checks only the encoding's direct input. Chain calls it for the last encoding, whose work is put
// off until write; the earlier ones have already run by then.
void refuseInput(Encoding e, const types::StringRewriteSystem& srs) {
    switch (e) {
        case Encoding::SHIFT:
        case Encoding::ROTATE: encodings::CopyLevels::requireNonEmpty(srs.table(), types::alphabet(srs)); return;
        case Encoding::SRSCYC: encodings::srs2cycRefuses(srs); return;
        case Encoding::NONE:
        case Encoding::SPLIT:
        case Encoding::SPLIT2: return;
    }
}

Chain::Chain(const std::vector<Encoding>& list, types::StringRewriteSystem input) : input_(std::move(input)) {
    // Each encoding is held back in last_ until another one follows. For ROTATE, NONE, SPLIT:
    // ROTATE is held, NONE is skipped, and SPLIT makes ROTATE run on input_ and takes its place,
    // still to be written.
    for (Encoding e : list) {
        if (e == Encoding::NONE) continue;
        if (last_ != Encoding::NONE) input_ = transformationOf(last_)(input_);
        last_ = e;
    }
    // Must come after the loop, when input_ has become what the last encoding reads. An empty list
    // leaves NONE, which refuses nothing.
    refuseInput(last_, input_);
}

void Chain::write(types::StringRewriteSystem& out) const { writeInto(last_, input_, out); }
void Chain::write(types::SrsTextSink& out) const { writeInto(last_, input_, out); }
void Chain::write(types::TrsTextSink& out) const { writeInto(last_, input_, out); }
void Chain::write(types::FigureCounter& out) const { writeInto(last_, input_, out); }

// Goes through the table instead of writeInto and leaves input_ as it is, so the chain can still
// be written afterwards.
types::StringRewriteSystem Chain::built() const {
    if (last_ == Encoding::NONE) return input_;
    return transformationOf(last_)(input_);
}

}  // namespace zarvo::encoding
