// Placeholder until the XML reader lands.
#include "zarvo/xml_problem.h"

#include "zarvo/fatal.h"

namespace zarvo::xml_problem {

types::StringRewriteSystem readProblem(const std::string&) { throw Fatal("XML input is not available yet"); }

}  // namespace zarvo::xml_problem
