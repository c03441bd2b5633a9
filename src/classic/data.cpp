// Classic mode's arrays in statements: DIM with bounds that are any
// expressions (an array whose bounds are not all literals is allocated when
// its DIM runs, behind a pointer, so that its elements are written as those
// of a C array), and array elements as targets with any expressions as
// subscripts, an array not DIMmed being created at its first use.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "diag/diag.h"
#include "emit/emit.h"
#include "classic/expr.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "classic/names.h"
#include "names/names.h"
#include "runtime/runtime.h"
#include "classic/classic.h"
#include "classic/statements.h"
#include "csrc/classic.h"
#include "statements/statements.h"

namespace {

bool dimroutines = false;  // the support of run-time DIMs has been written

}  // namespace

void ResetClassicDim() { dimroutines = false; }

namespace {

constexpr double kMaxArrayBytes = 1024.0 * 1024.0 * 1024.0;  // as DIM's own limit
constexpr size_t kElementMax = 254;                           // the size of `word`

// The run-time support of DIMs with run-time bounds: a bound as GW-BASIC
// takes it (rounded; Overflow beyond an integer, Illegal function call
// below 0), zeroed storage, the stop of a DIM that runs a second time.

void NeedDimRoutines() {
  if (dimroutines) return;
  dimroutines = true;
  EmitLines(out.fout, classic_csrc::kDimDeclarations);
  emit(out.ffun, "\n%s", classic_csrc::kDim);
}

// A C text that is a plain number (a literal subscript or bound).
bool IsLiteral(const std::string& text, double* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  *value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size();
}

// ( expression [ , expression ] )    the C texts of the expressions
int SubscriptList(std::vector<std::string>& subs) {
  if (Expect('(', E_OPEN_PAREN) < 0) return -1;
  for (;;) {
    int kind = ClassicSubscriptExpr();
    if (kind == EXPR_FAILED) return -1;
    if (kind == EXPR_EMPTY) return error(E_EXPRESSION_EXPECTED);
    if (kind == EXPR_STRING) return error(E_TYPE_MISMATCH);
    subs.push_back(exprstr);
    if (lexer.word[0] == ')') return 0;
    if (lexer.word[0] != ',') return error(E_CLOSE_PAREN);
    if (subs.size() == 2) return error(E_TOO_MANY_DIMENSIONS);
  }
}

// Literal bounds: a C array, as DIM declares it.
int StaticArray(Array* arr, const std::string& cname, bool str, const std::vector<std::string>& bounds) {
  double bytes = str ? 256.0 : 8.0;
  for (size_t i = 0; i < bounds.size(); ++i) {
    double v = 0.0;
    IsLiteral(bounds[i], &v);
    v = std::floor(v + 0.5);
    if (v < 0.0) return error(E_BAD_DIM_SUBSCRIPT);
    arr->Bound[i] = v;
    bytes *= v + 1.0;
  }
  // The size is checked before a bound becomes a C integer: past the limit
  // it need not fit one.
  if (names.ArrayBytes + bytes > kMaxArrayBytes) return error(E_BAD_DIM_SUBSCRIPT);
  names.ArrayBytes += bytes;
  std::string dims;
  for (size_t i = 0; i < bounds.size(); ++i)
    dims += "[" + std::to_string(static_cast<long long>(arr->Bound[i]) + 1) + "]";
  if (str)
    emit(out.fout, "\nchar %s%s[MAXSTRLEN+1];", cname.c_str(), dims.c_str());
  else
    emit(out.fout, "\ndouble %s%s;", cname.c_str(), dims.c_str());
  return 0;
}

// Run-time bounds: a pointer (to row pointers for two dimensions) and the
// bounds in NAME_n[], 10 until the DIM runs. NAME_d() allocates the
// elements for the bounds NAME_n[] holds: the DIM calls it, and so does the
// first use of an element before any DIM has run, which creates the array
// with GW-BASIC's bounds 0 to 10 (a DIM running after that stops with
// "Duplicate Definition", as in GW-BASIC).
void DynamicArray(Array* arr, const std::string& cname, bool str, const std::vector<std::string>& bounds) {
  NeedDimRoutines();
  arr->Dynamic = true;
  arr->Bound[0] = arr->Bound[1] = HUGE_VAL;  // no literal subscript is past it
  bool two = bounds.size() == 2;
  const char* c = cname.c_str();
  const std::string stars = two ? "**" : "*";
  // The C declaration of `what` as the array's pointer type.
  auto declare = [&](const std::string& what) {
    return str ? "char (" + stars + what + ")[MAXSTRLEN+1]" : "double " + stars + what;
  };
  emit(out.fout, "\n%s = 0;", declare(cname).c_str());
  emit(out.fout, "\nint %s_n[2] = {10, 10};", c);
  emit(out.fout, "\n%s;", declare(cname + "_d(void)").c_str());
  emit(out.ffun, "\n%s\n{", declare(cname + "_d(void)").c_str());
  emit(out.ffun, "\n  %s = GwDimAlloc_((long)%s_n[0] + 1, (long)sizeof *%s);", c, c, c);
  if (two) {
    emit(out.ffun, "\n  %s[0] = GwDimAlloc_(((long)%s_n[0] + 1) * (%s_n[1] + 1), (long)sizeof **%s);", c, c, c, c);
    emit(out.ffun, "\n  { int i_; for(i_ = 1; i_ <= %s_n[0]; i_++) %s[i_] = %s[0] + (long)i_ * (%s_n[1] + 1); }", c, c,
         c, c);
  }
  emit(out.ffun, "\n  return %s;\n}", c);
  const char* in = out.indent;
  EmitSource();
  emit(out.ftmp, "\n%sif(%s) GwDimTwice_();", in, c);
  for (size_t i = 0; i < bounds.size(); ++i)
    emit(out.ftmp, "\n%s%s_n[%d] = GwDimBound_((double)(%s));", in, c, static_cast<int>(i), bounds[i].c_str());
  emit(out.ftmp, "\n%s%s_d();", in, c);
}

// array ( bound [ , bound ] )
int DimArray() {
  int tok = lex();
  if (tok < 0) return -1;
  if (tok != TOK_NUMARRAY && tok != TOK_STRARRAY) return error(E_VARIABLE_EXPECTED);
  if (lexer.AlreadyDefined == 1) return error(E_DUPLICATE_DEFINITION);
  std::string name = lexer.word;
  std::vector<std::string> bounds;
  if (SubscriptList(bounds) < 0) return -1;
  Array* arr = ClassicNewArray(name.c_str(), static_cast<int>(bounds.size()));
  if (!arr) return -1;
  bool literal = true;
  for (const std::string& b : bounds) {
    double v;
    literal = literal && IsLiteral(b, &v);
  }
  bool str = tok == TOK_STRARRAY;
  if (literal) return StaticArray(arr, CName(name), str, bounds);
  DynamicArray(arr, CName(name), str, bounds);
  return 0;
}

}  // namespace

