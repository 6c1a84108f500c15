#include "zarvo/sys/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "zarvo/fatal.h"

namespace zarvo::sys {

std::string describeError(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

std::string readFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw Fatal(describeError("cannot open", path));
    std::string text;
    char buf[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string msg = describeError("cannot read", path);
            ::close(fd);
            throw Fatal(msg);
        }
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

namespace {

void writeAll(int fd, std::string_view text, const std::string& path) {
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string msg = describeError("cannot write", path);
            ::close(fd);
            throw Fatal(msg);
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::close(fd) != 0) throw Fatal(describeError("cannot write", path));
}

void writeWithFlags(const std::string& path, const std::string& text, int flags) {
    int fd = ::open(path.c_str(), flags | O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) throw Fatal(describeError("cannot create", path));
    writeAll(fd, text, path);
}

}  // namespace

void writeFile(const std::string& path, const std::string& text) { writeWithFlags(path, text, O_TRUNC); }

void appendFile(const std::string& path, const std::string& text) { writeWithFlags(path, text, O_APPEND); }

bool isFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

void removeFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0) throw Fatal(describeError("cannot remove", path));
}

void moveFile(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return;
    if (errno != EXDEV) throw Fatal(describeError("cannot move " + from + " to", to));
    writeFile(to, readFile(from));
    removeFile(from);
}

void addOwnerExecute(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) throw Fatal(describeError("cannot read the permissions of", path));
    if (::chmod(path.c_str(), (st.st_mode & 07777) | S_IXUSR) != 0)
        throw Fatal(describeError("cannot change the permissions of", path));
}

std::string currentDirectory() {
    std::string buf(4096, '\0');
    for (;;) {
        if (::getcwd(buf.data(), buf.size()) != nullptr) {
            buf.resize(std::strlen(buf.c_str()));
            return buf;
        }
        if (errno != ERANGE) throw Fatal(describeError("cannot read", "the current directory"));
        buf.resize(buf.size() * 2);
    }
}

bool directoryWritable(const std::string& path) { return ::access(path.c_str(), W_OK | X_OK) == 0; }

}  // namespace zarvo::sys
