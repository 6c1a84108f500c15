// The reader of the plain SRS text form.
//
// Stages: startLex splits the text into lines, skips blank ones, tokenises each with lexer
// and closes a line that ends in an identifier with fill (an inserted ","); the grammar is
// then applied to the whole token list. Every fault throws Fatal with the tool's message:
//   "unexpected symbol: " + the next 10 characters of the line + "..."   (lexical)
//   "parse error: unerwartetes Ende"                                     (input ends early)
//   "parse error:[" + the offending and all later tokens + "]"           (grammar)
// Lexical faults anywhere win over grammar faults, since all lines are tokenised first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

/// The fixed symbols in the order they are tried: "(", ")", "->", ",", "RULES".
const std::vector<std::string>& syms();

/// Identifier characters: Unicode letters, marks and numbers, and * # $ + '.
bool isId(char32_t c);

/// The tokens of one line (blanks and tabs separate them).
std::vector<Token> lexer(std::string_view line);
/// Appends a "," when the last token is an identifier.
std::vector<Token> fill(std::vector<Token> tokens);
/// The tokens of a whole text: blank lines skipped, each line lexed and filled.
std::vector<Token> startLex(std::string_view text);

/// The system described by a whole input text (optionally framed by "(RULES ... )").
types::RuleList parseSRS(std::string_view text);
/// A rule list, tokenised like parseSRS but without the frame.
types::RuleList parseRules(std::string_view text);
/// One rule; the whole text is one line for the lexer.
types::Rule parseRule(std::string_view text);
/// One sequence; the whole text is one line for the lexer.
types::Sequence parseSequence(std::string_view text);

/// The byte offset of the first invalid UTF-8 sequence, or npos when the text is valid.
std::size_t invalidUtf8Offset(std::string_view text);

}  // namespace zarvo::parser
