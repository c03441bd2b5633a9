// Classic mode's DEFINT, DEFSNG, DEFDBL and DEFSTR: each letter range
// (A-C, X) gives the names that start with its letters and have no suffix
// of their own their type, from the statement on in the program's text.
#include "diag/diag.h"
#include "emit/emit.h"
#include "lexer/lexer.h"
#include "runtime/classic.h"
#include "statements/statements.h"

namespace {

int SkipBlanks() {
  int c;
  while ((c = lexer.fin.get()) == ' ' || c == '\t') {
  }
  return c;
}

int UpperLetter(int c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  return c >= 'A' && c <= 'Z' ? c : 0;
}

// letter [ - letter ] { , letter [ - letter ] }, read as characters: the
// letters are no names. Returns the character after the list, or -1.
int LetterRanges(char type) {
  for (;;) {
    int first = UpperLetter(SkipBlanks());
    if (first == 0) return error(E_SYNTAX);
    int last = first;
    int c = SkipBlanks();
    if (c == '-') {
      if ((last = UpperLetter(SkipBlanks())) < first) return error(E_SYNTAX);
      c = SkipBlanks();
    }
    for (int l = first; l <= last; ++l) classic.deftype[l - 'A'] = type;
    if (c != ',') return c;
  }
}

}  // namespace

int ClassicDefType(int id) {
  static const char kTypes[] = {'%', 0, '#', '$'};  // DEFINT, DEFSNG, DEFDBL, DEFSTR
  EmitSource();
  int c = LetterRanges(kTypes[id - kClassicDefInt]);
  if (c < 0) return -1;
  lexer.fin.unget(c);
  return EndOfStatement();
}
