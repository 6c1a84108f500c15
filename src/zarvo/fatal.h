// The one way a run ends with an error: throw Fatal. main catches it, flushes standard
// output, prints "<program>: <message>" on standard error and exits with status 1.
#pragma once

#include <stdexcept>
#include <string>

namespace zarvo {

struct Fatal : std::runtime_error {
    explicit Fatal(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace zarvo
