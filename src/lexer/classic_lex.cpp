// Classic mode's additions to the lexer: the exponent of a numeric literal
// (1E-03, 2.5E+10, 1D6), kept in the token's text as C reads it, and ELSE
// inside a single-line IF, which ends the statement before it like ":".
#include <cstring>

#include "lexer/lexer.h"
#include "runtime/classic.h"

namespace {
bool IsDigitChar(int c) { return c >= '0' && c <= '9'; }
}  // namespace

// c is the E or D read after the digits of a number whose text has n
// characters. Appends E, the sign and up to three digits when digits follow;
// returns the character after them (the caller hands it back), or c itself
// with everything read after it handed back.
int ClassicExponent(int c, int* n) {
  int sign = lexer.fin.get();
  int d = sign == '+' || sign == '-' ? lexer.fin.get() : sign;
  if (!IsDigitChar(d)) {
    if (d != sign) lexer.fin.unget(d);
    lexer.fin.unget(sign);
    return c;
  }
  lexer.word[(*n)++] = 'E';
  if (d != sign) lexer.word[(*n)++] = static_cast<char>(sign);
  for (int k = 0; IsDigitChar(d); ++k, d = lexer.fin.get())
    if (k < 3) lexer.word[(*n)++] = static_cast<char>(d);
  return d;
}

// The identifier in `word` is ELSE and a single-line IF is open: it reads as
// ":" and leaves a mark for the IF's statement list.
bool ClassicElse() {
  if (classic.if_depth == 0 || std::strcmp(lexer.word, "ELSE") != 0) return false;
  classic.else_pending = true;
  std::strcpy(lexer.word, ":");
  return true;
}
