// How much memory the process may count on, for refusing work that cannot fit before it
// starts instead of being killed by the kernel halfway.
#pragma once

#include <cstddef>

namespace zarvo::sys {

/// The smaller of the machine's physical memory and the process's address-space limit, in bytes.
std::size_t physicalMemory();

}  // namespace zarvo::sys
