#include "zarvo/sys/memory.h"

#include <cstdint>

#include <sys/resource.h>
#include <unistd.h>

namespace zarvo::sys {

std::size_t physicalMemory() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGESIZE);
    std::size_t bytes = pages > 0 && pageSize > 0 ? static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize)
                                                  : SIZE_MAX;
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < bytes)
        bytes = static_cast<std::size_t>(limit.rlim_cur);
    return bytes;
}

}  // namespace zarvo::sys
