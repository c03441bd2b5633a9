// The names layer: C names of BASIC names and labels, the declaration of a
// scalar at its first use, and the records of DEF functions and DIM arrays.
// Statements write the records; expressions read them.
#include "names/names.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "diag/diag.h"

#include "emit/emit.h"
#include "lexer/lexer.h"

NameState names;

// The records of an earlier run are dropped (their few bytes stay allocated,
// as during a translation).
void ResetNames() { names = NameState{}; }

// Array names kept with their parenthesis, "A(" and "A$(", become A_a and
// A_s: no scalar's C name has a lower-case letter.
void strvarconv(char* s) {
  size_t n = std::strlen(s);
  if (n > 1 && s[n - 1] == '(') {
    bool str = s[n - 2] == '$';
    std::strcpy(s + n - (str ? 2 : 1), str ? "_s" : "_a");
    return;
  }
  if (n > 0 && s[n - 1] == '$') s[n - 1] = '_';
}

void vardec(char* name) {
  int slot = lookup(name);
  if (slot < 0) return;
  strvarconv(name);
  symbol& s = symtab[slot];
  if (s.u.ival != 0) return;
  if (s.type == TOK_STRVAR) emit(out.fout, "\nchar %s[MAXSTRLEN + 1] = \"\";", name);
  if (s.type == TOK_NUMVAR) emit(out.fout, "\ndouble %s = 0.0 ;", name);
  s.u.ival = static_cast<int>(lexer.lincount);
}

// Every "." of a label's text becomes "_", giving the rest of its C name.
void lblconv(char* s) {
  for (; *s != '\0'; s++)
    if (*s == '.') *s = '_';
}

Function* FunSearch(const char* name) {
  for (Function* f = names.FunList; f; f = f->next)
    if (std::strcmp(f->name, name) == 0) return f;
  return nullptr;
}

Array* ArrSearch(const char* name) {
  for (Array* a = names.ArrList; a; a = a->next)
    if (std::strcmp(a->name, name) == 0) return a;
  return nullptr;
}

std::string CName(std::string name) {
  if (name.size() > 1 && name.back() == '(') {
    bool str = name[name.size() - 2] == '$';
    return name.substr(0, name.size() - (str ? 2 : 1)) + (str ? "_s" : "_a");
  }
  if (!name.empty() && name.back() == '$') name.back() = '_';
  return name;
}

int CheckLiteralSubscript(const Array* arr, int dim, double value) {
  // The element text rounds with (int)(0.5+x): a literal rounds up from .5.
  if (dim >= arr->DimCount || std::floor(value + 0.5) <= arr->Bound[dim]) return 0;
  // The message is the token's place; the token comes back after it, so
  // that the statement's own end is still read as such.
  std::string token = lexer.word;
  std::string shown = arr->name;
  if (shown.size() > 1 && shown.back() == '(') shown.pop_back();  // a table name "A("
  std::string text = "Subscript out of range near " + shown;
  ErrorNear(E_TEXT, text.c_str());
  std::snprintf(lexer.word, sizeof lexer.word, "%s", token.c_str());
  return -1;
}
