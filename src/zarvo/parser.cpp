#include "zarvo/parser.h"

#include <cstring>
#include <optional>

#include <utf8proc.h>

#include "zarvo/fatal.h"
#include "zarvo/utf8.h"

namespace zarvo::parser {

using text_model::Rule;
using text_model::Sequence;
using types::StringRewriteSystem;
using types::SymbolTable;

// ---- characters ------------------------------------------------------------------------

namespace {

using utf8::decode;

// White space that makes a line blank; the list is deliberately fixed, not a category.
bool isBlankChar(char32_t c) {
    switch (c) {
        case U' ':
        case U'\t':
        case U'\v':
        case U'\f':
        case U'\r':
        case 0x00A0:
        case 0x1680:
        case 0x180E:
        case 0x202F:
        case 0x205F:
        case 0x3000: return true;
        default: return c >= 0x2000 && c <= 0x200A;
    }
}

}  // namespace

bool isId(char32_t c) {
    switch (c) {
        case U'*':
        case U'#':
        case U'$':
        case U'+':
        case U'\'': return true;
        default: break;
    }
    if (c > 0x10FFFF) return false;
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL:
        case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM:
        case UTF8PROC_CATEGORY_LO:
        case UTF8PROC_CATEGORY_MN:
        case UTF8PROC_CATEGORY_MC:
        case UTF8PROC_CATEGORY_ME:
        case UTF8PROC_CATEGORY_ND:
        case UTF8PROC_CATEGORY_NL:
        case UTF8PROC_CATEGORY_NO: return true;
        default: return false;
    }
}

std::string showToken(const Token& t) {
    std::string out = t.kind == Token::Kind::TokSym ? "TokSym \"" : "TokId \"";
    bool afterEscape = false;
    for (std::size_t pos = 0; pos < t.text.size();) {
        char32_t c;
        std::size_t n = decode(t.text, pos, c);
        if (afterEscape && c >= U'0' && c <= U'9') out += "\\&";
        if (c > 127) {
            out += '\\';
            out += std::to_string(static_cast<unsigned long>(c));
            afterEscape = true;
        } else {
            out.append(t.text, pos, n);
            afterEscape = false;
        }
        pos += n;
    }
    out += '"';
    return out;
}

// ---- lexing ----------------------------------------------------------------------------
//
// Tokens are produced one at a time by a TokenSource, straight from the text, so reading a
// large file allocates nothing but the symbols it keeps. A lexical fault anywhere wins over
// a grammar fault: the grammar fault's message needs every later token, so the rest of the
// text is lexed before that message is made.

namespace {

constexpr bool isAsciiIdChar(unsigned char b) {
    return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '*' || b == '#' ||
           b == '$' || b == '+' || b == '\'';
}

struct AsciiIdTable {
    bool id[128];
    constexpr AsciiIdTable() : id() {
        for (unsigned char b = 0; b < 128; ++b) id[b] = isAsciiIdChar(b);
    }
};
constexpr AsciiIdTable kAsciiId;

// The grammar's terminals: the five fixed symbols and any identifier.
enum class Sym { LParen, RParen, Arrow, Comma, Rules, Id };

struct Tok {
    Token::Kind kind;
    Sym sym;
    std::string_view text;
    std::uint64_t hash = 0;  // SymbolTable::hashName(text) for an identifier, made while it is scanned
};

// Runs on every byte of the input: positions are pointers, a line ends where its line feed
// is met (no search ahead for it), and the common case (ASCII identifiers separated by
// blanks) takes no call.
class TokenSource {
public:
    /// wholeText: split into lines, blank lines skipped, "," after a line's last identifier.
    /// Otherwise the text is one line, a line feed an ordinary character, and nothing is
    /// inserted.
    TokenSource(std::string_view text, bool wholeText)
        : pos_(text.data()), end_(text.data() + text.size()), lines_(wholeText) {
        if (!lines_) inLine_ = true;
    }

    /// The next token, or false at the end of the input. Fatal on a lexical fault.
    [[gnu::always_inline]] bool next(Tok& out) {
        for (;;) {
            if (!inLine_ && !startLine()) return false;
            const char* p = pos_;
            const char* const end = end_;
            while (p < end && (*p == ' ' || *p == '\t')) ++p;
            pos_ = p;
            if (p < end && !(lines_ && *p == '\n')) {
                lexAt(out);
                lastWasId_ = out.sym == Sym::Id;
                return true;
            }
            inLine_ = false;
            pos_ = p == end ? end : p + 1;
            if (lines_ && lastWasId_) {
                lastWasId_ = false;
                out = {Token::Kind::TokSym, Sym::Comma, ","};
                return true;
            }
            if (!lines_) return false;
        }
    }

private:
    // Moves to the start of the next line that is not blank; false when there is none.
    bool startLine() {
        while (pos_ < end_) {
            const char* p = pos_;
            while (p < end_ && *p != '\n') {
                const auto b = static_cast<unsigned char>(*p);
                if (b < 0x80) {
                    if (b != ' ' && b != '\t' && b != '\v' && b != '\f' && b != '\r') break;
                    ++p;
                    continue;
                }
                char32_t c;
                const std::size_t n = decode(std::string_view(p, static_cast<std::size_t>(end_ - p)), 0, c);
                if (!isBlankChar(c)) break;
                p += n;
            }
            if (p < end_ && *p != '\n') {  // not blank: its tokens start at its first character
                inLine_ = true;
                lastWasId_ = false;
                return true;
            }
            pos_ = p == end_ ? end_ : p + 1;
        }
        return false;
    }

