// The guarded getters that hand out the working-file names, the removals and the clean-up.
// The names themselves: names.h.
#pragma once

#include <optional>
#include <string>

#include "zarvo/prove/names.h"

namespace zarvo::prove {

/// The reserved name (without "./") that the path stands for in the current directory: the
/// same file (device and inode, so links and other spellings count), or a path whose
/// directory is the current directory and whose last component is a reserved name (a file
/// not yet written). Nothing for any other path.
std::optional<std::string> workingFileOf(const std::string& path);

/// The working-file names, each after checking that the current directory is writable:
/// Fatal "cannot create temporary files in the current directory, please check permissions"
/// otherwise. The check runs at every call; nothing is created. (So getSRSFile does not
/// get a file: it checks that the directory is writable and hands out the fixed name.)
std::string getSRSFile();
std::string getSRSFile1();
std::string getSRSFile2();
std::string getSRSFile3();
std::string getTempFile();
std::string getOutFile();
std::string getLOGFile();

/// Removes whatever stands under the path unless it is a directory: a file, or a symbolic
/// link (dangling or not; never what it points to). Does nothing when nothing or a
/// directory stands there. Fatal with the system's reason when the removal fails.
void safeRemoveFile(const std::string& path);
/// The same operation under another name: it removes the prover output "tmp_tempfile"
/// before a run, not "tmp_outfile".
void removeOUTFile(const std::string& path);

/// safeRemoveFile("srs").
void removeSRSFile();

/// Leaves a new empty "err.out": removes what stands there, creates the file new, then runs
/// "touch err.out" through the shell (a failure of either is ignored).
void removeERRFile();

/// safeRemoveFile on each of tmpFiles() in order; stops at the first Fatal. Runs no
/// writability check and never touches "conf.sh", "comp1.conf" or any other file.
void cleanTmpFiles();

}  // namespace zarvo::prove
