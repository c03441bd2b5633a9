// Classic mode's additions to the expression translator (see classic_expr.h).
#include "expr/classic_expr.h"

#include "expr/internal.h"
#include "runtime/classic.h"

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
constexpr int kClassicNameLevel = 15;

bool IsValueKind(unsigned k) { return IsString(k) || IsNumeric(k); }

int PopNumber(Operand& x) {
  if (pop(x) < 0) return -1;
  if (!IsValueKind(x.kind)) return error(E_SYNTAX);
  if (IsString(x.kind)) return error(E_TYPE_MISMATCH);
  return 0;
}

// fn(l, r) of the classic runtime for /, ^, \, MOD and the bitwise operators.
int ClassicBinary(const char* fn) {
  Operand l, r;
  if (PopNumber(r) < 0 || PopNumber(l) < 0) return -1;
  TextAttr a;
  a.bufs = l.attr.bufs | r.attr.bufs;
  return PushResult(std::string(fn) + "(" + DForm(l) + "," + DForm(r) + ")", TOK_NUMVAR, a);
}

// A negation (0 - x, as a leading sign reads) cannot leave the range.
bool IsNegation(const std::string& op) {
  return op == "-" && ex.ptr >= 2 && ex.stack[ex.ptr - 2].kind == TOK_NUMBER && ex.stack[ex.ptr - 2].text == "0";
}

// +, - and * by their own emitters, the result kept in GW-BASIC's range of
// numbers (GwRange_: Overflow and the largest number past it). A C int
// result is a sum or product of whole literals and stays small.
int ClassicRanged(const std::string& op) {
  if (IsNegation(op)) return kNotClassic;
  int r = op == "*" ? mul() : op == "+" ? plus() : sub();
  if (r < 0 || ex.ptr == 0) return r;
  const Operand& top = ex.stack[ex.ptr - 1];
  if (!IsNumeric(top.kind) || top.attr.isint) return r;
  Operand x;
  pop(x);
  TextAttr a;
  a.bufs = x.attr.bufs;
  return PushResult("GwRange_(" + x.text + ")", TOK_NUMVAR, a);
}

}  // namespace

int ClassicPrecedence(const std::string& s) {
  for (const Level& l : kClassicLevels)
    if (s == l.text) return l.level;
  int slot = lookup(s.c_str());
  if (slot >= 0 && IsCallable(symtab[slot].type)) return kClassicNameLevel;
  error(E_ILLEGAL_OPERATOR);
  throw FatalExit{1};
}

int ClassicOperator(const std::string& s) {
  if (s == "*" || s == "+" || s == "-") return ClassicRanged(s);
  if (s == "/") return ClassicBinary("GwDiv_");
  if (s == "^") return ClassicBinary("GwPow_");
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
  return PushResult("GwNot_(" + DForm(x) + ")", TOK_NUMVAR, a);
}

// The comparison on top of the stack gives -1 for true.
int ClassicTruth() {
  Operand x;
  if (pop(x) < 0) return -1;
  TextAttr a = x.attr;
  a.loose = false;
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
  if (name == "CINT") a = TextAttr{}, a.bufs = x.attr.bufs;
  return PushResult(checked + x.text.substr(paren), x.kind, a);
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