    void fixed(Tok& out, Sym sym, std::size_t length) {
        out = {Token::Kind::TokSym, sym, std::string_view(pos_, length)};
        pos_ += length;
    }

    // A fixed symbol holds no line feed, so it cannot match across the end of a line.
    bool startsWith(std::string_view word) const {
        return static_cast<std::size_t>(end_ - pos_) >= word.size() && std::memcmp(pos_, word.data(), word.size()) == 0;
    }

    [[gnu::always_inline]] void lexAt(Tok& out) {
        // The fixed symbols; none is a prefix of another, so the first character decides.
        switch (*pos_) {
            case '(': return fixed(out, Sym::LParen, 1);
            case ')': return fixed(out, Sym::RParen, 1);
            case ',': return fixed(out, Sym::Comma, 1);
            case '-':
                if (pos_ + 1 < end_ && pos_[1] == '>') return fixed(out, Sym::Arrow, 2);
                break;
            case 'R':
                if (startsWith("RULES")) return fixed(out, Sym::Rules, 5);
                break;
            default: break;
        }
        const char* p = pos_;
        const char* const end = end_;
        std::uint64_t hash = SymbolTable::kHashStart;
        while (p < end) {  // a line feed is no identifier character: the identifier ends there
            const auto b = static_cast<unsigned char>(*p);
            if (b < 0x80) {  // most input is ASCII: skip the decoder and the category table
                if (!kAsciiId.id[b]) break;
                hash = SymbolTable::hashStep(hash, b);
                ++p;
                continue;
            }
            char32_t cp;
            const std::string_view rest(p, static_cast<std::size_t>(end - p));
            const std::size_t n = decode(rest, 0, cp);
            if (!isId(cp)) break;
            for (std::size_t i = 0; i < n; ++i) hash = SymbolTable::hashStep(hash, static_cast<unsigned char>(p[i]));
            p += n;
        }
        if (p > pos_) {
            out = {Token::Kind::TokId, Sym::Id, std::string_view(pos_, static_cast<std::size_t>(p - pos_)), hash};
            pos_ = p;
            return;
        }
        // The excerpt counts characters, not bytes, and stops at the end of the line.
        const void* nl = lines_ ? std::memchr(pos_, '\n', static_cast<std::size_t>(end_ - pos_)) : nullptr;
        const char* lineEnd = nl ? static_cast<const char*>(nl) : end_;
        const std::string_view rest(pos_, static_cast<std::size_t>(lineEnd - pos_));
        std::size_t stop = 0;
        for (int i = 0; i < 10 && stop < rest.size(); ++i) {
            char32_t cp;
            stop += decode(rest, stop, cp);
        }
        throw Fatal("unexpected symbol: " + std::string(rest.substr(0, stop)) + "...");
    }

    const char* pos_;
    const char* end_;
    bool lines_;
    bool inLine_ = false;
    bool lastWasId_ = false;
};

}  // namespace

// ---- grammar ---------------------------------------------------------------------------
//
//   system    ::= "(" "RULES" rule-list ")" | rule-list
//   rule-list ::= empty | rule | rule "," rule-list
//   rule      ::= sequence "->" sequence
//   sequence  ::= empty | identifier sequence
//
// The language is regular, so a finite automaton over the tokens recognises exactly the
// viable prefixes an LR(1) parser for this grammar accepts: the fault is the first token on
// which no transition exists, or the end of the input in a state that needs more.

