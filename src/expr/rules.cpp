// The structured dialect's expression rules (kStructuredExpr): its operator
// rows and how it reads literals, calls and elements.
#include <cctype>

#include "expr/internal.h"
#include "runtime/checks.h"

const ExprRules* exprrules = &kStructuredExpr;

namespace {

// OR, AND, NOT, the comparisons (= and <> below the others), + -, * / \ MOD,
// ^. The lexer installs the words in this order.
constexpr OperatorRow kOperators[] = {
    {Op::Or, TOK_MULOP, "OR", 3, Logical, "||"},
    {Op::And, TOK_MULOP, "AND", 4, Logical, "&&"},
    {Op::Not, TOK_ADDOP, "NOT", 5, Not, "!"},
    {Op::Eq, '=', "=", 6, Relational, "=="},
    {Op::Ne, TOK_NE, "!=", 6, Relational, "!="},
    {Op::Lt, TOK_LT, "<", 7, Relational, "<"},
    {Op::Le, TOK_LE, "<=", 7, Relational, "<="},
    {Op::Gt, TOK_GT, ">", 7, Relational, ">"},
    {Op::Ge, TOK_GE, ">=", 7, Relational, ">="},
    {Op::Add, TOK_ADDOP, "+", 8, Plus, "+"},
    {Op::Sub, TOK_ADDOP, "-", 8, Minus, "-"},
    {Op::Mul, TOK_MULOP, "*", 9, Times, "*"},
    {Op::Div, TOK_MULOP, "/", 9, Divide, "/"},
    {Op::IntDiv, TOK_MULOP, "\\", 9, IntegerDivision, "idiv"},
    {Op::Mod, TOK_MULOP, "MOD", 9, IntegerDivision, "mod"},
    {Op::Pow, TOK_MULOP, "^", 10, Power, "power"},
};
constexpr int kNameLevel = 11;

bool NeverJuxtaposed(unsigned, unsigned) { return false; }
bool NothingMore(const Entry&, const Entry&) { return false; }
int NoRewrite() { return 0; }

// Digits with an optional sign and point; no exponent.
double DecimalValue(const char* s) {
  while (*s == ' ' || *s == '\t') ++s;
  double sign = 1.0;
  if (*s == '+' || *s == '-') sign = *s++ == '-' ? -1.0 : 1.0;
  double value = 0.0;
  for (; *s >= '0' && *s <= '9'; ++s) value = 10.0 * value + (*s - '0');
  double divisor = 1.0;
  if (*s == '.')
    for (++s; *s >= '0' && *s <= '9'; ++s) {
      value = 10.0 * value + (*s - '0');
      divisor *= 10.0;
    }
  return sign * value / divisor;
}

bool SinglePrecision(const char*) { return false; }
void LibraryCallee(const BuiltinDef&, const ArgList&, std::string&, TextAttr&) {}
int NoFinish() { return 0; }
bool WhenDrawing() { return ex.result.draws; }

// A function that calls itself never returns.
int NotRecursive(const Function* caller, const Function* callee) {
  if (callee != caller) return 0;
  std::string text = std::string(callee->name) + " calls itself: a DEF function cannot be recursive";
  return ErrorNear(E_TEXT, text.c_str());
}

// An array has its record from its DIM: without one, that DIM failed and
// has been reported.
Array* DimFailed(const std::string&, int, ArgList&) { return nullptr; }

std::string ArrayName(const Array* arr) { return CName(arr->name); }

// The subscript rounded; under -c checked against the DIM bound unless it
// is a literal (checked when it was read). A comparison or logical
// subscript needs its own parentheses after "0.5+".
std::string RoundedSubscript(const Array* arr, int dim, const Operand& x, bool literal) {
  if (checks.on && !literal) return CheckedSubscript(x.text.str(), arr->Bound[dim], lexer.lincount);
  return "(int)(0.5+" + (x.attr.loose ? "(" + x.text + ")" : x.text.str()) + ")";
}

}  // namespace

const ExprRules kStructuredExpr = {
    kOperators, sizeof kOperators / sizeof kOperators[0], kNameLevel,
    NeverJuxtaposed, NothingMore, NoRewrite, DecimalValue,
    NumberLiteral, SinglePrecision, LibraryCallee,
    true,  // fold_zero_factor
    NoFinish, WhenDrawing,
    NotRecursive, DimFailed, ArrayName, RoundedSubscript,
};

// Digits alone are a C int.
void NumberLiteral(const TokenText& text, Operand& x) {
  char c[WORD_SIZE + 3];
  size_t n = CNumberInto(text.c_str(), c);
  x.text.assign(c, n);
  x.attr = TextAttr{};
  size_t digits = 0;
  while (digits < n && c[digits] >= '0' && c[digits] <= '9') ++digits;
  if (digits == n) {
    x.attr.isint = true;
    x.attr.bound = str2num(c);
  }
}

void InstallOperatorWords(const ExprRules& rules) {
  for (size_t i = 0; i < rules.noperators; ++i) {
    const OperatorRow& r = rules.operators[i];
    if (std::isalpha(static_cast<unsigned char>(r.text[0]))) instal(r.text, static_cast<int>(r.cls), 0);
  }
}
