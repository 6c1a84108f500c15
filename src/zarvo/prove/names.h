// The fixed names prove mode keeps in the current directory: its working files, the files
// the prover-script writers write (named in calls_param/names.h, beside their writers), and
// the call scripts as the command lines start them. The clean-up and the refusals take
// their lists from here.
#pragma once

#include <string>
#include <vector>

#include "zarvo/calls_param/names.h"

namespace zarvo::prove {

// Working files, all relative to the current directory.
inline const std::string kSRSFile = "tmp_srsfile.srs";  // problem of the next prover run
inline const std::string kSRSFile1 = "tmp_srsfile1.srs";  // second copy inside a combination
inline const std::string kSRSFile2 = "tmp_srsfile2.srs";  // remaining problem before the split stage
inline const std::string kSRSFile3 = "tmp_srsfile3.srs";  // the same for COMB3T
inline const std::string kTempFile = "tmp_tempfile";  // standard output of the run under way
inline const std::string kOutFile = "tmp_outfile";  // answer of the last run; nothing reads it
inline const std::string kLOGFile = "tmp_log";  // the run log
inline const std::string kErrFile = "err.out";  // recreated empty before AProVE and TTT2 runs
inline const std::string kResultFile = "srs";  // the cycle prover's result
// Written by the prover-script writers; "r" and "frm" are only ever removed.
using calls_param::kCompConf;
using calls_param::kParamFile;
inline const std::string kRFile = "r";
inline const std::string kFrmFile = "frm";
// Written by the script writers and never removed.
using calls_param::kComp1Conf;
using calls_param::kConfScript;

// The call scripts, named as the prover command lines start them.
inline const std::string aprove = "./" + calls_param::kCallAprove;
inline const std::string aproveA = "./" + calls_param::kCallAproveA;
inline const std::string brisel = "./" + calls_param::kCallBrisel;
inline const std::string ttt2 = "./" + calls_param::kCallTtt2;
inline const std::string ttt2A = "./" + calls_param::kCallTtt2A;

/// The five call scripts in the order above.
inline const std::vector<std::string> allScripts = {aprove, aproveA, brisel, ttt2, ttt2A};

/// The eighteen paths cleanTmpFiles removes, in the order it removes them.
inline const std::vector<std::string>& tmpFiles() {
    static const std::vector<std::string> files = {
        kTempFile, kOutFile,    kSRSFile, kSRSFile1, kSRSFile2, kSRSFile3, kParamFile, kRFile, kCompConf,
        kFrmFile,  kResultFile, kErrFile, kLOGFile,  aprove,    aproveA,   brisel,     ttt2,   ttt2A,
    };
    return files;
}

/// Every name prove mode may remove or write in the current directory: tmpFiles(),
/// "comp1.conf" and "conf.sh".
inline const std::vector<std::string>& reservedFiles() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> all = tmpFiles();
        all.push_back(kComp1Conf);
        all.push_back(kConfScript);
        return all;
    }();
    return files;
}

}  // namespace zarvo::prove
