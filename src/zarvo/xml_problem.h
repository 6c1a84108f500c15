// The XML problem format of the termination problem database, as far as it describes a
// string rewriting problem: unary function symbols applied in chains to one variable.
//
// The document is parsed with libxml2 in a guarded session: nothing but the given text is
// ever read (no network, no external DTD or entity), libxml2's entity amplification limits
// stay in force, and element nesting of any depth is accepted in the document itself.
#pragma once

#include <iosfwd>
#include <string>

#include "zarvo/types.h"

namespace zarvo::xml_problem {

/// The string rewriting system of the one problem in the document text: strict rules, then
/// relative rules. Fatal with "no TRS", "more than one TRS", "cannot handle theories" or
/// "not an SRS" (in that precedence), or when the text is not valid UTF-8. The XML reader's
/// diagnostics ("<name>:<line>: <level>: <message>") go to `diagnostics` before any throw.
types::RuleList readProblem(const std::string& text, const std::string& name, std::ostream& diagnostics);

/// As above, with the diagnostics on standard error.
types::RuleList readProblem(const std::string& text, const std::string& name);

}  // namespace zarvo::xml_problem