namespace {

enum class State {
    SysStart,  // nothing read yet: a frame may open here, or a bare rule list start
    FrameOpen,  // after "(": "RULES" must follow
    FStart,  // inside the frame, where a rule may start (after "RULES" or ",")
    FLeft,  // inside the frame, left side of a rule
    FRight,  // inside the frame, right side of a rule
    Done,  // after the closing ")": nothing may follow
    UStart,  // bare rule list, where a rule may start
    ULeft,  // bare rule list, left side
    URight,  // bare rule list, right side
    RuleLeft,  // a single rule, left side
    RuleRight,  // a single rule, right side
    Seq,  // a single sequence
};

bool inRight(State s) { return s == State::FRight || s == State::URight || s == State::RuleRight; }

// The successor state, or nothing when the token cannot continue a valid input.
std::optional<State> step(State s, Sym t) {
    switch (s) {
        case State::SysStart:
            if (t == Sym::LParen) return State::FrameOpen;
            [[fallthrough]];
        case State::UStart:
            if (t == Sym::Id) return State::ULeft;
            if (t == Sym::Arrow) return State::URight;
            return std::nullopt;
        case State::FrameOpen:
            if (t == Sym::Rules) return State::FStart;
            return std::nullopt;
        case State::FStart:
            if (t == Sym::Id) return State::FLeft;
            if (t == Sym::Arrow) return State::FRight;
            if (t == Sym::RParen) return State::Done;
            return std::nullopt;
        case State::FLeft:
            if (t == Sym::Id) return State::FLeft;
            if (t == Sym::Arrow) return State::FRight;
            return std::nullopt;
        case State::FRight:
            if (t == Sym::Id) return State::FRight;
            if (t == Sym::Comma) return State::FStart;
            if (t == Sym::RParen) return State::Done;
            return std::nullopt;
        case State::Done: return std::nullopt;
        case State::ULeft:
            if (t == Sym::Id) return State::ULeft;
            if (t == Sym::Arrow) return State::URight;
            return std::nullopt;
        case State::URight:
            if (t == Sym::Id) return State::URight;
            if (t == Sym::Comma) return State::UStart;
            return std::nullopt;
        case State::RuleLeft:
            if (t == Sym::Id) return State::RuleLeft;
            if (t == Sym::Arrow) return State::RuleRight;
            return std::nullopt;
        case State::RuleRight:
        case State::Seq:
            if (t == Sym::Id) return s;
            return std::nullopt;
    }
    return std::nullopt;
}

bool acceptsEnd(State s) {
    switch (s) {
        case State::SysStart:
        case State::Done:
        case State::UStart:
        case State::URight:
        case State::RuleRight:
        case State::Seq: return true;
        default: return false;
    }
}

// The message lists the offending token and every token after it. Lexing the rest also
// means that a lexical fault anywhere after it is reported instead, as it must be.
[[noreturn]] void grammarFault(const Tok& offending, TokenSource& rest) {
    std::string msg = "parse error:[" + showToken({offending.kind, std::string(offending.text)});
    for (Tok t; rest.next(t);) msg += "," + showToken({t.kind, std::string(t.text)});
    msg += ']';
    throw Fatal(msg);
}

// Reads the tokens into `out`, interning identifiers into its table as they come: the left
// side's ids, the end of that side at the arrow, the right side's ids, its end where the rule
// is complete. A single sequence (State::Seq) leaves its ids pending, with no side ended.
// The text must be valid UTF-8.
void runGrammar(std::string_view text, bool wholeText, State start, StringRewriteSystem& out) {
    SymbolTable& table = out.table();
    State state = start;
    TokenSource source(text, wholeText);
    for (Tok t; source.next(t);) {
        const Sym sym = t.sym;
        std::optional<State> next = step(state, sym);
        if (!next) grammarFault(t, source);
        if (sym == Sym::Id) {
            out.push(table.intern(t.text, t.hash));
        } else if (sym == Sym::Arrow) {
            out.endSide();
        } else if (inRight(state) && (sym == Sym::Comma || sym == Sym::RParen)) {
            out.endSide();
        }
        state = *next;
    }
    if (!acceptsEnd(state)) throw Fatal("parse error: unerwartetes Ende");
    if (inRight(state)) out.endSide();
}

StringRewriteSystem parsed(std::string_view text, bool wholeText, State start) {
    StringRewriteSystem out;
    runGrammar(text, wholeText, start, out);
    return out;
}

}  // namespace

StringRewriteSystem parseCheckedSRS(std::string_view text) { return parsed(text, true, State::SysStart); }

// ---- named, but nothing in the tool calls them ------------------------------------------
// Kept under the vocabulary's names, with their tests (see parser.h).

const std::vector<std::string>& syms() {
    static const std::vector<std::string> fixed = {"(", ")", "->", ",", "RULES"};
    return fixed;
}

namespace {

std::vector<Token> collect(std::string_view text, bool wholeText) {
    utf8::requireValid(text);
    std::vector<Token> tokens;
    TokenSource source(text, wholeText);
    for (Tok t; source.next(t);) tokens.push_back({t.kind, std::string(t.text)});
    return tokens;
}

}  // namespace

std::vector<Token> lexer(std::string_view line) { return collect(line, false); }

std::vector<Token> fill(std::vector<Token> tokens) {
    if (!tokens.empty() && tokens.back().kind == Token::Kind::TokId) tokens.push_back({Token::Kind::TokSym, ","});
    return tokens;
}

std::vector<Token> startLex(std::string_view text) { return collect(text, true); }

StringRewriteSystem parseSRS(std::string_view text) {
    utf8::requireValid(text);
    return parsed(text, true, State::SysStart);
}

StringRewriteSystem parseRules(std::string_view text) {
    utf8::requireValid(text);
    return parsed(text, true, State::UStart);
}

Rule parseRule(std::string_view text) {
    utf8::requireValid(text);
    return text_model::toRules(parsed(text, false, State::RuleLeft)).at(0);
}

Sequence parseSequence(std::string_view text) {
    utf8::requireValid(text);
    StringRewriteSystem out;
    runGrammar(text, false, State::Seq, out);
    out.endSide();  // the pending ids as a left side
    out.endSide();
    Sequence seq;
    for (types::SymbolId s : out.lhs(0)) seq.emplace_back(out.name(s));
    return seq;
}

}  // namespace zarvo::parser
