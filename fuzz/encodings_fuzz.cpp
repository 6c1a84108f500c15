// Every encoding on what the plain reader accepts, followed by both text forms. The first
// input byte chooses the chain of encodings, the rest is the system's text.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "zarvo/encoder.h"
#include "zarvo/encoding.h"
#include "zarvo/fatal.h"
#include "zarvo/parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using zarvo::encoding::Encoding;
    if (size == 0) return 0;
    static const Encoding kAll[] = {Encoding::NONE, Encoding::SPLIT, Encoding::SHIFT,
                                    Encoding::ROTATE, Encoding::SRSCYC, Encoding::SPLIT2};
    // Two encodings at most: the quadratic ones over a long input would only measure time.
    std::vector<Encoding> chain = {kAll[data[0] % 6]};
    if (data[0] >= 128) chain.push_back(kAll[(data[0] / 6) % 6]);

    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        zarvo::types::StringRewriteSystem srs = zarvo::parser::parseSRS(text);
        srs = zarvo::encoding::applyEncodings(chain, srs);
        zarvo::encoder::formatSRS(zarvo::encoder::Format::SRS, srs);
        zarvo::encoder::formatSRS(zarvo::encoder::Format::TRS, srs);
    } catch (const zarvo::Fatal&) {
    }
    return 0;
}
