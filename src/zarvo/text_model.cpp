/*
 * Converts rewrite rules between a plain list of symbol sequences, an interned StringRewriteSystem
 * and nested terms, and writes them as text. A sequence becomes a term by nesting: each symbol is
 * a one-argument function around the rest, with a given term innermost. The printers append to one
 * string, and several add up its length beforehand. The system's text can be written as a term
 * system either through Term objects or straight from the sequences. Nothing here keeps state
 * between calls.
 */
#include "zarvo/text_model.h"

#include <span>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace zarvo::text_model {

using types::StringRewriteSystem;
using types::SymbolId;

// Symbols in order of first appearance, left side before right: the single rule a b -> b c gives
// a, b, c.
std::vector<Symbol> alphabet(const RuleList& srs) {
    std::vector<Symbol> result;
    // The views point into srs, not into result, whose strings may move when the vector grows.
    std::unordered_set<std::string_view> seen;
    auto visit = [&](const Sequence& side) {
        for (const Symbol& s : side) {
            if (seen.insert(s).second) result.push_back(s);
        }
    };
    for (const Rule& r : srs) {
        visit(r.lhs);
        visit(r.rhs);
    }
    return result;
}

// ---- Term ------------------------------------------------------------------------------
// Terms built from long sequences are chains as deep as the sequence is long, so every
// operation that walks a term keeps its own stack instead of recursing.

Term Term::fn(std::string name, std::vector<Term> args) {
    Term t;
    t.kind = Kind::Fn;
    t.name = std::move(name);
    t.args = std::move(args);
    return t;
}

Term Term::var(std::string name) {
    Term t;
    t.kind = Kind::Var;
    t.name = std::move(name);
    return t;
}

// Copies node by node from a list of (source, destination) pairs; each destination starts as a
// default term and is filled when its pair is taken.
Term::Term(const Term& other) {
    std::vector<std::pair<const Term*, Term*>> todo{{&other, this}};
    while (!todo.empty()) {
        // Taken by value, because pop_back ends the life of the pair.
        auto [src, dst] = todo.back();
        todo.pop_back();
        dst->kind = src->kind;
        dst->name = src->name;
        dst->args.resize(src->args.size());  // never resized again: the pointers stay valid
        for (std::size_t i = 0; i < src->args.size(); ++i) todo.emplace_back(&src->args[i], &dst->args[i]);
    }
}

Term& Term::operator=(const Term& other) {
    // The full copy is made before anything of ours changes, so other may be a part of this term,
    // and a failed allocation leaves this term as it was.
    if (this != &other) *this = Term(other);
    return *this;
}

Term& Term::operator=(Term&& other) noexcept {
    if (this != &other) {
        // Moving the vector hands over its buffer without moving the children, so a reference to
        // one of them stays valid. For t = std::move(t.args[0]) the child is emptied into t, and
        // old then destroys the remains.
        Term old(std::move(*this));  // other may live inside our tree: keep it alive until done
        kind = other.kind;
        name = std::move(other.name);
        args = std::move(other.args);
    }
    return *this;
}

Term::~Term() {
    // Ends the recursion: the terms destroyed by the loop below have no arguments left and return
    // here.
    if (args.empty()) return;
    // The default destructor would nest one call per level and could exhaust the stack on a long
    // chain. Here the descendants are moved into one flat list and taken apart from its end.
    std::vector<Term> pending = std::move(args);
    while (!pending.empty()) {
        Term t = std::move(pending.back());
        pending.pop_back();
        for (Term& a : t.args) pending.push_back(std::move(a));
        t.args.clear();  // only childless terms are destroyed here
    }
}

// Structural equality: kind, name and argument count must agree at each pair of nodes. The counts
// are compared before the children are paired, so y->args[i] exists.
bool operator==(const Term& a, const Term& b) {
    std::vector<std::pair<const Term*, const Term*>> todo{{&a, &b}};
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        if (x->kind != y->kind || x->name != y->name || x->args.size() != y->args.size()) return false;
        for (std::size_t i = 0; i < x->args.size(); ++i) todo.emplace_back(&x->args[i], &y->args[i]);
    }
    return true;
}

