// The time limit of a prove request.
#pragma once

#include <optional>
#include <string>

namespace zarvo {

/// Absent: no time limit. Present: the text that followed "-t", unjudged; it is turned
/// into a whole number only where a script or strategy file needs the number.
using Timeout = std::optional<std::string>;

}  // namespace zarvo
