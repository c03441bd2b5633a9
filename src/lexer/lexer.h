// Lexer layer: tokens. lex() reads them from the source (lexer/source.h:
// the source stream, where the lexer stands and the symbol table, which the
// reports read too) by the dialect's lexing rules; everything above the
// lexer reads tokens through lex() and hands one back with unlex().
#ifndef NOVIK_LEXER_H
#define NOVIK_LEXER_H

#include "lexer/source.h"
#include "novik.h"

// The lexing rules of a dialect (see dialect.h). The lexer follows the ones
// in lexrules: the structured dialect's (kStructuredLex) unless the driver
// chose another dialect.
struct LexRules {
  int max_number;  // longest numeric literal, point counted
  // Whether a number goes on after the character *c that ended its digits
  // (then *c is the number's next character); `point` when it has its point.
  bool (*number_goes_on)(int* c, bool point);
  // The rest of a number whose digits (n characters in `word`) ended at c:
  // what the dialect reads after them (exponent, type). Returns the
  // character after the number, for the lexer to hand back.
  int (*number_end)(int c, int* n);
  // A number first on its line, in `word`: its text as the line's own
  // number. 0, or -1 after an error.
  int (*line_number)();
  // A number in `word` read as a reference to a line: its text as the line's
  // own number has it.
  void (*line_reference)();
  // The letters and digits of a name (n characters in `word`) ended at c:
  // appends what else the name takes (its type suffix), hands c back unless
  // it was taken, ends the text. Returns the new length.
  int (*name_end)(int c, int n);
  // The class of the name of n characters in `word` (in upper case then),
  // installing a new one; -1 after an error.
  int (*name_class)(int n);
  // The numeric type of a variable's name: '%', '#' or '!', or 0 when the
  // dialect's numbers have one type.
  char (*num_type)(const char* name);
  // A character c that begins no name, number or string: the dialect's own
  // token that c begins, read on (its text in `word`; its class returned,
  // -1 after an error), or 0 when it begins none: c is then an operator or a
  // character token.
  int (*own_token)(int c);
};
extern const LexRules kStructuredLex;
extern const LexRules* lexrules;
void ResetLexer();

// Hands the token lex() returned last (its class tok) back: the next lex()
// returns it again, its text as `word` holds it now, its slot as it was. A
// name comes back as met (AlreadyDefined 1), unless it is a variable whose
// declaration is still due (its mark 0): that one comes back new, for the
// statement that reads it to declare it. One token at most, and nothing but
// lex() may read the source before it has come back.
void unlex(int tok);
// A look at each token lex() returns, handed-back ones too: it may change
// the token (its text in `word`) and returns its class. Installed by
// whoever reads tokens in a context of its own; returns the one before.
using TokenFilter = int (*)(int tok);
TokenFilter SetTokenFilter(TokenFilter filter);
int lex();
int getnumber();
// The class of the identifier of n characters in `word`: a new one is
// installed as a variable, a known one keeps its class (and a variable met
// again is marked so). `home` is its home slot when known, else -1.
int ClassifyIdentifier(int n, int home);
int follow(int expect, int ifyes, int ifno);
void word2upper(char* s);
// Whether a numeric name clashes with a name of the generated C.
bool IsReservedName(const char* name);

#endif  // NOVIK_LEXER_H
