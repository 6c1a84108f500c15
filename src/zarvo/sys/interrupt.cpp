// Everything the handler does is async-signal-safe: system calls on fixed buffers, no
// allocation, no stdio. It never returns, so it may run wherever the program is.
#include "zarvo/sys/interrupt.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "zarvo/sys/signals.h"

namespace zarvo::sys {

namespace {

// The names to remove, copied once, back to back with their NULs.
constexpr std::size_t kNamesSize = 4096;
char gNames[kNamesSize];
std::size_t gNamesUsed = 0;

// The descendants found so far in one sweep.
constexpr std::size_t kMaxProcesses = 8192;
pid_t gFound[kMaxProcesses];
std::size_t gFoundCount = 0;

bool found(pid_t pid) {
    for (std::size_t i = 0; i < gFoundCount; ++i)
        if (gFound[i] == pid) return true;
    return false;
}

// Parent and state of a process from /proc/PID/stat: "PID (COMM) STATE PPID ...", where
// COMM may hold blanks and parentheses, so the fields start after the last ')'.
bool readStat(pid_t pid, pid_t& parent, char& state) {
    char path[64] = "/proc/";
    char digits[24];
    int n = 0;
    for (long v = pid; v > 0; v /= 10) digits[n++] = static_cast<char>('0' + v % 10);
    std::size_t at = 6;
    while (n > 0) path[at++] = digits[--n];
    std::memcpy(path + at, "/stat", 6);
    int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buf[1024];
    ssize_t len = ::read(fd, buf, sizeof buf - 1);
    ::close(fd);
    if (len <= 0) return false;
    buf[len] = '\0';
    char* close = nullptr;
    for (char* p = buf; *p; ++p)
        if (*p == ')') close = p;
    if (!close || close[1] != ' ' || close[2] == '\0' || close[3] != ' ') return false;
    state = close[2];
    long ppid = 0;
    for (char* p = close + 4; *p >= '0' && *p <= '9'; ++p) ppid = ppid * 10 + (*p - '0');
    parent = static_cast<pid_t>(ppid);
    return true;
}

// Collects every descendant of this process into gFound; returns how many of them are
// still alive (not zombies).
std::size_t collectDescendants() {
    const pid_t self = ::getpid();
    gFoundCount = 0;
    std::size_t alive = 0;
    for (bool grew = true; grew;) {
        grew = false;
        int dir = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0) return alive;
        alignas(8) char buf[8192];
        for (;;) {
            long n = ::syscall(SYS_getdents64, dir, buf, sizeof buf);
            if (n <= 0) break;
            for (long off = 0; off < n;) {
                struct Entry {
                    unsigned long long ino;
                    long long off;
                    unsigned short reclen;
                    unsigned char type;
                    char name[1];
                };
                const Entry* e = reinterpret_cast<const Entry*>(buf + off);
                off += e->reclen;
                long pid = 0;
                bool digits = e->name[0] != '\0';
                for (const char* p = e->name; *p; ++p) {
                    if (*p < '0' || *p > '9') {
                        digits = false;
                        break;
                    }
                    pid = pid * 10 + (*p - '0');
                }
                if (!digits || found(static_cast<pid_t>(pid))) continue;
                pid_t parent;
                char state;
                if (!readStat(static_cast<pid_t>(pid), parent, state)) continue;
                if ((parent == self || found(parent)) && gFoundCount < kMaxProcesses) {
                    gFound[gFoundCount++] = static_cast<pid_t>(pid);
                    if (state != 'Z') ++alive;
                    grew = true;
                }
            }
        }
        ::close(dir);
    }
    return alive;
}

void killDescendants() {
    // Killed processes hand their children to us (the subreaper), so each sweep finds
    // what the previous one missed; a process stuck in the kernel gets a few seconds.
    const struct timespec pause = {0, 2'000'000};
    for (int round = 0; round < 5000; ++round) {
        const std::size_t alive = collectDescendants();
        for (std::size_t i = 0; i < gFoundCount; ++i) ::kill(gFound[i], SIGKILL);
        while (::waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        if (alive == 0 && gFoundCount == 0) return;
        ::nanosleep(&pause, nullptr);
    }
}

void removeNames() {
    for (std::size_t at = 0; at < gNamesUsed;) {
        const char* name = gNames + at;
        struct stat st;
        if (::lstat(name, &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(name);
        at += std::strlen(name) + 1;
    }
}

void onInterrupt(int signal) {
    killDescendants();
    removeNames();
    ::_exit(128 + signal);
}

}  // namespace

void endOnInterrupt(const std::vector<std::string>& names) {
    gNamesUsed = 0;
    for (const std::string& name : names) {
        if (gNamesUsed + name.size() + 1 > kNamesSize) break;
        std::memcpy(gNames + gNamesUsed, name.c_str(), name.size() + 1);
        gNamesUsed += name.size() + 1;
    }
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    action.sa_mask = endingSignals();
    forEachEndingSignal([&](int s) {
        struct sigaction old {};
        if (::sigaction(s, nullptr, &old) == 0 && old.sa_handler != SIG_IGN) ::sigaction(s, &action, nullptr);
    });
}

void endLeftovers() { killDescendants(); }

}  // namespace zarvo::sys
