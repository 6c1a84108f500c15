// Every encoding on what the plain reader accepts, followed by both text forms. The first
// input byte chooses the chain of encodings, the rest is the system's text. The encoded
// system must share the input's table and hold the texts it names.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "zarvo/encoder.h"
#include "zarvo/encoding.h"
#include "zarvo/fatal.h"
#include "zarvo/parser.h"

namespace {

using zarvo::encoding::Encoding;
using zarvo::types::StringRewriteSystem;

// An upper bound of the number of symbols the encoding writes. The encodings are quadratic
// in the alphabet or the length of a left side, so a chain of two on a small input can ask
// for gigabytes: that is the encodings' nature, not a fault, and such inputs are skipped.
std::size_t outputBound(Encoding e, const StringRewriteSystem& srs) {
    const std::size_t symbols = srs.ids().size();
    const std::size_t rules = srs.size();
    const std::size_t k = zarvo::types::alphabet(srs).size();
    std::size_t cuts = 0, cutSymbols = 0, longest = 0;
    for (std::size_t i = 0; i < rules; ++i) {
        const std::size_t l = srs.lhs(i).size();
        longest = std::max(longest, l);
        if (l < 2) continue;
        cuts += l - 1;
        cutSymbols += (l - 1) * (l + srs.rhs(i).size() + 7);
    }
    switch (e) {
        case Encoding::NONE: return symbols;
        case Encoding::SPLIT:
        case Encoding::SPLIT2: return cutSymbols + 4 * cuts * k + 4 * k + 3 + symbols;
        case Encoding::SHIFT: return 4 * (k + 2) * (k + 2) + longest + symbols + 2 * rules;
        case Encoding::ROTATE: return 6 * k * k + 40 * k + 19 + symbols + 2 * rules;
        case Encoding::SRSCYC: return 8 * k + 4 + symbols + 2 * rules;
    }
    return symbols;
}

constexpr std::size_t kMaxOutputSymbols = 300000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const Encoding kAll[] = {Encoding::NONE,   Encoding::SPLIT,  Encoding::SHIFT,
                                    Encoding::ROTATE, Encoding::SRSCYC, Encoding::SPLIT2};
    std::vector<Encoding> chain = {kAll[data[0] % 6]};
    if (data[0] >= 128) chain.push_back(kAll[(data[0] / 6) % 6]);

    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        const StringRewriteSystem input = zarvo::parser::parseSRS(text);
        StringRewriteSystem srs = input;
        for (Encoding e : chain) {
            if (outputBound(e, srs) > kMaxOutputSymbols) return 0;
            srs = zarvo::encoding::applyEncodings({e}, srs);
        }
        if (srs.sharedTable() != input.sharedTable()) std::abort();
        for (zarvo::types::SymbolId s : srs.ids())
            if (s >= srs.table().size()) std::abort();
        zarvo::encoder::formatSRS(zarvo::encoder::Format::SRS, srs);
        zarvo::encoder::formatSRS(zarvo::encoder::Format::TRS, srs);
    } catch (const zarvo::Fatal&) {
    }
    return 0;
}
