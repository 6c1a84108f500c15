#include "zarvo/sys/text_io.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "zarvo/fatal.h"
#include "zarvo/sys/memory.h"
#include "zarvo/sys/signals.h"

namespace zarvo::sys {

namespace {

std::string reason() { return std::strerror(errno); }

// A new file that waits to be renamed into place must not outlive a run that a signal
// ends: each ending signal (signals.h) removes the pending files first, then does what it
// did before. The names are kept in fixed buffers, since the handler may only make system
// calls, and they are changed only with those signals blocked: the handler never sees half
// a name, and no new file exists before its name is recorded.
constexpr std::size_t kMaxPending = 4;
char gPending[kMaxPending][4096];  // PATH_MAX: the kernel takes no longer path
std::size_t gPendingCount = 0;
struct sigaction gSaved[_NSIG];  // by signal number: what the guard replaced

// Blocks the ending signals for as long as it lives; errno is kept across the unblocking.
class EndingSignalsBlocked {
public:
    EndingSignalsBlocked() {
        const sigset_t set = endingSignals();
        ::sigprocmask(SIG_BLOCK, &set, &saved_);
    }
    ~EndingSignalsBlocked() {
        const int error = errno;
        ::sigprocmask(SIG_SETMASK, &saved_, nullptr);
        errno = error;
    }
    EndingSignalsBlocked(const EndingSignalsBlocked&) = delete;
    EndingSignalsBlocked& operator=(const EndingSignalsBlocked&) = delete;

private:
    sigset_t saved_;
};

void releaseGuard();

void onEndingSignal(int signal, siginfo_t* info, void* context) {
    for (char* name : gPending)
        if (name[0] != '\0') ::unlink(name);
    for (char* name : gPending) name[0] = '\0';
    gPendingCount = 0;
    releaseGuard();
    // What was there before: another handler (prove mode's clean-up) runs on; the default
    // ends the process by the same signal once this handler returns.
    const struct sigaction& before = gSaved[signal];
    if (before.sa_flags & SA_SIGINFO) {
        before.sa_sigaction(signal, info, context);
    } else if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
        before.sa_handler(signal);
    } else {
        ::raise(signal);
    }
}

bool isGuard(const struct sigaction& action) {
    return (action.sa_flags & SA_SIGINFO) && action.sa_sigaction == onEndingSignal;
}

// With the ending signals blocked. A signal that was ignored stays ignored.
void installGuard() {
    struct sigaction action {};
    action.sa_sigaction = onEndingSignal;
    action.sa_flags = SA_SIGINFO;
    action.sa_mask = endingSignals();
    forEachEndingSignal([&](int sig) {
        ::sigaction(sig, nullptr, &gSaved[sig]);
        if (gSaved[sig].sa_handler != SIG_IGN) ::sigaction(sig, &action, nullptr);
    });
}

// With the ending signals blocked: puts back what installGuard replaced, where the guard
// still stands (a handler installed since then stays).
void releaseGuard() {
    forEachEndingSignal([](int sig) {
        struct sigaction now;
        if (::sigaction(sig, nullptr, &now) == 0 && isGuard(now)) ::sigaction(sig, &gSaved[sig], nullptr);
    });
}

// With the ending signals blocked.
void forgetPending(const std::string& path) {
    for (char* name : gPending) {
        if (name[0] == '\0' || path != name) continue;
        name[0] = '\0';
        if (--gPendingCount == 0) releaseGuard();
        return;
    }
}

void doNothing(int) {}

std::string directoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// True when the directory of the file is sticky and neither the file nor the directory is
// ours, so that only the superuser could rename over the file.
bool stickyForUs(const std::string& path, const struct stat& file) {
    struct stat dir;
    if (::stat(directoryOf(path).c_str(), &dir) != 0 || !(dir.st_mode & S_ISVTX)) return false;
    const uid_t me = ::geteuid();
    return me != 0 && file.st_uid != me && dir.st_uid != me;
}

// Standard output or standard error when it is open for writing to the file (standard
// output first), else -1. `own` is a descriptor of ours, which may have taken the number
// of a stream that was closed.
int streamWriting(const struct stat& file, int own = -1) {
    for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat st;
        if (fd == own || ::fstat(fd, &st) != 0 || st.st_dev != file.st_dev || st.st_ino != file.st_ino) continue;
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags != -1 && (flags & O_ACCMODE) != O_RDONLY) return fd;
    }
    return -1;
}

}  // namespace

InputFile::InputFile(const std::string& path) : path_(path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) throw Fatal("cannot open " + path + ": " + reason());
    struct stat st;
    if (::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) size_ = static_cast<std::uint64_t>(st.st_size);
}

InputFile::~InputFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::string InputFile::readAll() {
    // The reported size plus one byte, so that the end is usually seen by the first read; a
    // file that grows, or one without a size, is read on in doubling steps.
    std::string text(static_cast<std::size_t>(size_) + 1, '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == text.size()) text.resize(text.size() < 65536 ? 65536 : 2 * text.size());
        ssize_t n = ::read(fd_, text.data() + used, text.size() - used);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            throw Fatal("cannot read " + path_ + ": " + reason());
        }
        used += static_cast<std::size_t>(n);
    }
    text.resize(used);
    return text;
}

Bytes::~Bytes() { freeBlock(data_, capacity_); }

