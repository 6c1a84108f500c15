// Whole input files read at their full size, output files that appear whole or not at all
// where the name allows it, and checked writes to standard output: the file edge of the
// readers and writers. Failures throw Fatal with the path as given and the system's reason.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zarvo::sys {

/// Bytes in a block of their own: not zero-filled before they are read into, and on huge
/// pages when they are many.
class Bytes {
public:
    Bytes() = default;
    Bytes(Bytes&& other) noexcept : data_(other.data_), size_(other.size_), capacity_(other.capacity_) {
        other.data_ = nullptr;
        other.size_ = other.capacity_ = 0;
    }
    Bytes(const Bytes&) = delete;
    Bytes& operator=(const Bytes&) = delete;
    ~Bytes();

    std::string_view view() const { return std::string_view(data_ ? data_ : "", size_); }

private:
    friend class InputFile;
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

/// An input file, open for reading.
class InputFile {
public:
    /// Fatal "cannot open <path>: <reason>".
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    /// The size the file reports: that of a regular file, 0 for a pipe or a device, whose
    /// content is known only once it is read.
    std::uint64_t size() const { return size_; }

    /// The whole content, read in as few calls as its size allows; Fatal "cannot read
    /// <path>: <reason>".
    std::string readAll();
    /// The same, as Bytes: for a text that is only scanned, never kept as a string.
    Bytes readBytes();

private:
    std::string path_;
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

/// An output file written as a whole, where the name allows it. A regular file named
/// directly, or a new name, gets its bytes in a new file beside it, which takes the old
/// file's permission bits (those of a plainly created file when there is none); commit()
/// closes the new file and renames it over the old one. Until then the old file is
/// untouched, and a failure, an OutputFile destroyed without commit(), or a signal that
/// ends the run (see createGuardedFile) removes the new file.
///
/// Any other name is opened in place as any program opens an output, created or
/// truncated: a symbolic link (the kernel's rules for links apply, and the file it leads
/// to is written, keeping its inode), a device such as /dev/null, a pipe, a directory (which
/// fails); so is an existing file in a directory where no new file may be made, or another
/// user's file in a sticky directory. There a failed write leaves what was written.
///
/// The file that standard output or standard error already writes to (same device and
/// inode) is neither replaced nor truncated: the bytes go through that descriptor, after
/// what std::cout holds, where the stream's next write would put them.
class OutputFile {
public:
    /// Fatal "cannot create <path>: <reason>".
    explicit OutputFile(const std::string& path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    /// Fatal "cannot write <path>: <reason>"; the new file is removed first.
    void write(std::string_view bytes);
    /// Closes the file and puts it in place of the old one; Fatal "cannot write <path>:
    /// <reason>", the new file removed and the old one as it was.
    void commit();

private:
    [[noreturn]] void fail(const std::string& what);
    void discard();
    void openInPlace();
    void writeThrough(int stream);

    std::string path_;  // as given: every message names it
    std::string temp_;  // the new file beside it; empty when writing in place
    int fd_ = -1;
    bool ownFd_ = true;  // false when fd_ is standard output's or standard error's
};

/// Creates a new file under the name: exclusively and never through a link (O_CREAT |
/// O_EXCL | O_NOFOLLOW), open for writing, closed on exec, with the permissions of a plainly
/// created file. The signal guard is in place before the file exists: until it is renamed
/// by renameGuardedFile or removed by removeGuardedFile, each signal that ends a run
/// (signals.h) removes it and then does what it did before (the handler that was
/// installed runs, or the default ends the process by that signal). Returns the descriptor,
/// or -1 with errno set.
int createGuardedFile(const std::string& path);
/// Renames the guarded file; the guard lets it go when that succeeded. rename's result.
int renameGuardedFile(const std::string& from, const std::string& to);
/// Removes the guarded file and lets the guard go of it.
void removeGuardedFile(const std::string& path);

/// For the whole run: a file size limit (RLIMIT_FSIZE) fails the write that passes it with
/// EFBIG ("File too large") instead of ending the process by SIGXFSZ. The signal is caught
/// by a handler that does nothing, so the programs a run starts get the default again; a
/// SIGXFSZ that was ignored when the process started stays ignored.
void ignoreFileSizeSignal();

/// Writes every byte to the descriptor, retrying interrupted writes; false, with errno set,
/// when a write fails.
bool writeAll(int fd, std::string_view bytes);

/// Writes the bytes to standard output (file descriptor 1); Fatal "cannot write standard
/// output". Whatever std::cout holds must have been flushed before.
void writeStandardOutput(std::string_view bytes);

}  // namespace zarvo::sys
