// Placeholder until the help screen lands.
#include "zarvo/cli/cli.h"
#include "zarvo/fatal.h"

namespace zarvo::cli {

std::string helptext(const std::string&) { throw Fatal("help is not available yet"); }

void displayHelp() { throw Fatal("help is not available yet"); }

}  // namespace zarvo::cli