Bytes InputFile::readBytes() {
    Bytes bytes;
    auto grow = [&](std::size_t capacity) {
        bytes.data_ = static_cast<char*>(resizeBlock(bytes.data_, bytes.capacity_, capacity));
        bytes.capacity_ = capacity;
    };
    grow(static_cast<std::size_t>(size_) + 1);  // as readAll: the end is seen at once
    for (;;) {
        if (bytes.size_ == bytes.capacity_) grow(bytes.capacity_ < 65536 ? 65536 : 2 * bytes.capacity_);
        ssize_t n = ::read(fd_, bytes.data_ + bytes.size_, bytes.capacity_ - bytes.size_);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            throw Fatal("cannot read " + path_ + ": " + reason());
        }
        bytes.size_ += static_cast<std::size_t>(n);
    }
    return bytes;
}

OutputFile::OutputFile(const std::string& path) : path_(path) {
    const std::size_t slash = path_.rfind('/');
    std::string base = path_.substr(slash == std::string::npos ? 0 : slash + 1);
    struct stat old;
    const bool exists = ::lstat(path_.c_str(), &old) == 0;
    const bool unnamed = !exists && errno == ENOENT;
    // Only a regular file named directly, or a new name, is replaced by a new file; an
    // empty name, or one that ends in "/", names no file to put anything beside.
    if (base.empty() || !(exists ? S_ISREG(old.st_mode) : unnamed)) {
        openInPlace();
        return;
    }
    if (exists) {
        if (const int stream = streamWriting(old); stream >= 0) {
            writeThrough(stream);
            return;
        }
        // A file that may not be written is not replaced either, even where its directory
        // would allow the rename.
        if (::access(path_.c_str(), W_OK) != 0) throw Fatal("cannot create " + path_ + ": " + reason());
        // Another user's file in a sticky directory (such as /tmp) may be written but not
        // renamed over.
        if (stickyForUs(path_, old)) {
            openInPlace();
            return;
        }
    }
    if (base.size() > 200) base.resize(200);  // room for the suffix within a name's limit
    const std::string stem = directoryOf(path_) + "/." + base + ".zarvo-" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; fd_ < 0 && attempt < 100; ++attempt) {
        temp_ = stem + std::to_string(attempt);
        fd_ = createGuardedFile(temp_);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        const int error = errno;
        temp_.clear();
        // A writable file in a directory that takes no new file is written in place.
        if (exists && (error == EACCES || error == EPERM || error == EROFS)) {
            openInPlace();
            return;
        }
        errno = error;
        throw Fatal("cannot create " + path_ + ": " + reason());
    }
    if (!exists) return;
    // Owner first: a change of owner clears the set-id bits that fchmod then restores.
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
        if (::fchown(fd_, old.st_uid, old.st_gid) != 0) {
            // Only the superuser may give a file away: the new file stays ours.
        }
    }
    if (::fchmod(fd_, old.st_mode & 07777) != 0) fail("cannot create");
}

void OutputFile::openInPlace() {
    // A stream's file is not opened again: a socket, for one, cannot be.
    struct stat st;
    if (::stat(path_.c_str(), &st) == 0) {
        if (const int stream = streamWriting(st); stream >= 0) {
            writeThrough(stream);
            return;
        }
    }
    // As any program opens its output, through links; truncated only once it is known
    // not to be the file of one of the streams.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) throw Fatal("cannot create " + path_ + ": " + reason());
    if (::fstat(fd_, &st) != 0) fail("cannot create");
    if (const int stream = streamWriting(st, fd_); stream >= 0) {
        ::close(fd_);
        writeThrough(stream);
        return;
    }
    if (S_ISREG(st.st_mode) && ::ftruncate(fd_, 0) != 0) fail("cannot create");
}

void OutputFile::writeThrough(int stream) {
    // What the program printed before comes first.
    std::cout.flush();
    fd_ = stream;
    ownFd_ = false;
}

OutputFile::~OutputFile() { discard(); }

void OutputFile::discard() {
    if (fd_ >= 0 && ownFd_) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) removeGuardedFile(temp_);
    temp_.clear();
}

void OutputFile::fail(const std::string& what) {
    std::string message = what + " " + path_ + ": " + reason();
    discard();
    throw Fatal(message);
}

void OutputFile::write(std::string_view bytes) {
    if (!writeAll(fd_, bytes)) fail("cannot write");
}

void OutputFile::commit() {
    const int fd = fd_;
    fd_ = -1;
    if (!ownFd_) return;
    if (::close(fd) != 0) fail("cannot write");
    if (temp_.empty()) return;
    if (renameGuardedFile(temp_, path_) != 0) fail("cannot write");
    temp_.clear();
}

int createGuardedFile(const std::string& path) {
    if (path.size() >= sizeof gPending[0]) {
        errno = ENAMETOOLONG;
        return -1;
    }
    EndingSignalsBlocked blocked;
    char* slot = nullptr;
    for (char* name : gPending)
        if (!slot && name[0] == '\0') slot = name;
    if (!slot) {
        errno = EMFILE;
        return -1;
    }
    if (gPendingCount == 0) installGuard();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        if (gPendingCount == 0) releaseGuard();
        errno = error;
        return -1;
    }
    std::memcpy(slot, path.c_str(), path.size() + 1);
    ++gPendingCount;
    return fd;
}

int renameGuardedFile(const std::string& from, const std::string& to) {
    EndingSignalsBlocked blocked;
    const int result = ::rename(from.c_str(), to.c_str());
    if (result == 0) forgetPending(from);
    return result;
}

void removeGuardedFile(const std::string& path) {
    EndingSignalsBlocked blocked;
    ::unlink(path.c_str());
    forgetPending(path);
}

void ignoreFileSizeSignal() {
    struct sigaction old;
    if (::sigaction(SIGXFSZ, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = doNothing;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGXFSZ, &action, nullptr);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void writeStandardOutput(std::string_view bytes) {
    if (!writeAll(STDOUT_FILENO, bytes)) throw Fatal("cannot write standard output");
}

}  // namespace zarvo::sys
