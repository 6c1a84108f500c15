// How much memory the process may count on, for refusing work that cannot fit before it
// starts instead of being killed by the kernel halfway, and the allocation of the large
// blocks that hold a system or an input text.
#pragma once

#include <cstddef>

namespace zarvo::sys {

/// The smaller of the machine's physical memory and the process's address-space limit, in bytes.
std::size_t physicalMemory();

/// The block of `oldBytes` (null when 0) grown or shrunk to `newBytes`, its content kept.
/// Blocks of a megabyte or more are mappings of their own, moved by remapping their pages
/// instead of copying them into new ones, and on huge pages where the system gives them:
/// page faults are the main cost of filling hundreds of megabytes. Throws std::bad_alloc.
void* resizeBlock(void* block, std::size_t oldBytes, std::size_t newBytes);

/// Frees a block of resizeBlock, given its size.
void freeBlock(void* block, std::size_t bytes);

}  // namespace zarvo::sys
