// The files the prover-script writers put into the current directory, under the names they
// write them with. Prove mode's clean-up and refusals (prove/names.h) take the names from
// here, so that a file renamed here is renamed for them too.
#pragma once

#include <string>

namespace zarvo::calls_param {

// The five call scripts; prove mode starts each as "./" followed by its name.
inline const std::string kCallAprove = "call_aprove.sh";
inline const std::string kCallAproveA = "call_aproveA.sh";
inline const std::string kCallBrisel = "call_brisel.sh";
inline const std::string kCallTtt2 = "call_ttt2.sh";
inline const std::string kCallTtt2A = "call_ttt2A.sh";

// The cycle prover's parameter file, and TTT2's strategy files: "comp.conf" for the
// scripts call_ttt2.sh, "comp1.conf" (never removed) for call_ttt2A.sh.
inline const std::string kParamFile = "param";
inline const std::string kCompConf = "comp.conf";
inline const std::string kComp1Conf = "comp1.conf";

// The configuration script every call script sources: written only when it is missing,
// never removed.
inline const std::string kConfScript = "conf.sh";

}  // namespace zarvo::calls_param
