// DIM: each array becomes a global C array in the declarations (fout) and a
// record on ArrList; array elements used as targets (assignment, SWAP, INPUT,
// LINE INPUT, READ) become C element texts such as A[(int)(0.5+I)].
// Other files call dimstat, arr2var and ArrSearch.
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "novik.h"

int getsubscript();
int IsInteger(double d);

namespace {

// Bound values whose C dimension reaches this are written as "bound+1"
// rather than as one precomputed number.
constexpr double kTextualDimension = 100000.0;

// Element texts stay below the size of `word`, which receives them.
constexpr size_t kElementMax = 254;

// The integer digits of a whole-valued bound literal: without leading zeros
// (C would read 0100000 as octal) and without a point or fraction of zeros
// (C rejects 100000.0 as an array size).
std::string BoundDigits(const char* literal) {
  std::string t(literal);
  t = t.substr(0, t.find('.'));
  size_t i = 0;
  while (i + 1 < t.size() && t[i] == '0') ++i;
  t.erase(0, i);
  return t.empty() ? "0" : t;
}

// True for a token that is an identifier (a name in the symbol table), for
// which AlreadyDefined tells whether the name has been seen before.
bool IsName(int tok) { return tok != TOK_STRING && std::isalpha(static_cast<unsigned char>(word[0])); }

// The array's name: a variable not seen before. Writes the start of its
// declaration and returns its slot, or -1.
int ArrayName() {
  int tok = lex();
  if (tok < 0) return -1;
  if (IsName(tok) && AlreadyDefined == 1) {
    error(215);
    return -1;
  }
  if (tok != TOK_STRVAR && tok != TOK_NUMVAR) {
    error(242);
    return -1;
  }
  int slot = lookup(word);
  strvarconv(word);
  emit(fout, tok == TOK_STRVAR ? "\nchar %s" : "\ndouble %s", word);
  return slot;
}

// ( bound [ , bound ] )      returns the number of bounds, or -1
int Bounds() {
  int tok = lex();
  if (tok < 0) return -1;
  if (tok != '(') {
    error(2);
    return -1;
  }
  for (int dims = 1;; ++dims) {
    if (getsubscript() < 0 || (tok = lex()) < 0) return -1;
    if (tok == ')') return dims;
    if (tok != ',') {
      error(207);
      return -1;
    }
    if (dims == 2) {
      error(210);
      return -1;
    }
  }
}

// array ( bound [ , bound ] )
int dimarray() {
  int slot = ArrayName();
  if (slot < 0) return -1;
  symbol& entry = symtab[slot];
  bool isstr = entry.type == TOK_STRVAR;
  auto* arr = static_cast<Array*>(emalloc(sizeof(Array)));
  if (!arr) return -1;
  arr->name = entry.name;
  int dims = Bounds();
  if (dims < 0) return -1;
  if (isstr) emit(fout, "[MAXSTRLEN+1]");
  emit(fout, ";");
  entry.type = isstr ? TOK_STRARRAY : TOK_NUMARRAY;
  arr->DimCount = dims;
  arr->next = ArrList;
  ArrList = arr;
  return 0;
}

// subscript = number | numeric-variable
// Appends "[(int)(0.5+subscript)]" to the element text.
int TranSubVal(std::string& elem) {
  int tok = lex();
  if (tok < 0) return -1;
  if (tok == TOK_NUMBER) {
    elem += "[(int)(0.5+" + CNumber(word) + ")]";
  } else if (tok == TOK_NUMVAR) {
    vardec(word);  // a subscript variable met here first is declared here
    elem += "[(int)(0.5+" + std::string(word) + ")]";
  } else {
    error(tok == TOK_STRING || tok == TOK_STRVAR ? 13 : 242);
    return -1;
  }
  if (elem.size() > kElementMax) {
    error(230);
    return -1;
  }
  return 0;
}

}  // namespace

// 1 when d is a whole number. Values beyond the range of int are tested
// without converting them, which would be undefined.
int IsInteger(double d) {
  if (!std::isfinite(d)) return 0;
  if (d >= -2147483648.0 && d < 2147483648.0) return d == static_cast<double>(static_cast<int>(d)) ? 1 : 0;
  return std::trunc(d) == d ? 1 : 0;
}

// bound = [ + ] number     (writes "[bound+1]" to the declarations)
int getsubscript() {
  int tok = lex();
  if (tok < 0) return -1;
  if (std::strcmp(word, "+") == 0 && (tok = lex()) < 0) return -1;
  if (tok == TOK_STRING || tok == TOK_STRVAR) {
    error(13);
    return -1;
  }
  if (tok == TOK_NUMVAR) {
    error(216);
    return -1;
  }
  if (tok != TOK_NUMBER) {
    error(2);
    return -1;
  }
  double bound = str2num(word);
  if (!IsInteger(bound)) {
    error(212);
    return -1;
  }
  if (!(bound > 0.0)) {
    error(211);
    return -1;
  }
  std::string dim = bound + 1.0 >= kTextualDimension ? BoundDigits(word) + "+1"
                                                     : std::to_string(static_cast<int>(bound + 1.0));
  emit(fout, "[%s]", dim.c_str());
  return 0;
}

// DIM array ( bound [ , bound ] ) { , array ( bound [ , bound ] ) }
int dimstat() {
  if (NeedSource) emit(fout, "\n/************** Line = %u ************/", lincount);
  for (;;) {
    if (dimarray() < 0) return -1;
    int tok = lex();
    if (tok < 0) return -1;
    if (StatEnd(tok)) {
      if (NeedSource) emit(fout, "\n/********End of Line = %u ************/", lincount);
      return EndStatement(tok);
    }
    if (tok != ',') {
      error(236);
      return -1;
    }
  }
}

Array* ArrSearch(const char* name) {
  for (Array* a = ArrList; a; a = a->next)
    if (std::strcmp(a->name, name) == 0) return a;
  return nullptr;
}

// target = array ( subscript [ , subscript ] )
// Called with the array's name in `word`; leaves the element's C text there.
int arr2var() {
  std::string basic = word;
  Array* arr = ArrSearch(word);
  if (!arr) return -1;
  strvarconv(word);
  std::string elem = word;
  int tok = lex();
  if (tok < 0) return -1;
  if (tok != '(') {
    error(208);
    return -1;
  }
  for (int n = 1;; ++n) {
    if (TranSubVal(elem) < 0) return -1;
    tok = lex();
    if (tok < 0) return -1;
    bool wrong = (tok == ',' && n == arr->DimCount) || (tok == ')' && n < arr->DimCount);
    if (wrong) {
      std::snprintf(word, sizeof word, "%s", basic.c_str());
      error(209);
      return -1;
    }
    if (tok == ')') break;
    if (tok != ',') {
      error(207);
      return -1;
    }
  }
  std::snprintf(word, sizeof word, "%s", elem.c_str());
  return 0;
}
