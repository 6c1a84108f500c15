// The file-system edge of the tool: whole-file reads and checked writes, existence and
// identity tests, removal, permissions and the current directory. Failures that end the
// run throw Fatal with the path and the system's reason.
#pragma once

#include <string>

namespace zarvo::sys {

/// The whole content of the file; Fatal when it cannot be opened or read.
std::string readFile(const std::string& path);

/// Creates or truncates the file and writes the text; every write and the close are checked.
void writeFile(const std::string& path, const std::string& text);

/// Appends the text, creating the file when it does not exist.
void appendFile(const std::string& path, const std::string& text);

/// True when the path names an existing object that is not a directory (links followed).
bool isFile(const std::string& path);

/// True when something (of any kind, a dangling link too) exists under the path.
bool exists(const std::string& path);

/// True when both paths exist and name the same file (device and inode).
bool sameFile(const std::string& a, const std::string& b);

/// Removes a file; Fatal with the system's reason when that fails.
void removeFile(const std::string& path);

/// Puts the file at from in place of the one at to, as "mv" does: a rename, or across file
/// systems a copy of the content followed by the removal of from. Fatal with the reason.
void moveFile(const std::string& from, const std::string& to);

/// Adds the owner's execute bit and keeps every other permission bit.
void addOwnerExecute(const std::string& path);

/// The current working directory as the system reports it; Fatal when it cannot be read.
std::string currentDirectory();

/// True when the current user may create files in the directory.
bool directoryWritable(const std::string& path);

/// "<path>: <reason>" for the current errno, the form of every file error message.
std::string describeError(const std::string& what, const std::string& path);

}  // namespace zarvo::sys