namespace {

// A print job is either a term still to be written or a fixed piece of text.
struct PrintJob {
    const Term* term;
    // Null for a term job; the printing loops test this field first.
    const char* text;
};

// Only the quote and the backslash are escaped; other bytes, a line feed included, go out
// unchanged.
void appendQuoted(std::string& out, const std::string& s) {
    out += '"';
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

}  // namespace

std::string showTerm(const Term& t) {
    std::string out;
    std::vector<PrintJob> todo{{&t, nullptr}};
    while (!todo.empty()) {
        PrintJob job = todo.back();
        todo.pop_back();
        if (job.text) {
            out += job.text;
            continue;
        }
        out += job.term->name;
        const auto& args = job.term->args;
        // A function without arguments is written without parentheses, so a constant c and a
        // variable c look the same here; showTermDiagnostic tells them apart.
        if (job.term->kind == Term::Kind::Var || args.empty()) continue;
        out += '(';
        // The list is last in, first out, so the pieces go on in reverse. For f(x,y) the pushes
        // are ")", y, ",", x, and they come off as x , y ).
        todo.push_back({nullptr, ")"});
        for (std::size_t i = args.size(); i-- > 0;) {
            todo.push_back({&args[i], nullptr});
            if (i > 0) todo.push_back({nullptr, ","});
        }
    }
    return out;
}

// Shows the structure in full: f(x,y) with two variables gives Fn "f" [(Var "x"),(Var "y")], and a
// constant c gives Fn "c" [].
std::string showTermDiagnostic(const Term& t) {
    std::string out;
    std::vector<PrintJob> todo{{&t, nullptr}};
    while (!todo.empty()) {
        PrintJob job = todo.back();
        todo.pop_back();
        if (job.text) {
            out += job.text;
            continue;
        }
        const Term& term = *job.term;
        if (term.kind == Term::Kind::Var) {
            out += "Var ";
            appendQuoted(out, term.name);
            continue;
        }
        out += "Fn ";
        appendQuoted(out, term.name);
        out += " [";
        todo.push_back({nullptr, "]"});
        for (std::size_t i = term.args.size(); i-- > 0;) {
            todo.push_back({nullptr, ")"});
            todo.push_back({&term.args[i], nullptr});
            todo.push_back({nullptr, "("});
            if (i > 0) todo.push_back({nullptr, ","});
        }
    }
    return out;
}

// ---- text forms ------------------------------------------------------------------------

namespace {

void appendJoined(std::string& out, const Sequence& seq) {
    for (std::size_t i = 0; i < seq.size(); ++i) {
        if (i > 0) out += ' ';
        out += seq[i];
    }
}

}  // namespace

std::string showSequence(const Sequence& seq) {
    std::string out;
    appendJoined(out, seq);
    return out;
}

namespace {

// The length of the side joined by blanks, so that the writers allocate their text once.
std::size_t joinedLength(const Sequence& seq) {
    // The empty side is handled apart because size() - 1 would wrap around. The side a bc counts 1
    // blank and 3 letters, 4 in all.
    std::size_t n = seq.empty() ? 0 : seq.size() - 1;
    for (const Symbol& s : seq) n += s.size();
    return n;
}

}  // namespace

// The comma follows each rule, the last one too. The rule a b -> c takes 3 + 1 + 6 = 10
// characters, and an empty side leaves nothing on its side of the arrow.
std::string showSRS(const RuleList& srs) {
    std::size_t length = 9;  // "(RULES \n" and ")"
    for (const Rule& r : srs) length += joinedLength(r.lhs) + joinedLength(r.rhs) + 6;  // " -> " and ",\n"
    std::string out;
    out.reserve(length);
    out += "(RULES \n";
    for (const Rule& r : srs) {
        appendJoined(out, r.lhs);
        out += " -> ";
        appendJoined(out, r.rhs);
        out += ",\n";
    }
    out += ')';
    return out;
}

// Builds from the last symbol outwards: a b around x becomes b(x), then a(b(x)). An empty sequence
// gives a copy of innermost.
Term sequenceToTerm(const Sequence& seq, const Term& innermost) {
    Term cur = innermost;
    for (std::size_t i = seq.size(); i-- > 0;) {
        std::vector<Term> args;
        // An initializer list would copy cur, and copying the growing chain at each step would
        // make the cost quadratic.
        args.push_back(std::move(cur));
        cur = Term::fn(seq[i], std::move(args));
    }
    return cur;
}

std::vector<TermRule> srsToTRS(const RuleList& srs, const Term& innermost) {
    std::vector<TermRule> out;
    out.reserve(srs.size());
    for (const Rule& r : srs) out.push_back({sequenceToTerm(r.lhs, innermost), sequenceToTerm(r.rhs, innermost)});
    return out;
}

// The name var goes only into the heading; the rules print whatever names their terms hold, so the
// caller must have built them with the same variable.
std::string showTRS(const std::vector<TermRule>& rules, const std::string& var) {
    std::string out = "(VAR " + var + ")\n(RULES\n";
    for (const TermRule& r : rules) {
        out += "   ";
        out += showTerm(r.lhs);
        out += " -> ";
        out += showTerm(r.rhs);
        out += '\n';
    }
    out += "\n)\n";
    return out;
}

namespace {

// a1(a2(...an(v)...)), or v for the empty side.
void appendChain(std::string& out, const Sequence& side, const std::string& var) {
    for (const Symbol& s : side) {
        out += s;
        out += '(';
    }
    out += var;
    out.append(side.size(), ')');
}

}  // namespace

// Gives the same text as showTRS on srsToTRS with Term::var(var) innermost, but builds no terms. A
// change to the layout of one must be made in the other.
std::string showSRSAsTRS(const RuleList& srs, const std::string& var) {
    std::size_t length = 14 + var.size();  // "(VAR v)\n(RULES\n" and "\n)\n"
    for (const Rule& r : srs) {
        for (const Sequence* side : {&r.lhs, &r.rhs}) {
            // Two parentheses per symbol and the variable once: a b with x counts 1 + 4 + 2 = 7,
            // the length of a(b(x)).
            length += var.size() + 2 * side->size();
            for (const Symbol& s : *side) length += s.size();
        }
        length += 8;  // "   ", " -> " and the line feed
    }
    std::string out;
    out.reserve(length);
    out += "(VAR " + var + ")\n(RULES\n";
    for (const Rule& r : srs) {
        out += "   ";
        appendChain(out, r.lhs, var);
        out += " -> ";
        appendChain(out, r.rhs, var);
        out += '\n';
    }
    out += "\n)\n";
    return out;
}

// ---- statistics ------------------------------------------------------------------------

std::size_t alphabet_size(const RuleList& srs) { return alphabet(srs).size(); }

std::size_t no_rules(const RuleList& srs) { return srs.size(); }

// Counts occurrences, not distinct symbols: a b -> b a counts 4, while its alphabet has 2.
std::size_t no_symbs(const RuleList& srs) {
    std::size_t n = 0;
    for (const Rule& r : srs) n += r.lhs.size() + r.rhs.size();
    return n;
}

bool hasEmptyLHS(const RuleList& srs) {
    for (const Rule& r : srs)
        if (r.lhs.empty()) return true;
    return false;
}

bool hasEmptyRHS(const RuleList& srs) {
    for (const Rule& r : srs)
        if (r.rhs.empty()) return true;
    return false;
}

// ---- conversions -----------------------------------------------------------------------

StringRewriteSystem fromRules(const RuleList& rules) {
    StringRewriteSystem out;
    std::size_t symbols = 0;
    for (const Rule& r : rules) symbols += r.lhs.size() + r.rhs.size();
    out.reserve(rules.size(), symbols);
    for (const Rule& r : rules) {
        for (const Sequence* side : {&r.lhs, &r.rhs}) {
            for (const Symbol& s : *side) out.push(out.table().intern(s));
            // Called for an empty side too, so each rule ends exactly two sides, left then right.
            out.endSide();
        }
    }
    return out;
}

// Looks each id up by name, so the result holds texts and no ids.
RuleList toRules(const StringRewriteSystem& srs) {
    RuleList out;
    out.reserve(srs.size());
    for (std::size_t i = 0; i < srs.size(); ++i) {
        Rule r;
        for (SymbolId s : srs.lhs(i)) r.lhs.emplace_back(srs.name(s));
        for (SymbolId s : srs.rhs(i)) r.rhs.emplace_back(srs.name(s));
        out.push_back(std::move(r));
    }
    return out;
}

// Compares names, since the list has no ids. The order of the rules counts: the same rules in
// another order are not equal.
bool operator==(const StringRewriteSystem& srs, const RuleList& rules) {
    if (srs.size() != rules.size()) return false;
    auto same = [&](std::span<const SymbolId> ids, const Sequence& texts) {
        // Checked first, so that texts[i] below stays in range.
        if (ids.size() != texts.size()) return false;
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (srs.name(ids[i]) != texts[i]) return false;
        return true;
    };
    for (std::size_t i = 0; i < rules.size(); ++i)
        if (!same(srs.lhs(i), rules[i].lhs) || !same(srs.rhs(i), rules[i].rhs)) return false;
    return true;
}

}  // namespace zarvo::text_model
