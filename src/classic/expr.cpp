// The classic dialect's expression rules (kClassicExpr): GW-BASIC's
// operators and their levels, items side by side (PRINT "A" X "B"), signs
// after operators, values in GW-BASIC's range and precision, the checked
// calls of the library routines, arrays used without DIM, and FN functions
// that call each other.
#include "classic/expr.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "expr/internal.h"
#include "classic/classic.h"
#include "classic/statements.h"
#include "classic/names.h"
#include "classic/lex.h"
#include "classic/rules.h"

namespace {

bool EndsValue(unsigned c) {
  return c == TOK_NUMBER || c == TOK_STRING || c == TOK_NUMVAR || c == TOK_STRVAR || c == ')';
}

bool StartsValue(unsigned c) {
  return c == TOK_NUMBER || c == TOK_STRING || c == TOK_NUMVAR || c == TOK_STRVAR || IsCallable(c);
}

// A value after a complete value starts a new operand.
bool Juxtaposed(unsigned prev, unsigned cur) { return EndsValue(prev) && StartsValue(cur); }

// As GW-BASIC: NOT may follow any operator (A AND NOT B, X = NOT Y), and a
// string may stand next to AND, OR and NOT, which bind less tightly than the
// comparisons there (A$ = "Y" OR A$ = "YES", NOT A$ = B$).
bool IsLogical(const Entry& e) { return IsOp(e, Op::Not) || IsOp(e, Op::And) || IsOp(e, Op::Or); }

bool BeforeOperand(unsigned c) {
  return c == '(' || c == ',' || IsRelational(c) || c == TOK_ADDOP || c == TOK_MULOP;
}

bool AlsoFollows(const Entry& prev, const Entry& cur) {
  if (IsOp(cur, Op::Not)) return BeforeOperand(prev.cls);
  if (cur.cls == TOK_STRING || cur.cls == TOK_STRVAR) return IsLogical(prev);
  return prev.cls == TOK_STRING && IsLogical(cur);
}

// Literals may have an exponent.
double NumberValue(const char* s) { return std::strtod(s, nullptr); }

// ---------------------------------------------------------------------------
// A sign after an operator (A * -B, X = -1, 2 ^ -1): the signed term, up to
// the end of its powers, becomes (0-term).

bool IsSign(const Entry& e) { return IsOp(e, Op::Add) || IsOp(e, Op::Sub); }

bool IsOperatorEntry(const Entry& e) {
  return e.cls == TOK_ADDOP || e.cls == TOK_MULOP || IsRelational(e.cls);
}

// The entry after the primary that starts at i (a value, a call with its
// list, a parenthesised group, or a further signed primary).
unsigned PrimaryEnd(unsigned i) {
  const Entry* e = ex.inexp;
  if (i < ex.lenin && IsSign(e[i])) return PrimaryEnd(i + 1);
  if (i < ex.lenin && IsCallable(e[i].cls) && e[i + 1].cls == '(') ++i;
  if (i < ex.lenin && e[i].cls == '(') {
    int depth = 0;
    for (; i < ex.lenin; ++i) {
      if (e[i].cls == '(') ++depth;
      if (e[i].cls == ')' && --depth == 0) return i + 1;
    }
    return i;
  }
  return i < ex.lenin ? i + 1 : i;
}

void SetText(unsigned i, const char* text, unsigned cls) { ex.inexp[i] = Entry{text, cls, false, 0, -1, nullptr}; }

int SignsAfterOperators() {
  for (unsigned i = 1; i < ex.lenin; ++i) {
    if (!IsSign(ex.inexp[i]) || !IsOperatorEntry(ex.inexp[i - 1])) continue;
    unsigned end = PrimaryEnd(i + 1);
    while (end + 1 < ex.lenin && IsOp(ex.inexp[end], Op::Pow)) end = PrimaryEnd(end + 1);
    if (moveup(end) < 0) return -1;
    SetText(end, ")", ')');
    if (moveup(i) < 0 || moveup(i) < 0) return -1;
    SetText(i, "(", '(');
    SetText(i + 1, "0", TOK_NUMBER);
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Operators as GW-BASIC computes them: + - * / ^ within its range of
// numbers, \, MOD and the bitwise ones on 16-bit integers, comparisons
// giving -1 for true.

bool IsValueKind(unsigned k) { return IsString(k) || IsNumeric(k); }

int PopNumber(Operand& x) {
  if (pop(x) < 0) return -1;
  if (!IsValueKind(x.kind)) return error(E_SYNTAX);
  if (IsString(x.kind)) return error(E_TYPE_MISMATCH);
  return 0;
}

// A single-precision operand of a double-precision operation: its value
// as GW-BASIC holds it, in single precision (GwSng_).
std::string Widened(const Operand& x, bool dbl) {
  return dbl && !x.attr.dbl ? "GwSng_(" + DForm(x) + ")" : DForm(x);
}

// row.c(l, r) of the classic runtime; / and ^ (`floating`) are of double
// precision when an operand is.
int Binary(const OperatorRow& row, bool floating) {
  Operand l, r;
  if (PopNumber(r) < 0 || PopNumber(l) < 0) return -1;
  TextAttr a;
  a.bufs = l.attr.bufs | r.attr.bufs;
  a.AddCalls(l.attr);
  a.AddCalls(r.attr);
  a.dbl = floating && (l.attr.dbl || r.attr.dbl);
  return PushResult(std::string(row.c) + "(" + Widened(l, a.dbl) + "," + Widened(r, a.dbl) + ")", TOK_NUMVAR, a);
}

int Floating(const OperatorRow& row) { return Binary(row, true); }
int Integer(const OperatorRow& row) { return Binary(row, false); }

// NOT: the bitwise complement.
int Complement(const OperatorRow& row) {
  Operand x;
  if (PopNumber(x) < 0) return -1;
  TextAttr a;
  a.bufs = x.attr.bufs;
  a.AddCalls(x.attr);
  return PushResult(row.c + ("(" + DForm(x)) + ")", TOK_NUMVAR, a);
}

// A negation (0 - x, as a leading sign reads) cannot leave the range.
bool IsNegation(const OperatorRow& row) {
  return row.op == Op::Sub && ex.ptr >= 2 && ex.stack[ex.ptr - 2].kind == TOK_NUMBER &&
         ex.stack[ex.ptr - 2].text.view() == "0";
}

// The operands of a binary operator on top of the stack; nullptr unless
// both are numbers.
Operand* NumericPair() {
  if (ex.ptr < 2) return nullptr;
  Operand* l = &ex.stack[ex.ptr - 2];
  return IsNumeric(l[0].kind) && IsNumeric(l[1].kind) ? l : nullptr;
}

// With one operand of double precision, the other is widened from its
// single-precision value; returns whether the result is of double precision.
bool WidenPair() {
  Operand* l = NumericPair();
  if (l == nullptr || l[0].attr.dbl == l[1].attr.dbl) return l != nullptr && l[0].attr.dbl;
  Operand& single = l[0].attr.dbl ? l[1] : l[0];
  single.text = "GwSng_(" + DForm(single) + ")";
  single.kind = TOK_NUMVAR;
  single.attr.isint = false;
  single.attr.loose = false;
  return true;
}

int StructuredEmitter(const OperatorRow& row) {
  switch (row.op) {
    case Op::Mul: return Times(row);
    case Op::Add: return Plus(row);
    default: return Minus(row);
  }
}

// +, - and * by the structured emitters; the expression's value is then
// kept in GW-BASIC's range of numbers (GwRange_: Overflow and the largest
// number past it) once, at its end, which keeps its C text short. A C int
// result is a sum or product of whole literals and stays small. A negation
// keeps its operand's precision.
int Ranged(const OperatorRow& row) {
  if (IsNegation(row)) {
    bool dbl = ex.stack[ex.ptr - 1].attr.dbl;
    int r = Minus(row);
    if (r >= 0 && ex.ptr > 0) ex.stack[ex.ptr - 1].attr.dbl = dbl;
    return r;
  }
  bool dbl = WidenPair();
  int r = StructuredEmitter(row);
  if (r < 0 || ex.ptr == 0) return r;
  Operand& top = ex.stack[ex.ptr - 1];
  if (!IsNumeric(top.kind)) return r;
  top.attr.dbl = dbl;
  if (!top.attr.isint) ex.unranged = true;
  return r;
}

// A comparison: a single-precision operand is widened when the other is of
// double precision; the result is -1 for true.
int Comparison(const OperatorRow& row) {
  WidenPair();
  if (Relational(row) < 0) return -1;
  Operand x;
  if (pop(x) < 0) return -1;
  TextAttr a = x.attr;
  a.loose = false;
  a.dbl = false;
  return PushResult("(-(" + x.text + "))", TOK_NUMVAR, a);
}

// IMP, EQV, XOR, OR, AND, NOT, the comparisons (one level), + -, MOD, \,
// * /, ^. The words new to the vocabulary are installed in this order.
constexpr OperatorRow kOperators[] = {
    {Op::Imp, TOK_MULOP, "IMP", 3, Integer, "GwImp_"},
    {Op::Eqv, TOK_MULOP, "EQV", 4, Integer, "GwEqv_"},
    {Op::Xor, TOK_MULOP, "XOR", 5, Integer, "GwXor_"},
    {Op::Or, TOK_MULOP, "OR", 6, Integer, "GwOr_"},
    {Op::And, TOK_MULOP, "AND", 7, Integer, "GwAnd_"},
    {Op::Not, TOK_ADDOP, "NOT", 8, Complement, "GwNot_"},
    {Op::Eq, '=', "=", 9, Comparison, "=="},
    {Op::Ne, TOK_NE, "!=", 9, Comparison, "!="},
    {Op::Lt, TOK_LT, "<", 9, Comparison, "<"},
    {Op::Le, TOK_LE, "<=", 9, Comparison, "<="},
    {Op::Gt, TOK_GT, ">", 9, Comparison, ">"},
    {Op::Ge, TOK_GE, ">=", 9, Comparison, ">="},
    {Op::Add, TOK_ADDOP, "+", 10, Ranged, "+"},
    {Op::Sub, TOK_ADDOP, "-", 10, Ranged, "-"},
    {Op::Mod, TOK_MULOP, "MOD", 11, Integer, "GwMod_"},
    {Op::IntDiv, TOK_MULOP, "\\", 12, Integer, "GwIdiv_"},
    {Op::Mul, TOK_MULOP, "*", 13, Ranged, "*"},
    {Op::Div, TOK_MULOP, "/", 13, Floating, "GwDiv_"},
    {Op::Pow, TOK_MULOP, "^", 14, Floating, "GwPow_"},
};
constexpr int kNameLevel = 15;

// The value on top of the stack is the whole expression: its precision is
// noted, and a sum, difference or product is kept in GW-BASIC's range.
int Finish() {
  if (ex.ptr == 0) return 0;
  Operand& top = ex.stack[ex.ptr - 1];
  ex.dbl_result = top.attr.dbl;
  if (!ex.unranged || ex.subscript || !IsNumeric(top.kind) || top.attr.isint) return 0;
  Operand x;
  pop(x);
  return PushResult("GwRange_(" + x.text + ")", TOK_NUMVAR, x.attr);
}

// ---------------------------------------------------------------------------
// Double precision: A# (and a DEFDBL name), a constant written with # or D
// or with more than seven digits (its text from the lexer ends in #), the
// arithmetic of such a value, and a mathematical function of one.

constexpr const char* kMathBuiltins[] = {"ABS", "ATN", "COS", "EXP", "FIX", "INT", "LOG", "SIN", "SQR", "TAN"};

bool IsMathBuiltin(const char* name) {
  for (const char* m : kMathBuiltins)
    if (std::strcmp(name, m) == 0) return true;
  return false;
}

// A hexadecimal or octal constant's C text: its value as a C int.
void RadixLiteral(long value, Operand& x) {
  x.text = std::to_string(value);
  x.attr = TextAttr{};
  x.attr.isint = true;
  x.attr.bound = static_cast<double>(value < 0 ? -value : value);
}

// A double-precision constant's C text: the number as a C double.
void Literal(const TokenText& text, Operand& x) {
  long radix = 0;
  if (ClassicRadixValue(text.c_str(), &radix)) return RadixLiteral(radix, x);
  if (text.size() == 0 || text[text.size() - 1] != '#') return NumberLiteral(text, x);
  std::string digits = text.str();
  x.text = CNumber(digits.substr(0, digits.size() - 1).c_str());
  if (x.text.view().find_first_of(".E") == std::string_view::npos) x.text = x.text.str() + ".0";
  x.attr = TextAttr{};
  x.attr.dbl = true;
}

bool DoubleName(const char* name) { return ClassicNumType(name) == '#'; }

bool AnyDouble(const ArgList& args) {
  for (size_t i = 0; i < args.size(); ++i)
    if (args[i].attr.dbl) return true;
  return false;
}

// CINT rounds as GW-BASIC does; a library routine whose argument GW-BASIC
// may refuse is called through its checked stand-in (STR$ of a
// double-precision number through its own, written after the one of STR$).
// A mathematical function of a double-precision number is of double
// precision.
void BuiltinCall(const BuiltinDef& b, const ArgList& args, std::string& callee, TextAttr& attr) {
  bool dbl = AnyDouble(args);
  if (std::strcmp(b.name, "CINT") == 0) {
    callee = "GwCint_";
    TextAttr a;
    a.bufs = attr.bufs;
    a.AddCalls(attr);
    attr = a;
  } else if (const char* checked = ClassicCheckedCall(callee)) {
    callee = checked;
    if (dbl && std::strcmp(b.name, "STR$") == 0) callee = ClassicCheckedCall("STR_D");
  }
  attr.dbl = dbl && IsMathBuiltin(b.name);
}

// A name or a number alone: computing it again costs nothing and gives the
// same value.
bool PlainText(const char* s) {
  if (*s == '\0') return false;
  for (; *s != '\0'; ++s) {
    bool word = (*s >= 'A' && *s <= 'Z') || (*s >= 'a' && *s <= 'z') || (*s >= '0' && *s <= '9');
    if (!word && *s != '_' && *s != '.') return false;
  }
  return true;
}

// Whenever the text is more than a name or a number.
bool UnlessPlain() { return !PlainText(exprstr); }

// ---------------------------------------------------------------------------
// Calls and elements.

// Functions may call ones defined later, and a call may stop before it
// comes back ("Undefined user function"): the call is recorded, and a
// function that can reach itself again counts its depth when it runs
// (statements/def.cpp).
int RecordCall(const Function* caller, const Function* callee) {
  fnstate.calls[caller->name].insert(callee->name);
  return 0;
}

// An array used without DIM: declared at its first use.
Array* FirstUse(const std::string& name, int nargs, ArgList& args) {
  if (TakeArgs(nargs, args) < 0) return nullptr;
  return ClassicImplicitArray(name, static_cast<int>(args.size()));
}

std::string Subscript(const Array* arr, int dim, const Operand& x, bool literal) {
  return ClassicSubscript(arr, dim, x.attr.loose ? "(" + x.text + ")" : x.text.str(), literal);
}

}  // namespace



int ClassicSubscriptExpr() {
  ex.subscript = true;
  int kind = expr();
  ex.subscript = false;
  return kind;
}

const ExprRules kClassicExpr = {
    kOperators, sizeof kOperators / sizeof kOperators[0], kNameLevel,
    Juxtaposed, AlsoFollows, SignsAfterOperators, NumberValue,
    Literal, DoubleName, BuiltinCall,
    false,  // fold_zero_factor: GW-BASIC computes the other factor
    Finish, UnlessPlain,
    RecordCall, FirstUse, ClassicArrayBase, Subscript,
};
