// DIM: each array becomes a global C array in the declarations (fout) and a
// record on ArrList; array elements used as targets (assignment, SWAP, INPUT,
// LINE INPUT, READ) become C element texts such as A[(int)(0.5+I)].
// Other files call dimstat, arr2var and ArrSearch.
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "emit/emit.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "runtime/checks.h"
#include "runtime/runtime.h"
#include "statements/statements.h"

int getsubscript(std::string& dims, double& bound);
int IsInteger(double d);

namespace {

// Bound values whose C dimension reaches this are written as "bound+1"
// rather than as one precomputed number.
constexpr double kTextualDimension = 100000.0;

// The arrays of one program together: a static C object must stay well
// inside what the compilers and linkers place (2 GiB in the usual memory
// model), and a program should start on an ordinary machine.
constexpr double kMaxArrayBytes = 1024.0 * 1024.0 * 1024.0;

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
bool IsName(int tok) { return tok != TOK_STRING && std::isalpha(static_cast<unsigned char>(lexer.word[0])); }

// The array's name: a variable not seen before; leaves its C name in `word`.
// Returns its slot, or -1.
int ArrayName() {
  int tok = lex();
  if (tok < 0) return -1;
  if (IsName(tok) && lexer.AlreadyDefined == 1) return error(E_DUPLICATE_DEFINITION);
  if (tok != TOK_STRVAR && tok != TOK_NUMVAR) return error(E_VARIABLE_EXPECTED);
  int slot = lookup(lexer.word);
  strvarconv(lexer.word);
  return slot;
}

// ( bound [ , bound ] )      appends the C dimensions to `dims` and the
// bounds to `bound`; returns the number of bounds, or -1
int Bounds(std::string& dims, double* bound) {
  int tok = lex();
  if (tok < 0) return -1;
  if (tok != '(') return error(E_INVALID_SYMBOL);
  for (int n = 1;; ++n) {
    if (getsubscript(dims, bound[n - 1]) < 0 || (tok = lex()) < 0) return -1;
    if (tok == ')') return n;
    if (tok != ',') return error(E_CLOSE_PAREN);
    if (n == 2) return error(E_TOO_MANY_DIMENSIONS);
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
  *arr = Array{};
  arr->name = entry.name;
  std::string cname = lexer.word, dims;
  int count = Bounds(dims, arr->Bound);
  if (count < 0) return -1;
  double bytes = (arr->Bound[0] + 1.0) * (count == 2 ? arr->Bound[1] + 1.0 : 1.0) * (isstr ? 256.0 : 8.0);
  if (names.ArrayBytes + bytes > kMaxArrayBytes) return error(E_BAD_DIM_SUBSCRIPT);  // no C object that large
  names.ArrayBytes += bytes;
  if (isstr)
    emit(out.fout, "\nchar %s%s[MAXSTRLEN+1];", cname.c_str(), dims.c_str());
  else
    emit(out.fout, "\ndouble %s%s;", cname.c_str(), dims.c_str());
  entry.type = isstr ? TOK_STRARRAY : TOK_NUMARRAY;
  arr->DimCount = count;
  arr->next = names.ArrList;
  names.ArrList = arr;
  return 0;
}

// subscript = number | numeric-variable, of dimension `dim` of `arr`.
// Appends "[(int)(0.5+subscript)]" to the element text.
int TranSubVal(std::string& elem, const Array* arr, int dim) {
  int tok = lex();
  if (tok < 0) return -1;
  if (tok == TOK_NUMBER) {
    if (CheckLiteralSubscript(arr, dim, str2num(lexer.word)) < 0) return -1;
    elem += "[(int)(0.5+" + CNumber(lexer.word) + ")]";
  } else if (tok == TOK_NUMVAR) {
    vardec(lexer.word);  // a subscript variable met here first is declared here
    if (checks.on)
      elem += "[" + CheckedSubscript(lexer.word, arr->Bound[dim], lexer.lincount) + "]";
    else
      elem += "[(int)(0.5+" + std::string(lexer.word) + ")]";
  } else {
    return error(tok == TOK_STRING || tok == TOK_STRVAR ? E_TYPE_MISMATCH : E_VARIABLE_EXPECTED);
  }
  if (elem.size() > kElementMax) return error(E_TOO_COMPLEX);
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

// bound = [ + ] number     (appends "[bound+1]" to `dims`)
int getsubscript(std::string& dims, double& bound) {
  int tok = lex();
  if (tok < 0) return -1;
  if (std::strcmp(lexer.word, "+") == 0 && (tok = lex()) < 0) return -1;
  if (tok == TOK_STRING || tok == TOK_STRVAR) return error(E_TYPE_MISMATCH);
  if (tok == TOK_NUMVAR) return error(E_DIM_VARIABLE);
  if (tok != TOK_NUMBER) return error(E_INVALID_SYMBOL);
  bound = str2num(lexer.word);
  if (!IsInteger(bound)) return error(E_DIM_FRACTION);
  if (!(bound > 0.0)) return error(E_BAD_DIM_SUBSCRIPT);
  dims += "[";
  dims += bound + 1.0 >= kTextualDimension ? BoundDigits(lexer.word) + "+1" : std::to_string(static_cast<int>(bound + 1.0));
  dims += "]";
  return 0;
}

// array { , array } with `one` translating each array, framed by the
// source comments of the declarations.
int DimList(int (*one)()) {
  if (out.NeedSource) emit(out.fout, "\n/************** Line = %u ************/", lexer.lincount);
  for (;;) {
    if (one() < 0) return -1;
    int tok = lex();
    if (tok < 0) return -1;
    if (StatEnd(tok)) {
      if (out.NeedSource) emit(out.fout, "\n/********End of Line = %u ************/", lexer.lincount);
      return EndStatement(tok);
    }
    if (tok != ',') return error(E_COMMA_MISSING);
  }
}

// DIM array ( bound [ , bound ] ) { , array ( bound [ , bound ] ) }
int dimstat() { return DimList(dimarray); }

// target = array ( subscript [ , subscript ] )
// Called with the array's name in `word`; leaves the element's C text there.
int arr2var() { return stmtrules->element(); }

int StructuredArr2Var() {
  std::string basic = lexer.word;
  Array* arr = ArrSearch(lexer.word);
  if (!arr) return -1;
  strvarconv(lexer.word);
  std::string elem = lexer.word;
  if (Expect('(', E_OPEN_PAREN) < 0) return -1;
  for (int n = 1;; ++n) {
    if (TranSubVal(elem, arr, n - 1) < 0) return -1;
    int tok = lex();
    if (tok < 0) return -1;
    bool wrong = (tok == ',' && n == arr->DimCount) || (tok == ')' && n < arr->DimCount);
    if (wrong) return ErrorNear(E_WRONG_DIMENSIONS, basic.c_str());
    if (tok == ')') break;
    if (tok != ',') return error(E_CLOSE_PAREN);
  }
  std::snprintf(lexer.word, sizeof lexer.word, "%s", elem.c_str());
  return 0;
}
