#include "zarvo/sys/text_io.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "zarvo/fatal.h"
#include "zarvo/sys/memory.h"

namespace zarvo::sys {

namespace {

std::string reason() { return std::strerror(errno); }

// While a new file waits to be renamed over its target, a signal that ends the process
// must not leave it behind: SIGINT, SIGTERM and SIGHUP remove it first (then do what they
// did before), and SIGXFSZ is ignored, so that a file grown past its size limit fails its
// write and is removed like any failed write. The name is kept in a fixed buffer, since
// the handler may only make system calls.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
char gPending[4096];
struct sigaction gSaved[sizeof kEndingSignals / sizeof *kEndingSignals];
struct sigaction gSavedXfsz;

void onEndingSignal(int signal) {
    if (gPending[0] != '\0') ::unlink(gPending);
    gPending[0] = '\0';
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
        if (kEndingSignals[i] != signal) continue;
        // What was there before: another handler (prove mode's clean-up) runs on; the
        // default ends the process by the same signal.
        ::sigaction(signal, &gSaved[i], nullptr);
        if (gSaved[i].sa_handler != SIG_DFL && gSaved[i].sa_handler != SIG_IGN) {
            gSaved[i].sa_handler(signal);
            return;
        }
        ::raise(signal);
        return;
    }
}

void guardPending(const std::string& temp) {
    if (temp.size() >= sizeof gPending) return;  // longer than any path the kernel takes
    std::memcpy(gPending, temp.c_str(), temp.size() + 1);
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    for (int sig : kEndingSignals) sigaddset(&action.sa_mask, sig);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
        ::sigaction(kEndingSignals[i], nullptr, &gSaved[i]);
        if (gSaved[i].sa_handler != SIG_IGN) ::sigaction(kEndingSignals[i], &action, nullptr);
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &gSavedXfsz);
}

// Puts back what guardPending replaced; the programs prove mode starts later inherit the
// dispositions, so they must be as they were.
void releasePending() {
    if (gPending[0] == '\0') return;
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
        if (gSaved[i].sa_handler != SIG_IGN) ::sigaction(kEndingSignals[i], &gSaved[i], nullptr);
    ::sigaction(SIGXFSZ, &gSavedXfsz, nullptr);
    gPending[0] = '\0';
}

std::string directoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The path at the end of the symbolic links starting at `path` (itself when it is no link).
// A link that cannot be read, or a loop, ends the walk where it is: opening fails there as
// it would for a plain create.
std::string followLinks(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
        if (n < 0 || static_cast<std::size_t>(n) >= link.size()) return current;
        link.resize(static_cast<std::size_t>(n));
        current = link.front() == '/' ? link : directoryOf(current) + "/" + link;
    }
    return current;
}

// True when the directory of the file is sticky and neither the file nor the directory is
// ours, so that only the superuser could rename over the file.
bool stickyForUs(const std::string& path, const struct stat& file) {
    struct stat dir;
    if (::stat(directoryOf(path).c_str(), &dir) != 0 || !(dir.st_mode & S_ISVTX)) return false;
    const uid_t me = ::geteuid();
    return me != 0 && file.st_uid != me && dir.st_uid != me;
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

OutputFile::OutputFile(const std::string& path) : path_(path), target_(followLinks(path)) {
    struct stat old;
    const bool exists = ::stat(path_.c_str(), &old) == 0;
    // Only a regular file is replaced, and only when the end of the links is the file that
    // the path opens: /proc's links to pipes, terminals and deleted files name no such file.
    bool replaceable = true;
    if (exists) {
        struct stat end;
        replaceable = S_ISREG(old.st_mode) && ::stat(target_.c_str(), &end) == 0 && end.st_dev == old.st_dev &&
                      end.st_ino == old.st_ino;
    }
    // A file that may not be written is not replaced either, even where its directory
    // would allow the rename.
    if (exists && replaceable && ::access(target_.c_str(), W_OK) != 0)
        throw Fatal("cannot create " + path_ + ": " + reason());
    std::string base = target_.substr(target_.rfind('/') == std::string::npos ? 0 : target_.rfind('/') + 1);
    // An empty name, or one that ends in "/", names no file to put anything beside; another
    // user's file in a sticky directory (such as /tmp) may be written but not renamed over.
    if (!base.empty() && replaceable && !(exists && stickyForUs(target_, old))) {
        if (base.size() > 200) base.resize(200);  // room for the suffix within a name's limit
        const std::string stem = directoryOf(target_) + "/." + base + ".zarvo-" + std::to_string(::getpid()) + "-";
        for (int attempt = 0; fd_ < 0 && attempt < 100; ++attempt) {
            temp_ = stem + std::to_string(attempt);
            // 0666 less the umask: a plainly created file's permissions.
            fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        if (fd_ >= 0) guardPending(temp_);
        if (fd_ < 0) {
            const int error = errno;
            temp_.clear();
            // A writable file in a directory that takes no new file is written in place.
            if (!(exists && (error == EACCES || error == EPERM || error == EROFS))) {
                errno = error;
                throw Fatal("cannot create " + path_ + ": " + reason());
            }
        } else if (exists) {
            // Owner first: a change of owner clears the set-id bits that fchmod then restores.
            if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
                if (::fchown(fd_, old.st_uid, old.st_gid) != 0) {
                    // Only the superuser may give a file away: the new file stays ours.
                }
            }
            if (::fchmod(fd_, old.st_mode & 07777) != 0) {
                std::string message = "cannot create " + path_ + ": " + reason();
                discard();
                throw Fatal(message);
            }
        }
    }
    if (fd_ < 0) {
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd_ < 0) throw Fatal("cannot create " + path_ + ": " + reason());
    }
}

OutputFile::~OutputFile() { discard(); }

void OutputFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
    releasePending();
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
    if (::close(fd) != 0) fail("cannot write");
    if (temp_.empty()) return;
    if (::rename(temp_.c_str(), target_.c_str()) != 0) fail("cannot write");
    temp_.clear();
    releasePending();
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
