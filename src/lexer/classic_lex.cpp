// Classic mode's additions to the lexer: the exponent of a numeric literal
// (1E-03, 2.5E+10, 1D6), kept in the token's text as C reads it, and the
// separate name space of arrays.
#include <cstring>
#include <string>

#include "diag/diag.h"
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

// ---------------------------------------------------------------------------
// Arrays have a name space of their own: a name followed by "(" (blanks
// between allowed) that is no keyword, builtin or FN function is an array
// and is looked up under its name with "(" appended, which no BASIC name can
// spell, so that A and A(...), A$ and A$(...) are different entries. A new
// array name is installed as an array at once.
namespace {

bool FollowedByParen() {
  std::string blanks;
  int c;
  while ((c = lexer.fin.get()) == ' ' || c == '\t') blanks += static_cast<char>(c);
  lexer.fin.unget(c);
  for (size_t i = blanks.size(); i > 0; --i) lexer.fin.unget(blanks[i - 1]);
  return c == '(';
}

bool MayBeArray(const char* name) {
  if (std::strncmp(name, "FN", 2) == 0) return false;
  int slot = lookup(name);
  return slot < 0 || symtab[slot].type == TOK_NUMVAR || symtab[slot].type == TOK_STRVAR;
}

}  // namespace

int ClassicArrayName() {
  if (!MayBeArray(lexer.word) || !FollowedByParen()) return 0;
  std::strcat(lexer.word, "(");
  int slot = lookup(lexer.word);
  if (slot >= 0) {
    lexer.AlreadyDefined = 1;
    return symtab[slot].type;
  }
  lexer.AlreadyDefined = 0;
  size_t len = std::strlen(lexer.word);
  int type = len > 1 && lexer.word[len - 2] == '$' ? TOK_STRARRAY : TOK_NUMARRAY;
  if (instal(lexer.word, type, 0) < 0) return error(E_SYMBOL_TABLE_FULL);
  return type;
}
