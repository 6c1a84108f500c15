// Parsing an XML document with libxml2 so that nothing but the given text is ever read (no
// network, no external DTD or entity), libxml2's entity amplification limits stay in force,
// what entities may expand to is bounded by a multiple of the text's size, element nesting
// of any depth is accepted in the document itself, and every diagnostic is ours:
// "<name>:<line>: <level>: <message>", the level "fatal error", "error" or "warning".
#pragma once

#include <libxml/tree.h>

#include <memory>
#include <string>

namespace zarvo::xml_problem {

struct FreeDoc {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using Document = std::unique_ptr<xmlDoc, FreeDoc>;

/// The document tree of the text, or null when libxml2 found it not well-formed or its
/// entities expanded it past the bound (a fatal-error diagnostic says so). The diagnostics
/// are appended, one line each. A document with a document type declaration is validated
/// against it. The text must be valid UTF-8 and shorter than INT_MAX bytes.
Document parseGuarded(const std::string& text, const std::string& name, std::string& diagnostics);

}  // namespace zarvo::xml_problem
