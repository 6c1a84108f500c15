// The form of the XML reader's diagnostics, shared by its unit and end-to-end tests.
#pragma once

#include <string>

namespace zarvo::testing {

/// True for "in.xml:<line>: <level>: <text>" with one of the three level words and some text.
inline bool isDiagnosticLine(const std::string& line) {
    const std::string prefix = "in.xml:";
    if (line.rfind(prefix, 0) != 0) return false;
    std::size_t i = prefix.size();
    std::size_t digits = i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
    if (i == digits) return false;
    for (const char* level : {": fatal error: ", ": error: ", ": warning: "}) {
        std::string l = level;
        if (line.compare(i, l.size(), l) == 0) return line.size() > i + l.size();
    }
    return false;
}

}  // namespace zarvo::testing
