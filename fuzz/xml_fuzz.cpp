// The XML problem reader on arbitrary bytes: a system or one of its fatal errors, never a
// crash, a leak or a read of anything but the given text.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "zarvo/fatal.h"
#include "zarvo/types.h"
#include "zarvo/xml_problem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::ostringstream diagnostics;
    try {
        zarvo::types::showSRS(zarvo::xml_problem::readProblem(text, "fuzz.xml", diagnostics));
    } catch (const zarvo::Fatal&) {
    }
    return 0;
}
