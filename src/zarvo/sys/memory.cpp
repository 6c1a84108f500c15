/*
 * Measures the memory the process may use and resizes blocks held in one of two ways: on the heap
 * below kLargeBlock, in a mapping of their own from there up. Nothing in a block records which way
 * it is held, so resizeBlock and freeBlock work it out from the size the caller passes, which must
 * be the one last requested. A failed allocation throws std::bad_alloc and leaves the old block as
 * it was.
 */
#include "zarvo/sys/memory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

namespace zarvo::sys {

std::size_t physicalMemory() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 for a value it cannot tell; SIZE_MAX then stands for no known bound.
    std::size_t bytes =
        pages > 0 && pageSize > 0 ? static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize) : SIZE_MAX;
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < bytes)
        bytes = static_cast<std::size_t>(limit.rlim_cur);
    return bytes;
}

namespace {

constexpr std::size_t kLargeBlock = std::size_t{1} << 20;
constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t pages(std::size_t bytes) {
    static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Rounds up to whole pages: with pages of 4096 bytes, 5000 becomes 8192.
    return (bytes + page - 1) / page * page;
}

// A new mapping that starts on a huge-page boundary and asks for huge pages throughout;
// the request stays with the mapping when it is remapped.
void* mapLarge(std::size_t bytes) {
    const std::size_t length = pages(bytes);
    // One huge page more than needed, so that an aligned start fits: a mapping at 3 MiB is cut to
    // start at 4 MiB, with 1 MiB given back before it and 1 MiB after.
    void* raw = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
    if (aligned > start) ::munmap(raw, aligned - start);
    const std::uintptr_t tail = aligned + length;
    if (start + length + kHugePage > tail) ::munmap(reinterpret_cast<void*>(tail), start + length + kHugePage - tail);
    ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

}  // namespace

void* resizeBlock(void* block, std::size_t oldBytes, std::size_t newBytes) {
    if (!block) oldBytes = 0;
    if (newBytes < kLargeBlock && oldBytes < kLargeBlock) {
        // At least one byte, since realloc to 0 may free the block and return null, which would
        // read as a failure.
        void* resized = std::realloc(block, newBytes > 0 ? newBytes : 1);
        if (!resized) throw std::bad_alloc();
        return resized;
    }
    if (oldBytes >= kLargeBlock && newBytes >= kLargeBlock) {
        void* moved = ::mremap(block, pages(oldBytes), pages(newBytes), MREMAP_MAYMOVE);
        if (moved == MAP_FAILED) throw std::bad_alloc();
        return moved;
    }
    // Across the threshold: from the heap to a mapping or back, copying what is kept.
    void* resized;
    if (newBytes >= kLargeBlock) {
        resized = mapLarge(newBytes);
    } else {
        resized = std::malloc(newBytes > 0 ? newBytes : 1);
        if (!resized) throw std::bad_alloc();
    }
    const std::size_t kept = oldBytes < newBytes ? oldBytes : newBytes;
    if (kept > 0) std::memcpy(resized, block, kept);
    freeBlock(block, oldBytes);
    return resized;
}

void freeBlock(void* block, std::size_t bytes) {
    if (!block) return;
    if (bytes >= kLargeBlock)
        ::munmap(block, pages(bytes));
    else
        std::free(block);
}

}  // namespace zarvo::sys
