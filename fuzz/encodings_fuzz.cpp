// Every encoding on what the plain reader accepts, followed by both text forms. The first
// input byte chooses the chain of encodings, the rest is the system's text. The encoded
// system must share the input's table and hold the texts it names; the chain's last
// encoding written straight into the text sinks (through a buffer of a size the input
// chooses) and the statistic counter must give exactly the built system's texts and
// figures, and fail, if at all, with the same message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zarvo/encoder.h"
#include "zarvo/encoding.h"
#include "zarvo/encodings/rotate.h"
#include "zarvo/encodings/shift.h"
#include "zarvo/encodings/split.h"
#include "zarvo/encodings/srs2cyc.h"
#include "zarvo/fatal.h"
#include "zarvo/parser.h"
#include "zarvo/types.h"

namespace {

using zarvo::encoding::Encoding;
using zarvo::types::StringRewriteSystem;

// The number of symbols the encoding writes, by its own size function. The encodings are
// quadratic in the alphabet or the length of a left side, so a chain of two on a small input
// can ask for gigabytes: that is the encodings' nature, not a fault, and such inputs are
// skipped.
std::size_t outputSymbols(Encoding e, const StringRewriteSystem& srs) {
    namespace encodings = zarvo::encodings;
    switch (e) {
        case Encoding::NONE: return srs.ids().size();
        case Encoding::SPLIT:
        case Encoding::SPLIT2: return encodings::splitSize(srs).symbols.value();
        case Encoding::SHIFT: return encodings::shift3Size(srs).symbols.value();
        case Encoding::ROTATE: return encodings::rotate2Size(srs).symbols.value();
        case Encoding::SRSCYC: return encodings::srs2cycSize(srs).symbols.value();
    }
    return srs.ids().size();
}

constexpr std::size_t kMaxOutputSymbols = 300000;

// The texts and figures of the chain with its last encoding streamed, from a reading of the
// text of its own; the message of its Fatal instead, if any.
struct Streamed {
    std::string srs, trs, fatal;
    zarvo::types::Figures figures;
};

Streamed streamed(const std::vector<Encoding>& list, std::string_view text, std::size_t capacity) {
    using namespace zarvo::types;
    Streamed result;
    try {
        const zarvo::encoding::Chain chain(list, zarvo::parser::parseSRS(text));
        TextOut srsOut([&](std::string_view bytes) { result.srs += bytes; }, capacity);
        SrsTextSink srsSink(srsOut, chain.lastInput().table());
        chain.write(srsSink);
        srsSink.finish();
        srsOut.flush();
        TextOut trsOut([&](std::string_view bytes) { result.trs += bytes; }, capacity);
        TrsTextSink trsSink(trsOut, chain.lastInput().table(), "X");
        chain.write(trsSink);
        trsSink.finish();
        trsOut.flush();
        FigureCounter counter;
        chain.write(counter);
        result.figures = counter.figures();
    } catch (const zarvo::Fatal& e) {
        result.fatal = e.what();
    }
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const Encoding kAll[] = {Encoding::NONE,   Encoding::SPLIT,  Encoding::SHIFT,
                                    Encoding::ROTATE, Encoding::SRSCYC, Encoding::SPLIT2};
    std::vector<Encoding> chain = {kAll[data[0] % 6]};
    if (data[0] >= 128) chain.push_back(kAll[(data[0] / 6) % 6]);

    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::optional<StringRewriteSystem> built;
    std::string fatal;
    try {
        const StringRewriteSystem input = zarvo::parser::parseSRS(text);
        StringRewriteSystem srs = input;
        for (Encoding e : chain) {
            if (outputSymbols(e, srs) > kMaxOutputSymbols) return 0;
            srs = zarvo::encoding::applyEncodings({e}, srs);
        }
        if (srs.sharedTable() != input.sharedTable()) std::abort();
        for (zarvo::types::SymbolId s : srs.ids())
            if (s >= srs.table().size()) std::abort();
        built = srs;
    } catch (const zarvo::Fatal& e) {
        fatal = e.what();
    }
    const std::size_t capacity = size % 4 == 0 ? zarvo::types::TextOut::kDefaultCapacity : 1 + size % 61;
    const Streamed s = streamed(chain, text, capacity);
    if (s.fatal != fatal) std::abort();
    if (!built) return 0;
    if (s.srs != zarvo::encoder::formatSRS(zarvo::encoder::Format::SRS, *built)) std::abort();
    if (s.trs != zarvo::encoder::formatSRS(zarvo::encoder::Format::TRS, *built)) std::abort();
    if (!(s.figures == zarvo::types::figures(*built))) std::abort();
    if (s.figures.alphabet != zarvo::types::alphabet_size(*built) || s.figures.rules != built->size() ||
        s.figures.symbols != built->ids().size() || s.figures.emptyLHS != zarvo::types::hasEmptyLHS(*built) ||
        s.figures.emptyRHS != zarvo::types::hasEmptyRHS(*built))
        std::abort();
    return 0;
}
