#include "zarvo/sys/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "zarvo/fatal.h"
#include "zarvo/sys/text_io.h"

namespace zarvo::sys {

// Reads errno, so it has to run before any call that may change it. Callers that must still close
// or unlink build the message first and throw afterwards.
std::string describeError(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

namespace {

constexpr std::size_t kAll = SIZE_MAX;

// Opens the file, calls `opened`, then reads at most `wanted` bytes at a time and hands
// each chunk to `chunk`, which returns how many bytes it wants next (0: no more); Fatal
// with the path when the file cannot be opened or read.
template <class Opened, class Chunk>
void readChunks(const std::string& path, Opened opened, std::size_t wanted, Chunk chunk) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw Fatal(describeError("cannot open", path));
    // Runs only once the open has succeeded, which is why copyToStandardOutput prints no heading
    // for a file that cannot be opened.
    opened();
    char buf[1 << 16];
    while (wanted > 0) {
        // With 100 bytes wanted the read asks for 100, not 65536; if it delivers 60, the chunk
        // function can answer 40 for the next round.
        ssize_t n = ::read(fd, buf, std::min(sizeof buf, wanted));
        if (n == 0) break;
        if (n < 0) {
            // A signal arrived before any data did, so the same read is simply repeated.
            if (errno == EINTR) continue;
            std::string msg = describeError("cannot read", path);
            ::close(fd);
            throw Fatal(msg);
        }
        wanted = chunk(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
}

// Writes the text and closes the descriptor; Fatal "cannot write PATH: reason".
void writeAll(int fd, std::string_view text, const std::string& path) {
    // The sys:: prefix is needed: inside this unnamed namespace the three-argument function hides
    // the two-argument writer of the same name.
    if (!sys::writeAll(fd, text)) {
        std::string msg = describeError("cannot write", path);
        ::close(fd);
        throw Fatal(msg);
    }
    // Some file systems report a delayed write error only at close, so its result is checked like
    // the writes themselves.
    if (::close(fd) != 0) throw Fatal(describeError("cannot write", path));
}

}  // namespace

bool isFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
    // Inode numbers are unique only within one device, so both numbers must agree. Two hard links
    // to one file therefore count as the same.
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string currentDirectory() {
    std::string buf(4096, '\0');
    for (;;) {
        if (::getcwd(buf.data(), buf.size()) != nullptr) {
            buf.resize(std::strlen(buf.c_str()));
            return buf;
        }
        if (errno != ERANGE) throw Fatal(describeError("cannot read", "the current directory"));
        // ERANGE means the path did not fit, so the buffer grows from 4096 to 8192 and so on until
        // it does.
        buf.resize(buf.size() * 2);
    }
}

// Creating an entry takes both write and search permission on the directory.
bool directoryWritable(const std::string& path) { return ::access(path.c_str(), W_OK | X_OK) == 0; }

void removeEntry(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return;
    // ENOENT here means the entry vanished after the lstat, which is the wanted result anyway.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) throw Fatal(describeError("cannot remove", path));
}

int createNewFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        // A directory is what usually stands in the way; say so as a plain create would.
        struct stat st;
        if (errno == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) errno = EISDIR;
        throw Fatal(describeError("cannot create", path));
    }
    return fd;
}

void writeNewFile(const std::string& path, const std::string& text, bool ownerExecute) {
    int fd = createNewFile(path);
    // The permissions are changed through the descriptor, so the bit lands on the file just
    // created even if the name has come to stand for another.
    if (ownerExecute) {
        struct stat st;
        if (::fstat(fd, &st) != 0) {
            std::string msg = describeError("cannot read the permissions of", path);
            ::close(fd);
            throw Fatal(msg);
        }
        if (::fchmod(fd, (st.st_mode & 07777) | S_IXUSR) != 0) {
            std::string msg = describeError("cannot change the permissions of", path);
            ::close(fd);
            throw Fatal(msg);
        }
    }
    writeAll(fd, text, path);
}

int openForAppend(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) throw Fatal(describeError("cannot create", path));
    return fd;
}

void appendNoFollow(const std::string& path, const std::string& text) { writeAll(openForAppend(path), text, path); }

