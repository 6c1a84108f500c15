// Whole input files read at their full size, output files that appear whole or not at all,
// and checked writes to standard output: the file edge of the readers and writers. Failures
// throw Fatal with the path as given and the system's reason.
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

/// An output file written as a whole. The bytes go to a new file beside the file the path
/// names (at the end of its symbolic links), which takes that file's permission bits, or
/// those of a plainly created file when there is none; commit() closes the new file and
/// renames it over the old one. Until then the old file is untouched, and a failure, or an
/// OutputFile destroyed without commit(), removes the new file.
///
/// A path that names something other than a regular file (a device such as /dev/null, a
/// pipe, a directory) is opened in place, created or truncated, as is an existing file in a
/// directory where no new file may be made: there a failed write leaves what was written.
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

    std::string path_;  // as given: every message names it
    std::string target_;  // the file that is replaced, links followed
    std::string temp_;  // the new file beside it; empty when writing in place
    int fd_ = -1;
};

/// Writes every byte to the descriptor, retrying interrupted writes; false, with errno set,
/// when a write fails.
bool writeAll(int fd, std::string_view bytes);

/// Writes the bytes to standard output (file descriptor 1); Fatal "cannot write standard
/// output". Whatever std::cout holds must have been flushed before.
void writeStandardOutput(std::string_view bytes);

}  // namespace zarvo::sys
