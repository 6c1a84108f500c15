// The XML problem format of the termination problem database, as far as it describes a
// string rewriting problem: unary function symbols applied in chains to one variable.
#pragma once

#include <string>

#include "zarvo/types.h"

namespace zarvo::xml_problem {

/// The string rewriting system of the one problem in the document text: strict rules, then
/// relative rules. Fatal with "no TRS", "more than one TRS", "cannot handle theories" or
/// "not an SRS". The XML reader's own diagnostics go to standard error.
types::StringRewriteSystem readProblem(const std::string& text);

}  // namespace zarvo::xml_problem
