// Reading an XML problem: a guarded libxml2 parse into its tree, then walks over that tree
// that follow parent links or loop along chains, so no depth of nesting costs stack.
#include "zarvo/xml_problem.h"

#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <climits>
#include <iostream>
#include <optional>
#include <vector>

#include "zarvo/fatal.h"
#include "zarvo/sys/memory.h"
#include "zarvo/utf8.h"
#include "zarvo/xml_session.h"

namespace zarvo::xml_problem {

using types::StringRewriteSystem;

namespace {

// ----- Walking the tree ----------------------------------------------------------------

// Element names are compared as written: a prefixed name is not the plain one.
bool named(const xmlNode* node, const char* name) {
    return node->type == XML_ELEMENT_NODE && (node->ns == nullptr || node->ns->prefix == nullptr) &&
           xmlStrEqual(node->name, reinterpret_cast<const xmlChar*>(name));
}

const xmlNode* elementFrom(const xmlNode* node) {
    while (node && node->type != XML_ELEMENT_NODE) node = node->next;
    return node;
}

std::vector<const xmlNode*> childrenNamed(const xmlNode* parent, const char* name) {
    std::vector<const xmlNode*> found;
    for (const xmlNode* c = elementFrom(parent->children); c; c = elementFrom(c->next))
        if (named(c, name)) found.push_back(c);
    return found;
}

// The element's text pieces (text and character data) joined; nothing when that is empty.
std::optional<std::string> textOf(const xmlNode* element) {
    std::string text;
    for (const xmlNode* c = element->children; c; c = c->next)
        if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content)
            text += reinterpret_cast<const char*>(c->content);
    if (text.empty()) return std::nullopt;
    return text;
}

// Visits `top` and the elements below it in document order, entering an element only when
// `visit` returns true. Moves along sibling and parent links: no stack grows with depth.
template <class Visit>
void walkSubtree(const xmlNode* top, Visit visit) {
    const xmlNode* n = top;
    while (true) {
        if (visit(n)) {
            if (const xmlNode* child = elementFrom(n->children)) {
                n = child;
                continue;
            }
        }
        while (true) {
            if (n == top) return;
            if (const xmlNode* sibling = elementFrom(n->next)) {
                n = sibling;
                break;
            }
            n = n->parent;
        }
    }
}

[[noreturn]] void notAnSRS() { throw Fault(FaultKind::NotSRS, "not an SRS"); }

// A term element: what "lhs", "rhs" and "arg" hold. Elements of other names hold no term.
bool isTerm(const xmlNode* node) { return named(node, "var") || named(node, "funapp"); }

// The one child element of that name; Fault NotSRS when there is none or more than one.
const xmlNode* onlyChild(const xmlNode* parent, const char* name) {
    const xmlNode* found = nullptr;
    for (const xmlNode* c = elementFrom(parent->children); c; c = elementFrom(c->next)) {
        if (!named(c, name)) continue;
        if (found) notAnSRS();
        found = c;
    }
    if (!found) notAnSRS();
    return found;
}

// Adds the term elements of `container` to the one found so far; Fault NotSRS at a second.
void takeTerms(const xmlNode* container, const xmlNode*& found) {
    for (const xmlNode* c = elementFrom(container->children); c; c = elementFrom(c->next)) {
        if (!isTerm(c)) continue;
        if (found) notAnSRS();
        found = c;
    }
}

// The one term element of a rule's "lhs" or "rhs", of which the rule has exactly one.
const xmlNode* sideTerm(const xmlNode* rule, const char* side) {
    const xmlNode* term = nullptr;
    takeTerms(onlyChild(rule, side), term);
    if (!term) notAnSRS();
    return term;
}

// The one argument of a chain link: the term elements of all its "arg" children together
// (an "arg" without one adds no argument) must be exactly one.
const xmlNode* argumentOf(const xmlNode* funapp) {
    const xmlNode* term = nullptr;
    for (const xmlNode* c = elementFrom(funapp->children); c; c = elementFrom(c->next))
        if (named(c, "arg")) takeTerms(c, term);
    if (!term) notAnSRS();
    return term;
}

// The text of a "var" or of a funapp's one "name"; Fault NotSRS when it is empty.
std::string textOrFault(const xmlNode* element) {
    std::optional<std::string> text = textOf(element);
    if (!text) notAnSRS();
    return std::move(*text);
}

struct Chain {
    std::vector<std::string> word;  // outermost symbol first
    std::string var;  // the variable at the end
};

// The chain of a term element, link by link: no stack grows with its length. Every element
// of it must denote a term: Fault NotSRS when one does not, so nothing is dropped or doubled.
Chain chainOf(const xmlNode* term) {
    Chain chain;
    while (named(term, "funapp")) {
        chain.word.push_back(textOrFault(onlyChild(term, "name")));
        term = argumentOf(term);
    }
    chain.var = textOrFault(term);
    return chain;
}

// 0, 1 or "many": enough to tell the three outcomes of the problem count apart.
constexpr std::size_t kMany = 2;
std::size_t capped(std::size_t n) { return std::min(n, kMany); }

std::size_t countWithText(const std::vector<const xmlNode*>& elements) {
    std::size_t n = 0;
    for (const xmlNode* e : elements)
        if (textOf(e)) n = capped(n + 1);
    return n;
}

// The "rules" element of the one problem in the document; Fatal "no TRS" or "more than one TRS".
const xmlNode* theRules(const xmlNode* root, const xmlNode*& trsOut) {
    std::vector<const xmlNode*> problems;
    if (root)
        walkSubtree(root, [&](const xmlNode* n) {
            if (!named(n, "problem")) return true;
            problems.push_back(n);
            return false;
        });
    std::size_t count = 0;
    const xmlNode* rules = nullptr;
    for (const xmlNode* p : problems) {
        std::size_t strategies = countWithText(childrenNamed(p, "strategy"));
        for (const xmlNode* trs : childrenNamed(p, "trs")) {
            std::vector<const xmlNode*> rulesChildren = childrenNamed(trs, "rules");
            std::size_t systems = capped(childrenNamed(trs, "signature").size()) * capped(rulesChildren.size());
            if (systems * strategies == 0) continue;
            count = capped(count + systems * strategies);
            rules = rulesChildren.front();
            trsOut = trs;
        }
    }
    if (count == 0) throw Fault(FaultKind::NoTRS, "no TRS");
    if (count > 1) throw Fault(FaultKind::ManyTRS, "more than one TRS");
    return rules;
}

StringRewriteSystem readDocument(const xmlDoc* doc) {
    const xmlNode* trs = nullptr;
    const xmlNode* rules = theRules(doc ? xmlDocGetRootElement(doc) : nullptr, trs);

    bool theory = false;
    walkSubtree(trs, [&](const xmlNode* n) {
        if (named(n, "theory")) theory = true;
        return !theory;
    });
    if (theory) throw Fault(FaultKind::Theory, "cannot handle theories");

    // Strict rules first, then every group of relative rules, each in document order.
    std::vector<const xmlNode*> ruleElements = childrenNamed(rules, "rule");
    for (const xmlNode* group : childrenNamed(rules, "relrules"))
        for (const xmlNode* rule : childrenNamed(group, "rule")) ruleElements.push_back(rule);

    StringRewriteSystem srs;
    types::SymbolTable& table = srs.table();
    // Interned as the rules are emitted, so the table's order is the order of first occurrence.
    auto side = [&](const std::vector<std::string>& word) {
        for (const std::string& s : word) srs.push(table.intern(s));
        srs.endSide();
    };
    // A rule is exactly one left and one right chain, ending in the same variable.
    for (const xmlNode* rule : ruleElements) {
        Chain left = chainOf(sideTerm(rule, "lhs"));
        Chain right = chainOf(sideTerm(rule, "rhs"));
        if (left.var != right.var) notAnSRS();
        side(left.word);
        side(right.word);
    }
    return srs;
}

std::string outOfMemory(const std::string& name) {
    return "cannot read " + name + ": not enough memory for the XML reader";
}

}  // namespace

