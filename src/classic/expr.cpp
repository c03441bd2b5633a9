// Classic mode's additions to the expression translator (see expr.h).
#include "classic/expr.h"

#include "expr/internal.h"
#include "classic/classic.h"
#include "classic/lex.h"
#include "classic/rules.h"

namespace {

bool EndsValue(unsigned c) {
  return c == TOK_NUMBER || c == TOK_STRING || c == TOK_NUMVAR || c == TOK_STRVAR || c == ')';
}

bool StartsValue(unsigned c) {
  return c == TOK_NUMBER || c == TOK_STRING || c == TOK_NUMVAR || c == TOK_STRVAR || IsCallable(c);
}

}  // namespace

bool ClassicJuxtaposed(unsigned prev, unsigned cur) { return EndsValue(prev) && StartsValue(cur); }

int ExprEndClass() { return ex.scanend; }

// ---------------------------------------------------------------------------
// Values as GW-BASIC computes them.

namespace {

struct Level {
  const char* text;
  int level;  // higher binds tighter
};
// ^, then * /, then \, then MOD, then + -, the comparisons (one level), NOT,
// AND, OR, XOR, EQV, IMP. Names bind tightest.
constexpr Level kClassicLevels[] = {
    {")", 1},  {"(", 2},   {"IMP", 3}, {"EQV", 4}, {"XOR", 5}, {"OR", 6},   {"AND", 7}, {"NOT", 8},
    {"=", 9},  {"!=", 9},  {"<", 9},   {"<=", 9},  {">", 9},   {">=", 9},   {"+", 10},  {"-", 10},
    {"MOD", 11}, {"\\", 12}, {"*", 13},  {"/", 13},  {"^", 14},
};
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

// fn(l, r) of the classic runtime for /, ^, \, MOD and the bitwise
// operators; / and ^ (`floating`) are of double precision when an operand is.
int ClassicBinary(const char* fn, bool floating = false) {
  Operand l, r;
  if (PopNumber(r) < 0 || PopNumber(l) < 0) return -1;
  TextAttr a;
  a.bufs = l.attr.bufs | r.attr.bufs;
  a.AddCalls(l.attr);
  a.AddCalls(r.attr);
  a.dbl = floating && (l.attr.dbl || r.attr.dbl);
  return PushResult(std::string(fn) + "(" + Widened(l, a.dbl) + "," + Widened(r, a.dbl) + ")", TOK_NUMVAR, a);
}

// A negation (0 - x, as a leading sign reads) cannot leave the range.
bool IsNegation(const std::string& op) {
  return op == "-" && ex.ptr >= 2 && ex.stack[ex.ptr - 2].kind == TOK_NUMBER && ex.stack[ex.ptr - 2].text.view() == "0";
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

// +, - and * by their own emitters; the expression's value is then kept in
// GW-BASIC's range of numbers (GwRange_: Overflow and the largest number
// past it) once, at its end, which keeps its C text short. A C int result
// is a sum or product of whole literals and stays small. A negation keeps
// its operand's precision.
int ClassicRanged(const std::string& op) {
  if (IsNegation(op)) {
    bool dbl = ex.stack[ex.ptr - 1].attr.dbl;
    int r = sub();
    if (r >= 0 && ex.ptr > 0) ex.stack[ex.ptr - 1].attr.dbl = dbl;
    return r;
  }
  bool dbl = WidenPair();
  int r = op == "*" ? mul() : op == "+" ? plus() : sub();
  if (r < 0 || ex.ptr == 0) return r;
  Operand& top = ex.stack[ex.ptr - 1];
  if (!IsNumeric(top.kind)) return r;
  top.attr.dbl = dbl;
  if (!top.attr.isint) ex.unranged = true;
  return r;
}

}  // namespace

int ClassicOperatorLevel(std::string_view s) {
  for (const Level& l : kClassicLevels)
    if (s == l.text) return l.level;
  return -1;
}

int ClassicOperator(const std::string& s) {
  if (s == "*" || s == "+" || s == "-") return ClassicRanged(s);
  if (s == "/") return ClassicBinary("GwDiv_", true);
  if (s == "^") return ClassicBinary("GwPow_", true);
  if (s == "\\") return ClassicBinary("GwIdiv_");
  if (s == "MOD") return ClassicBinary("GwMod_");
  if (s == "AND") return ClassicBinary("GwAnd_");
  if (s == "OR") return ClassicBinary("GwOr_");
  if (s == "XOR") return ClassicBinary("GwXor_");
  if (s == "EQV") return ClassicBinary("GwEqv_");
  if (s == "IMP") return ClassicBinary("GwImp_");
  if (s != "NOT") return kNotClassic;
  Operand x;
  if (PopNumber(x) < 0) return -1;
  TextAttr a;
  a.bufs = x.attr.bufs;
  a.AddCalls(x.attr);
  return PushResult("GwNot_(" + DForm(x) + ")", TOK_NUMVAR, a);
}

void ClassicWiden() { WidenPair(); }

// The comparison on top of the stack gives -1 for true.
int ClassicTruth() {
  Operand x;
  if (pop(x) < 0) return -1;
  TextAttr a = x.attr;
  a.loose = false;
  a.dbl = false;
  return PushResult("(-(" + x.text + "))", TOK_NUMVAR, a);
}

// CINT on top of the stack rounds as GW-BASIC does; a library call whose
// argument GW-BASIC may refuse becomes its checked stand-in.
int ClassicBuiltin(const std::string& name) {
  Operand& top = ex.stack[ex.ptr - 1];
  size_t paren = top.text.find('(');
  if (paren == std::string::npos) return 0;
  const char* checked = name == "CINT" ? "GwCint_" : ClassicCheckedCall(top.text.substr(0, paren));
  if (checked == nullptr) return 0;
  Operand x;
  if (pop(x) < 0) return -1;
  TextAttr a = x.attr;
  if (name == "CINT") a = TextAttr{}, a.bufs = x.attr.bufs, a.AddCalls(x.attr);
  return PushResult(checked + x.text.substr(paren), x.kind, a);
}

// ---------------------------------------------------------------------------
// Double precision: A# (and a DEFDBL name), a constant written with # or D
// or with more than seven digits (its text from the lexer ends in #), the
// arithmetic of such a value, and a mathematical function of one.

namespace {

constexpr const char* kMathBuiltins[] = {"ABS", "ATN", "COS", "EXP", "FIX", "INT", "LOG", "SIN", "SQR", "TAN"};

bool IsMathBuiltin(std::string_view name) {
  for (const char* m : kMathBuiltins)
    if (name == m) return true;
  return false;
}

// A double-precision constant's C text: the number as a C double.
void DoubleLiteral(Operand& x, const std::string& text) {
  x.text = CNumber(text.substr(0, text.size() - 1).c_str());
  if (x.text.view().find_first_of(".E") == std::string_view::npos) x.text = x.text.str() + ".0";
  x.attr = TextAttr{};
  x.attr.dbl = true;
}

}  // namespace

bool ClassicArgsDouble(const Entry& e) {
  if (e.cls != TOK_BUILTIN || e.nargs <= 0) return false;
  for (int i = 1; i <= e.nargs && i <= ex.ptr; ++i)
    if (ex.stack[ex.ptr - i].attr.dbl) return true;
  return false;
}

void ClassicTyped(const Entry& e, bool args_double) {
  if (ex.ptr == 0) return;
  Operand& top = ex.stack[ex.ptr - 1];
  if (args_double && e.text == "STR$" && top.text.view().substr(0, 7) == "GwSTR_(")
    top.text = ClassicCheckedCall("STR_D") + top.text.substr(6);
  if (!IsNumeric(top.kind)) return;
  switch (e.cls) {
    case TOK_NUMBER:
      if (e.text.size() > 0 && e.text[e.text.size() - 1] == '#') DoubleLiteral(top, e.text.str());
      break;
    case TOK_NUMVAR: case TOK_NUMARRAY: case TOK_USERFN:
      top.attr.dbl = ClassicNumType(e.text.c_str()) == '#';
      break;
    case TOK_BUILTIN:
      top.attr.dbl = args_double && IsMathBuiltin(e.text.view());
      break;
    default:
      break;
  }
}

bool ExprDouble() { return ex.dbl_result; }

int ClassicResult() {
  if (ex.ptr == 0) return 0;
  Operand& top = ex.stack[ex.ptr - 1];
  ex.dbl_result = top.attr.dbl;
  if (!ex.unranged || ex.subscript || !IsNumeric(top.kind) || top.attr.isint) return 0;
  Operand x;
  pop(x);
  return PushResult("GwRange_(" + x.text + ")", TOK_NUMVAR, x.attr);
}

// ---------------------------------------------------------------------------
// A sign after an operator (A * -B, X = -1, 2 ^ -1): the signed term, up to
// the end of its powers, becomes (0-term).

namespace {

bool IsSign(const Entry& e) { return e.cls == TOK_ADDOP && (e.text == "+" || e.text == "-"); }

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

void SetText(unsigned i, const char* text, unsigned cls) { ex.inexp[i] = Entry{text, cls, false, 0}; }

}  // namespace

int ClassicSigns() {
  for (unsigned i = 1; i < ex.lenin; ++i) {
    if (!IsSign(ex.inexp[i]) || !IsOperatorEntry(ex.inexp[i - 1])) continue;
    unsigned end = PrimaryEnd(i + 1);
    while (end + 1 < ex.lenin && ex.inexp[end].cls == TOK_MULOP && ex.inexp[end].text == "^")
      end = PrimaryEnd(end + 1);
    if (moveup(end) < 0) return -1;
    SetText(end, ")", ')');
    if (moveup(i) < 0 || moveup(i) < 0) return -1;
    SetText(i, "(", '(');
    SetText(i + 1, "0", TOK_NUMBER);
  }
  return 0;
}

int ClassicSubscriptExpr() {
  ex.subscript = true;
  int kind = expr();
  ex.subscript = false;
  return kind;
}

const ExprRules kClassicExpr = {0};
