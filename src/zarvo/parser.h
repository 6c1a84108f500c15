// The reader of the plain SRS text form.
//
// One pass over the text: one token source walks it, skipping blank lines and closing a
// line that ends in an identifier with an inserted ",", and every token goes straight
// through the grammar automaton; an identifier is hashed while it is scanned and interned
// into the system's symbol table, so the system is built as flat id arrays with no token
// list in between.
// Every fault throws Fatal with the tool's message:
//   "unexpected symbol: " + the next 10 characters of the line + "..."   (lexical)
//   "parse error: unerwartetes Ende"                                     (input ends early)
//   "parse error:[" + the offending and all later tokens + "]"           (grammar)
// Lexical faults anywhere win over grammar faults: the grammar fault's message lists every
// later token, so the rest of the text is tokenised before it is made.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zarvo/text_model.h"
#include "zarvo/types.h"

namespace zarvo::parser {

struct Token {
    enum class Kind { TokSym, TokId };
    Kind kind;
    std::string text;
    friend bool operator==(const Token&, const Token&) = default;
};

/// `TokSym "x"` or `TokId "x"`, characters above 127 written as \code (with \& before a digit).
std::string showToken(const Token& t);

/// Identifier characters: Unicode letters, marks and numbers, and * # $ + '.
bool isId(char32_t c);

/// The system described by a whole input text (optionally framed by "(RULES ... )"), its
/// symbols interned into a new table in order of first occurrence, for a text that its
/// reader has already found valid UTF-8 (a reader checks its input once, with a message
/// that names the file).
types::StringRewriteSystem parseCheckedSRS(std::string_view text);

// ---- named, but nothing in the tool calls them ------------------------------------------
// The system's vocabulary names these; they are kept under those names, with their tests.
// The tool reads with parseCheckedSRS; lexer and startLex collect the tokens of the same
// token source into lists. Those given a text check its UTF-8 first: Fatal "input is not
// valid UTF-8 (at byte N)" before anything else.

/// The fixed symbols in the order they are tried: "(", ")", "->", ",", "RULES".
const std::vector<std::string>& syms();

/// The tokens of one line (blanks and tabs separate them).
std::vector<Token> lexer(std::string_view line);
/// Appends a "," when the last token is an identifier.
std::vector<Token> fill(std::vector<Token> tokens);
/// The tokens of a whole text: blank lines skipped, each line lexed and filled.
std::vector<Token> startLex(std::string_view text);

/// parseCheckedSRS of a text that has not been checked.
types::StringRewriteSystem parseSRS(std::string_view text);
/// A rule list, tokenised like parseSRS but without the frame.
types::StringRewriteSystem parseRules(std::string_view text);
/// One rule; the whole text is one line for the lexer.
text_model::Rule parseRule(std::string_view text);
/// One sequence; the whole text is one line for the lexer.
text_model::Sequence parseSequence(std::string_view text);

}  // namespace zarvo::parser
