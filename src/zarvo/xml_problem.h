// The XML problem format of the termination problem database, as far as it describes a
// string rewriting problem: unary function symbols applied in chains to one variable.
//
// The document is parsed with libxml2 in a guarded session: nothing but the given text is
// ever read (no network, no external DTD or entity), libxml2's entity amplification limits
// stay in force, and element nesting of any depth is accepted in the document itself.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "zarvo/fatal.h"
#include "zarvo/types.h"

namespace zarvo::xml_problem {

/// What went wrong with an XML input, so that callers branch on the kind, never on a text.
enum class FaultKind {
    Unreadable,  // not valid UTF-8, too large for the XML reader, or more than memory holds
    NoTRS,  // "no TRS": no problem in the document
    ManyTRS,  // "more than one TRS"
    Theory,  // "cannot handle theories"
    NotSRS,  // "not an SRS"
};

/// The fatal error of an XML input, with its kind.
struct Fault : Fatal {
    Fault(FaultKind k, const std::string& message) : Fatal(message), kind(k) {}
    FaultKind kind;
};

/// Fault Unreadable "cannot read <name>: too large for the XML reader" when a text of
/// `size` bytes cannot be handed to the XML reader, and "cannot read <name>: not enough
/// memory for the XML reader" when the text and its tree cannot fit in memory (the same
/// fault as when the tree runs out of memory while it is built). Callers check a file's
/// size with it before they read the file.
void requireReadableSize(std::uint64_t size, const std::string& name);

/// The string rewriting system of the one problem in the document text: strict rules, then
/// relative rules, its symbols interned into a new table in order of first occurrence.
/// Fault NoTRS, ManyTRS, Theory or NotSRS (in that precedence), or Unreadable when the text
/// is not valid UTF-8 or too large. NotSRS unless every rule has exactly one "lhs" and one
/// "rhs", each holding exactly one term element ("var" or "funapp"), and every term element
/// is a chain: a "var" with a text, or a "funapp" with exactly one "name", that name with a
/// text, and exactly one term element in all its "arg" children together, itself a chain;
/// the two chains of a rule end in the same variable. The XML reader's diagnostics ("<name>:<line>: <level>:
/// <message>") go to `diagnostics` before any throw.
types::StringRewriteSystem readProblem(const std::string& text, const std::string& name, std::ostream& diagnostics);

/// As above, with the diagnostics on standard error.
types::StringRewriteSystem readProblem(const std::string& text, const std::string& name);

}  // namespace zarvo::xml_problem
