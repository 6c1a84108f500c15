// The file-system edge of the tool: whole-file reads and checked writes, existence and
// identity tests, removal, permissions and the current directory. Failures that end the
// run throw Fatal with a message of the form "<what> <path>: <the system's reason>", for
// example "cannot open in.srs: No such file or directory".
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zarvo::sys {

/// True when the path names an existing object that is not a directory (links followed).
bool isFile(const std::string& path);

/// True when both paths exist and name the same file (device and inode).
bool sameFile(const std::string& a, const std::string& b);

/// The current working directory as the system reports it; Fatal when it cannot be read.
std::string currentDirectory();

/// True when the current user may create files in the directory.
bool directoryWritable(const std::string& path);

/// "<what> <path>: <reason>" for the current errno, the form of every file error message.
std::string describeError(const std::string& what, const std::string& path);

// ---- files that are never followed through links ---------------------------------------
// Prove mode keeps fixed names in a directory that others may write to, so it never lets a
// symbolic link planted under one of them redirect a write.

/// Removes whatever stands under the name unless it is a directory: a file, a symbolic link
/// (dangling or not; the link goes, never its target), a pipe. Nothing there is fine.
/// Fatal with the system's reason when the removal fails.
void removeEntry(const std::string& path);

/// Creates the file as a new one (O_CREAT|O_EXCL|O_NOFOLLOW, the permissions of a new file)
/// and returns its descriptor, open for writing and closed on exec. Fatal "cannot create
/// <path>: <reason>" when anything stands under the name.
int createNewFile(const std::string& path);

/// createNewFile, then writes the text (every write and the close checked); with
/// ownerExecute the owner's execute bit is added on the open file, every other bit kept.
void writeNewFile(const std::string& path, const std::string& text, bool ownerExecute = false);

/// Opens the file for appending, creating it when it does not exist, but never through a
/// symbolic link at the name; returns the descriptor (closed on exec). Fatal otherwise.
int openForAppend(const std::string& path);

/// Appends the text, creating the file when it does not exist, but never through a
/// symbolic link at the name.
void appendNoFollow(const std::string& path, const std::string& text);

/// Writes the text to a new file beside the path and renames it over the path, so whatever
/// stood there (a file or a link) is replaced and nothing it pointed to is touched. The
/// file gets the permissions of a new file, and a signal that ends the run before the
/// rename removes it (see createGuardedFile). Fatal with nothing replaced when that fails.
void replaceFile(const std::string& path, const std::string& text);

/// Reads at most `limit` bytes from the start of the file; or, when `toLineFeed`, its first
/// line up to and without the line feed, of which at most the first `limit` bytes are kept
/// (the rest is read and dropped). Also tells whether the file is empty.
/// Nothing when no file (or a directory) stands under the name. Fatal on a read error.
struct Prefix {
    std::string text;
    bool empty = true;
};
std::optional<Prefix> readPrefix(const std::string& path, std::size_t limit, bool toLineFeed);

/// Opens the file, prints `before`, then copies the whole file to standard output in
/// pieces; Fatal (with nothing printed when it cannot be opened) when it cannot be read.
void copyToStandardOutput(const std::string& path, const std::string& before);

/// Takes an exclusive lock on the directory itself (flock on it, no file is added) for as
/// long as the process, or any process it starts, lives: the descriptor is inherited
/// across exec. Returns 0 when the lock is taken (taking it again in the same process
/// succeeds), EWOULDBLOCK when another process holds it, and otherwise the errno of why the
/// directory cannot be locked at all (it cannot be opened, its file system has no locks).
int lockDirectory(const std::string& path);

/// True when a symbolic link stands under the name and leads to nothing.
bool isDanglingLink(const std::string& path);

/// True when the descriptor is the file that stands under the name (device and inode of
/// the entry itself, links not followed).
bool descriptorIs(int fd, const std::string& path);

// ---- used only by functions that nothing in the tool calls ------------------------------
// Plain whole-file reads and writes that follow links, a removal and a move; the
// tool reads through InputFile and writes through the guarded writers above. prove's
// manipulate and encoder's getXML, named but never called by the tool, use them.

/// The whole content of the file; Fatal when it cannot be opened or read.
std::string readFile(const std::string& path);

/// Creates or truncates the file and writes the text; every write and the close are checked.
void writeFile(const std::string& path, const std::string& text);

/// Removes a file; Fatal with the system's reason when that fails.
void removeFile(const std::string& path);

/// Puts the file at from in place of the one at to, as "mv" does: a rename, or across file
/// systems a copy of the content followed by the removal of from. Fatal with the reason.
void moveFile(const std::string& from, const std::string& to);

}  // namespace zarvo::sys
