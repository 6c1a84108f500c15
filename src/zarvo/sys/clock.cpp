#include "zarvo/sys/clock.h"

namespace zarvo::sys {

Instant now() { return std::chrono::steady_clock::now(); }

Picoseconds elapsed(Instant start, Instant end) {
    // The clock counts nanoseconds here; turning them into picoseconds multiplies exactly.
    return std::chrono::duration_cast<Picoseconds>(end - start);
}

}  // namespace zarvo::sys
