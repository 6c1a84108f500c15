// The one way a run ends with an error: throw Fatal. main catches it, flushes standard
// output, prints "<program>: <message>" on standard error and exits with status 1.
#pragma once

#include <stdexcept>
#include <string>

namespace zarvo {

struct Fatal : std::runtime_error {
    explicit Fatal(const std::string& message) : std::runtime_error(message), text(message) {}

    /// The whole message; what() stops at the first NUL, which an input excerpt may hold.
    const std::string& message() const { return text; }

private:
    std::string text;
};

}  // namespace zarvo
