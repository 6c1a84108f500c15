// The fixed names prove mode keeps in the current directory, the guarded getters that hand
// out the working-file names, the removals and the clean-up, and the call-script names.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "zarvo/encoding.h"
#include "zarvo/types.h"

namespace zarvo::prove {

// Working files, all relative to the current directory.
inline const std::string kSRSFile = "tmp_srsfile.srs";    // problem of the next prover run
inline const std::string kSRSFile1 = "tmp_srsfile1.srs";  // second copy inside a combination
inline const std::string kSRSFile2 = "tmp_srsfile2.srs";  // remaining problem before the split stage
inline const std::string kSRSFile3 = "tmp_srsfile3.srs";  // the same for COMB3T
inline const std::string kTempFile = "tmp_tempfile";      // standard output of the run under way
inline const std::string kOutFile = "tmp_outfile";        // answer of the last run; nothing reads it
inline const std::string kLOGFile = "tmp_log";            // the run log
inline const std::string kErrFile = "err.out";            // recreated empty before AProVE and TTT2 runs
inline const std::string kResultFile = "srs";             // the cycle prover's result
// Written by the prover-script writers; "r" and "frm" are only ever removed.
inline const std::string kParamFile = "param";
inline const std::string kCompConf = "comp.conf";
inline const std::string kRFile = "r";
inline const std::string kFrmFile = "frm";
// Written by the script writers and never removed.
inline const std::string kComp1Conf = "comp1.conf";
inline const std::string kConfScript = "conf.sh";

// The call scripts, named as the prover command lines start them.
inline const std::string aprove = "./call_aprove.sh";
inline const std::string aproveA = "./call_aproveA.sh";
inline const std::string brisel = "./call_brisel.sh";
inline const std::string ttt2 = "./call_ttt2.sh";
inline const std::string ttt2A = "./call_ttt2A.sh";

/// The five call scripts in the order above.
inline const std::vector<std::string> allScripts = {aprove, aproveA, brisel, ttt2, ttt2A};

/// The eighteen paths cleanTmpFiles removes, in the order it removes them.
const std::vector<std::string>& tmpFiles();

/// Every name prove mode may remove or write in the current directory: tmpFiles(),
/// "comp1.conf" and "conf.sh".
const std::vector<std::string>& reservedFiles();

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

/// The sequence without the suffix when the suffix ends it, else unchanged.
template <class Seq>
Seq dropSuffix(const Seq& suffix, const Seq& list) {
    if (suffix.size() > list.size()) return list;
    auto cut = list.end() - static_cast<std::ptrdiff_t>(suffix.size());
    if (!std::equal(suffix.begin(), suffix.end(), cut)) return list;
    return Seq(list.begin(), cut);
}

/// Reads the text with the plain-text reader, applies the transformation and returns the
/// plain SRS text form. Fatal on a fault in the text.
std::string parseEncodeAndShowSRS(encoding::Transformation transformation, const std::string& text);
/// The same, returning the term form with the single variable X.
std::string parseEncodeAndShowTRS(encoding::Transformation transformation, const std::string& text);

/// The rules of an XML problem file as pairs of symbol-name lists. Fatal as the XML reader is.
std::vector<types::Rule> getXML(const std::string& file);

}  // namespace zarvo::prove
