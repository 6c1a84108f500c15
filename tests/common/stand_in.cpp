/*
 * Builds two texts shared by the prove-mode tests, a shell configuration and a log banner, and
 * returns them without touching a file.
 */
#include "stand_in.h"

#include "scratch.h"

namespace zarvo::testing {

std::string standInConf() {
    // The single quotes keep a source path with blanks one shell word; the three prover variables
    // reuse this value.
    const std::string provers = "'" + sourceDir() + "/tests/provers'";
    return "#!/bin/bash\n"
           "export JAVAPATH=" +
           provers +
           "\n"
           "export MINISATPATH=$PATH\n"
           "export YICESPATH=$PATH\n"
           "export YICES2PATH=$PATH\n"
           "export Z3PATH=$PATH\n"
           "export APROVEJARPATH=/opt/aprove\n"
           "export BRISELPATH=" +
           provers +
           "\n"
           "export TTT2PATH=" +
           provers +
           "\n"
           // The hard limits: a soft limit may always be raised to them.
           "export MEMLIMIT=$(ulimit -H -m)\n"
           "export VMEMLIMIT=$(ulimit -H -v)\n"
           "export JAVAMEM=100m\n";
}

std::string banner(const std::string& text) {
    const std::string stars(40, '*');
    return stars + "\n*** " + text + "\n" + stars + "\n";
}

}  // namespace zarvo::testing
