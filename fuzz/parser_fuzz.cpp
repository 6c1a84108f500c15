// The plain-text reader on arbitrary bytes: it either returns a system whose text form it
// reads back to the same system, or ends with its fault message; it never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "zarvo/fatal.h"
#include "zarvo/parser.h"
#include "zarvo/text_model.h"
#include "zarvo/types.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    zarvo::types::StringRewriteSystem srs;
    try {
        srs = zarvo::parser::parseSRS(text);
    } catch (const zarvo::Fatal&) {
        return 0;
    }
    // Symbols from the reader are identifiers that never start with RULES, so the written
    // text must read back unchanged.
    if (!(zarvo::parser::parseSRS(zarvo::types::showSRS(srs)) == srs)) std::abort();
    zarvo::text_model::showTRS(
        zarvo::text_model::srsToTRS(zarvo::text_model::toRules(srs), zarvo::text_model::Term::var("X")), "X");
    return 0;
}