void requireReadableSize(std::uint64_t size, const std::string& name) {
    // libxml2 takes the length of a text in memory as an int.
    if (size > static_cast<std::uint64_t>(INT_MAX))
        throw Fault(FaultKind::Unreadable, "cannot read " + name + ": too large for the XML reader");
    // The text and its tree, which is never smaller than the text (it is 10 to 20 times as
    // large for problem files): what cannot hold that much is refused before it is read.
    if (2 * size > sys::physicalMemory()) throw Fault(FaultKind::Unreadable, outOfMemory(name));
}

StringRewriteSystem readProblem(const std::string& text, const std::string& name, std::ostream& diagnostics) {
    if (std::size_t bad = utf8::invalidOffset(text); bad != std::string::npos)
        throw Fault(FaultKind::Unreadable,
                    "cannot read " + name + ": not valid UTF-8 text (at byte " + std::to_string(bad) + ")");
    requireReadableSize(text.size(), name);

    std::string messages;
    xmlResetLastError();
    Document doc = parseGuarded(text, name, messages);
    diagnostics << messages;
    diagnostics.flush();
    // A tree that could not be built for want of memory is no document without a problem.
    if (!doc) {
        const xmlError* last = xmlGetLastError();
        if (last && last->code == XML_ERR_NO_MEMORY) throw Fault(FaultKind::Unreadable, outOfMemory(name));
    }
    return readDocument(doc.get());
}

StringRewriteSystem readProblem(const std::string& text, const std::string& name) {
    return readProblem(text, name, std::cerr);
}

}  // namespace zarvo::xml_problem