void replaceFile(const std::string& path, const std::string& text) {
    // The new file's name is ours alone (process id and a counter); it is created
    // exclusively, so nothing planted beside the target can take the text, and a signal
    // that ends the run removes it.
    static unsigned counter = 0;
    const std::size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string fresh;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        fresh = dir + "." + base + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        fd = createGuardedFile(fresh);
        if (fd < 0 && (errno != EEXIST || attempt > 100)) throw Fatal(describeError("cannot create", path));
    }
    try {
        writeAll(fd, text, path);
    } catch (...) {
        removeGuardedFile(fresh);
        throw;
    }
    if (renameGuardedFile(fresh, path) != 0) {
        std::string msg = describeError("cannot create", path);
        removeGuardedFile(fresh);
        throw Fatal(msg);
    }
}

std::optional<Prefix> readPrefix(const std::string& path, std::size_t limit, bool toLineFeed) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return std::nullopt;
    Prefix prefix;
    readChunks(
        path, [] {}, toLineFeed ? kAll : limit,
        [&](const char* data, std::size_t n) -> std::size_t {
            prefix.empty = false;
            std::string_view piece(data, n);
            if (!toLineFeed) {
                prefix.text.append(piece);
                return limit - prefix.text.size();
            }
            // Memory stays bounded however long the line runs.
            const std::size_t lf = piece.find('\n');
            prefix.text.append(piece.substr(0, std::min(lf, limit - prefix.text.size())));
            return lf == std::string_view::npos ? kAll : 0;
        });
    return prefix;
}

void copyToStandardOutput(const std::string& path, const std::string& before) {
    readChunks(
        path, [&] { std::cout << before; }, kAll,
        [](const char* data, std::size_t n) {
            std::cout.write(data, static_cast<std::streamsize>(n));
            return kAll;
        });
}

int lockDirectory(const std::string& path) {
    // The descriptor stays open (and so the lock held) until the process ends, and it is
    // handed to every program the run starts (no close-on-exec): the lock is released only
    // when the last process of the run is gone, even if this one was killed outright. A
    // second call for a directory this process holds already succeeds, as a second
    // descriptor of it would conflict with the first.
    static int held = -1;
    struct stat want, have;
    if (held >= 0 && ::stat(path.c_str(), &want) == 0 && ::fstat(held, &have) == 0 && want.st_dev == have.st_dev &&
        want.st_ino == have.st_ino)
        return 0;
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return errno;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        held = fd;
        return 0;
    }
    const int error = errno;
    ::close(fd);
    return error;
}

bool isDanglingLink(const std::string& path) {
    struct stat st;
    // lstat sees the link itself and stat its target. Requiring ENOENT leaves out links that fail
    // for another reason, such as a loop.
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0 && errno == ENOENT;
}

bool descriptorIs(int fd, const std::string& path) {
    struct stat a, b;
    // A symbolic link has an inode of its own, so one under the name gives false even when it
    // leads to the open file.
    if (::fstat(fd, &a) != 0 || ::lstat(path.c_str(), &b) != 0) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// ---- used only by functions that nothing in the tool calls (see files.h) ---------------

std::string readFile(const std::string& path) { return InputFile(path).readAll(); }

namespace {

// The caller's flag decides between truncating and appending. Mode 0666, reduced by the umask,
// applies only when the file is created; an existing file keeps its permissions.
void writeWithFlags(const std::string& path, const std::string& text, int flags) {
    int fd = ::open(path.c_str(), flags | O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) throw Fatal(describeError("cannot create", path));
    writeAll(fd, text, path);
}

}  // namespace

void writeFile(const std::string& path, const std::string& text) { writeWithFlags(path, text, O_TRUNC); }

void removeFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0) throw Fatal(describeError("cannot remove", path));
}

void moveFile(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return;
    // Only a move across file systems falls back to copying. The source is removed last, so a
    // failed copy leaves it in place.
    if (errno != EXDEV) throw Fatal(describeError("cannot move " + from + " to", to));
    writeFile(to, readFile(from));
    removeFile(from);
}

}  // namespace zarvo::sys
