// The streaming writers of the compact model against the writers of the text form, on
// systems made from arbitrary bytes (names of any bytes, empty names and sides included),
// with buffers of every small size and some large ones: the texts must be equal byte for
// byte, and the model must give back the rules it was made from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "zarvo/text_model.h"
#include "zarvo/types.h"

namespace {

using namespace zarvo::text_model;
using namespace zarvo::types;

// Rules end at '\n', the sides are split at the first '\t', the symbols at ' '.
RuleList rulesOf(std::string_view text) {
    RuleList rules;
    auto symbols = [](std::string_view side) {
        Sequence seq;
        if (side.empty()) return seq;
        for (std::size_t from = 0;;) {
            std::size_t blank = side.find(' ', from);
            seq.emplace_back(side.substr(from, blank == std::string_view::npos ? side.npos : blank - from));
            if (blank == std::string_view::npos) return seq;
            from = blank + 1;
        }
    };
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        std::size_t tab = line.find('\t');
        rules.push_back({symbols(line.substr(0, tab)), tab == line.npos ? Sequence{} : symbols(line.substr(tab + 1))});
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    return rules;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // Small buffers put names across their ends; large ones take the writers' fast paths.
    const std::size_t capacity = data[0] < 192 ? 1 + data[0] % 64 : std::size_t{64} << (data[0] % 8);
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const RuleList rules = rulesOf(text);
    const StringRewriteSystem srs = fromRules(rules);
    if (toRules(srs) != rules || !(srs == rules)) std::abort();

    std::string streamed;
    TextOut srsOut([&](std::string_view bytes) { streamed += bytes; }, capacity);
    writeSRS(srs, srsOut);
    srsOut.flush();
    if (streamed != showSRS(toRules(srs)) || showSRS(srs) != streamed) std::abort();

    streamed.clear();
    TextOut trsOut([&](std::string_view bytes) { streamed += bytes; }, capacity);
    writeSRSAsTRS(srs, "X", trsOut);
    trsOut.flush();
    if (streamed != showSRSAsTRS(toRules(srs), "X") || showSRSAsTRS(srs, "X") != streamed) std::abort();
    return 0;
}
