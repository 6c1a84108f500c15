// Placeholder until prove mode lands.
#include "zarvo/cli/cli.h"
#include "zarvo/fatal.h"

namespace zarvo::cli {

void proveMode(const std::vector<std::string>&) { throw Fatal("prove mode is not available yet"); }

}  // namespace zarvo::cli
