// The monotonic clock around prover runs, with durations in exact integer picoseconds so
// that the times of several stages add up without rounding.
#pragma once

#include <chrono>
#include <cstdint>

namespace zarvo::sys {

/// Exact picoseconds; the same type as the prove vocabulary's Duration.
using Picoseconds = std::chrono::duration<std::int64_t, std::pico>;

/// A reading of the monotonic clock.
using Instant = std::chrono::steady_clock::time_point;

/// The monotonic clock now; never goes back, whatever happens to the time of day.
Instant now();

/// The time from start to end in picoseconds (exact for the clock's own tick).
Picoseconds elapsed(Instant start, Instant end);

}  // namespace zarvo::sys