// DIM array ( bound [ , bound ] ) { , array ( bound [ , bound ] ) }
int ClassicDimStat() { return DimList(DimArray); }

// target = array ( expression [ , expression ] ), the array's name in
// `word`; leaves the element's C text there.
int ClassicArr2Var() {
  std::string name = lexer.word;
  Array* arr = ArrSearch(name.c_str());
  std::vector<std::string> subs;
  if (SubscriptList(subs) < 0) return -1;
  if (!arr && !(arr = ClassicImplicitArray(name, static_cast<int>(subs.size())))) return -1;
  if (subs.size() != static_cast<size_t>(arr->DimCount))
    return ErrorNear(E_WRONG_DIMENSIONS, name.substr(0, name.size() - 1).c_str());
  std::string elem = ClassicArrayBase(arr);
  for (size_t i = 0; i < subs.size(); ++i) {
    double v = 0.0;
    bool literal = IsLiteral(subs[i], &v) && v >= 0.0;
    if (literal && CheckLiteralSubscript(arr, static_cast<int>(i), v) < 0) return -1;
    elem += "[" + ClassicSubscript(arr, static_cast<int>(i), "(" + subs[i] + ")", literal) + "]";
  }
  if (elem.size() > kElementMax) return error(E_TOO_COMPLEX);
  std::snprintf(lexer.word, sizeof lexer.word, "%s", elem.c_str());
  return 0;
}
