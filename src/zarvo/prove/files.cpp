#include "zarvo/prove/files.h"

#include "zarvo/fatal.h"
#include "zarvo/prove/shell.h"
#include "zarvo/sys/files.h"

namespace zarvo::prove {

namespace {

std::string guarded(const std::string& name) {
    if (!sys::directoryWritable("."))
        throw Fatal("cannot create temporary files in the current directory, please check permissions");
    return name;
}

// The directory part of a path as the system resolves it: "." when there is none.
std::string directoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

std::optional<std::string> workingFileOf(const std::string& path) {
    // By identity first: "./srs", a hard link or a symlink to a working file is that file.
    // By name for a path that does not exist yet (a file about to be written).
    std::size_t slash = path.rfind('/');
    const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
    const bool inCurrentDirectory = slash == std::string::npos || sys::sameFile(directoryOf(path), ".");
    for (const std::string& reserved : reservedFiles()) {
        const std::string name = reserved.substr(reserved.rfind('/') + 1);
        if (sys::sameFile(path, reserved) || (inCurrentDirectory && last == name)) return name;
    }
    return std::nullopt;
}

std::string getSRSFile() { return guarded(kSRSFile); }
std::string getSRSFile1() { return guarded(kSRSFile1); }
std::string getSRSFile2() { return guarded(kSRSFile2); }
std::string getSRSFile3() { return guarded(kSRSFile3); }
std::string getTempFile() { return guarded(kTempFile); }
std::string getOutFile() { return guarded(kOutFile); }
std::string getLOGFile() { return guarded(kLOGFile); }

void safeRemoveFile(const std::string& path) {
    // A directory under a working-file name is the user's and stays; a link goes, so that
    // nothing written under the name later can reach what it points to.
    sys::removeEntry(path);
}

void removeOUTFile(const std::string& path) { safeRemoveFile(path); }

void removeSRSFile() { safeRemoveFile(kResultFile); }

void removeERRFile() {
    // A failing touch goes unnoticed on purpose: nothing reads err.out.
    shell::touchFile(kErrFile);
}

void cleanTmpFiles() {
    for (const std::string& path : tmpFiles()) safeRemoveFile(path);
}

}  // namespace zarvo::prove
