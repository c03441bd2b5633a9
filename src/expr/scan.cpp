// The expression translator's entry point: expr() reads one BASIC expression
// token by token, checks its syntax and rewrites leading signs, then has it
// converted to postfix and evaluated into C text (exprstr). Also str2num and
// ResetExpr, which other files call.
#include "expr/internal.h"

#include <cstring>

char exprstr[EXPRSTR_SIZE + 1];
ExprState ex;
const char Zero[2] = "0";

namespace {

constexpr unsigned kLexFailed = static_cast<unsigned>(-1);

// Classes that keep the scan going; ',' does so only inside parentheses.
bool Continues(unsigned c, int brackount) {
  switch (c) {
    case TOK_ADDOP: case TOK_MULOP: case TOK_NUMBER: case TOK_STRING:
    case TOK_NUMVAR: case TOK_STRVAR: case '(': case ')':
      return true;
    case ',':
      return brackount != 0;
    default:
      return IsRelational(c) || IsCallable(c);
  }
}

// A variable is new when the lexer has just installed it (its declaration
// mark is still 0): only this reading of it may write its declaration. The
// lexer marks a variable it meets again at once, so its AlreadyDefined says
// which of the two it was.
bool DeclarationDue(unsigned c) {
  return (c == TOK_NUMVAR || c == TOK_STRVAR) && lexer.AlreadyDefined == 0;
}

// The dialect's row of an operator token, nullptr for any other token.
const OperatorRow* RowOf(unsigned cls, const char* text) {
  if (cls != TOK_ADDOP && cls != TOK_MULOP && !IsRelational(cls)) return nullptr;
  for (size_t i = 0; i < exprrules->noperators; ++i) {
    const OperatorRow& r = exprrules->operators[i];
    if (r.cls == cls && (IsRelational(cls) || std::strcmp(r.text, text) == 0)) return &r;
  }
  return nullptr;
}

// Whether the token of class `cur` after the one of class `prev`, outside
// any parentheses, begins an operand of its own: the expression ends there.
bool Juxtaposed(unsigned prev, unsigned cur) { return exprrules->juxtaposed(prev, cur); }

// Reads the tokens of one expression up to and including the terminating
// token. Returns the number of entries, or -1 after an error.
int Scan() {
  int brackount = 0;
  unsigned count = 0;
  ex.builtins = ex.signs = false;
  for (;;) {
    int tok = lex();
    ex.scanend = tok;
    ex.builtins |= tok == TOK_BUILTIN;
    ex.signs |= tok == TOK_ADDOP;
    if (tok == '(') ++brackount;
    if (tok == ')') --brackount;
    if (count == TOKLIST_SIZE) return error(E_TOO_COMPLEX);
    Entry& e = ex.inexp[count++];
    e.text.assign(lexer.word, std::strlen(lexer.word));
    e.cls = static_cast<unsigned>(tok);
    e.isnew = DeclarationDue(e.cls);
    e.nargs = 0;
    e.slot = lexer.slot;
    e.row = RowOf(e.cls, lexer.word);
    if (!Continues(e.cls, brackount)) break;
    if (ex.subscript && brackount < 0) break;  // the ")" after a subscript list
    if (brackount == 0 && count > 1 && Juxtaposed(ex.inexp[count - 2].cls, e.cls)) break;
  }
  if (ex.inexp[count - 1].cls == kLexFailed) return -1;  // the lexer has reported it
  if (brackount != (ex.subscript && ex.scanend == ')' ? -1 : 0)) return error(E_PAREN_MISMATCH);
  return static_cast<int>(count);
}

void SetEntry(unsigned i, const char* text, unsigned cls) { ex.inexp[i] = Entry{text, cls, false, 0, -1, nullptr}; }

// Builtins that may stand without an argument list.
bool TakesDefaultArg(const Entry& e) {
  const BuiltinDef* b = FindBuiltin(e.text.c_str(), e.slot);
  return b && b->bare;
}

// ---------------------------------------------------------------------------
// The syntax check: each entry class lists the classes that may precede it.
enum Group : unsigned {
  G_NONE = 1u << 0, G_OPEN = 1u << 1, G_CLOSE = 1u << 2, G_COMMA = 1u << 3,
  G_REL = 1u << 4, G_ADD = 1u << 5, G_MUL = 1u << 6, G_NUMBER = 1u << 7,
  G_NUMVAR = 1u << 8, G_STRING = 1u << 9, G_STRVAR = 1u << 10, G_BUILTIN = 1u << 11,
  G_ARRFN = 1u << 12, G_OTHER = 1u << 13,
};
constexpr unsigned G_VALUE = G_NUMBER | G_NUMVAR | G_STRING | G_STRVAR;
constexpr unsigned G_CALL = G_BUILTIN | G_ARRFN;
constexpr unsigned G_OPERAND_START = G_NONE | G_OPEN | G_COMMA | G_REL | G_ADD | G_MUL;

constexpr unsigned GroupOfClass(unsigned c) {
  switch (c) {
    case '(': return G_OPEN;
    case ')': return G_CLOSE;
    case ',': return G_COMMA;
    case TOK_ADDOP: return G_ADD;
    case TOK_MULOP: return G_MUL;
    case TOK_NUMBER: return G_NUMBER;
    case TOK_NUMVAR: return G_NUMVAR;
    case TOK_STRING: return G_STRING;
    case TOK_STRVAR: return G_STRVAR;
    case TOK_BUILTIN: return G_BUILTIN;
    case TOK_NUMARRAY: case TOK_STRARRAY: case TOK_USERFN: return G_ARRFN;
    default: return c == '=' || (c >= TOK_NE && c <= TOK_LE) ? G_REL : G_OTHER;
  }
}

// The groups of all token classes (0..TOK_LE), looked up once per entry.
struct GroupTable {
  unsigned short group[TOK_LE + 1];
};
constexpr GroupTable MakeGroupTable() {
  GroupTable t{};
  for (unsigned c = 0; c <= TOK_LE; ++c) t.group[c] = static_cast<unsigned short>(GroupOfClass(c));
  return t;
}
constexpr GroupTable kGroups = MakeGroupTable();

unsigned GroupOf(unsigned c) { return c <= TOK_LE ? kGroups.group[c] : static_cast<unsigned>(G_OTHER); }

struct Rule {
  unsigned group;
  unsigned allowed;  // classes the previous entry may have
};
constexpr Rule kRules[] = {
    {G_OPEN, G_OPERAND_START | G_CALL},
    {G_CLOSE, G_VALUE | G_CLOSE | G_BUILTIN},
    {G_COMMA, G_VALUE | G_CLOSE},
    {G_REL, G_VALUE | G_CLOSE},
    {G_NUMBER | G_NUMVAR, G_OPERAND_START},
    {G_STRING | G_STRVAR, G_NONE | G_OPEN | G_COMMA | G_REL},  // after "+" too, see below
    {G_CALL, G_OPERAND_START},
    {G_ADD, G_NONE | G_OPEN | G_COMMA | G_VALUE | G_CLOSE},
    {G_MUL, G_NUMBER | G_NUMVAR | G_STRVAR | G_CLOSE},
};

// The rules by group, one group being one bit: the first rule naming it.
constexpr int kGroupBits = 14;
struct RuleTable {
  unsigned allowed[kGroupBits];
};
constexpr RuleTable MakeRuleTable() {
  RuleTable t{};
  for (int b = 0; b < kGroupBits; ++b)
    for (const Rule& r : kRules)
      if (r.group & (1u << b)) {
        t.allowed[b] = r.allowed;
        break;
      }
  return t;
}
constexpr RuleTable kRuleTable = MakeRuleTable();

// `plus`: the last sign was a "+", after which a string may stand too.
unsigned Allowed(unsigned g, bool plus) {
  unsigned allowed = kRuleTable.allowed[__builtin_ctz(g)];
  if ((g & (G_STRING | G_STRVAR)) && plus) allowed |= G_ADD;
  return allowed;
}

// Entry i may follow the entry before it: by the table, or by the dialect.
bool Follows(unsigned i, unsigned g, unsigned prev, bool plus) {
  if (prev & Allowed(g, plus)) return true;
  return i > 0 && exprrules->also_follows(ex.inexp[i - 1], ex.inexp[i]);
}

// What the expression ended on: nothing at all, an operator, an open "(".
int TestEnd(unsigned prev, int depth) {
  if (prev == G_NONE) return EXPR_EMPTY;
  if (!(prev & (G_VALUE | G_CLOSE))) return error(E_INCOMPLETE);
  if (depth != 0) return error(E_PAREN_MISMATCH);
  return 0;
}

}  // namespace

// Opens a free entry at position i, moving the entries from i on one place up.
int moveup(unsigned i) {
  if (ex.lenin + 1 >= TOKLIST_SIZE) return error(E_TOO_COMPLEX);
  for (unsigned j = ex.lenin + 1; j > i; --j) ex.inexp[j] = std::move(ex.inexp[j - 1]);
  ++ex.lenin;
  return 0;
}

// RND, DATE$, TIME$, TIMER, FREEFILE without "(" get the argument list (1).
int makearg() {
  if (!ex.builtins) return 0;
  for (unsigned i = 0; i < ex.lenin; ++i) {
    const Entry* e = ex.inexp;
    if (e[i].cls != TOK_BUILTIN || e[i + 1].cls == '(' || !TakesDefaultArg(e[i])) continue;
    for (int k = 0; k < 3; ++k)
      if (moveup(i + 1) < 0) return -1;
    SetEntry(i + 1, "(", '(');
    SetEntry(i + 2, "1", TOK_NUMBER);
    SetEntry(i + 3, ")", ')');
    i += 3;
  }
  return 0;
}

// Checks every entry against the class of the one before it; the
// terminating token checks how the expression ended.
int ValidExpr() {
  unsigned prev = G_NONE;
  int depth = 0;
  bool plus = false;
  for (unsigned i = 0; i <= ex.lenin; ++i) {
    unsigned g = GroupOf(ex.inexp[i].cls);
    if (g == G_OTHER) return TestEnd(prev, depth);
    if (i == ex.lenin && i > 0 && Juxtaposed(ex.inexp[i - 1].cls, ex.inexp[i].cls)) return TestEnd(prev, depth);
    if (ex.subscript && i == ex.lenin && g == G_CLOSE) return TestEnd(prev, depth);  // closes the list
    if (!Follows(i, g, prev, plus)) return error(E_SYNTAX);
    if (g == G_OPEN) ++depth;
    if (g == G_CLOSE && depth-- == 0) return error(E_PAREN_MISMATCH);
    if (g == G_ADD) {
      plus = IsOp(ex.inexp[i], Op::Add);
      if ((prev & (G_STRING | G_STRVAR)) && !plus) return error(E_STRING_OPERATOR);
    } else if (g != G_REL) {
      plus = false;
    }
    prev = g;
  }
  return 0;
}

// A sign first in the list, after "(" or after "," becomes 0+x or 0-x.
int un2binop() {
  if (!ex.signs) return 0;
  for (unsigned i = 0; i < ex.lenin; ++i) {
    const Entry* e = ex.inexp;
    bool sign = IsOp(e[i], Op::Add) || IsOp(e[i], Op::Sub);
    if (!sign || !(i == 0 || e[i - 1].cls == '(' || e[i - 1].cls == ',')) continue;
    if (moveup(i) < 0) return -1;
    SetEntry(i, Zero, TOK_NUMBER);
    ++i;
  }
  return 0;
}

double str2num(const char* s) { return exprrules->number_value(s); }

// A numeric result: EXPR_NUMERIC, C text in exprstr. A string result:
// EXPR_STRING, the value copied into _tmp_ by the lines written to ftmp.
int expr() {
  ex.concatdone = false;
  int count = Scan();
  if (count < 0) return EXPR_FAILED;
  ex.lenin = static_cast<unsigned>(count - 1);
  if (makearg() < 0) return EXPR_FAILED;
  if (exprrules->before_check() < 0) return EXPR_FAILED;
  int valid = ValidExpr();
  if (valid < 0) return valid;  // EXPR_EMPTY or EXPR_FAILED
  if (un2binop() < 0 || intopost() < 0) return EXPR_FAILED;
  int kind = post2in();
  if (kind < 0) return EXPR_FAILED;
  // Concatenations call LEN in their length test, also inside a numeric result.
  bool needlen = kind == TOK_STRVAR || ex.concatdone;
  if (needlen) {
    ex.lenslot = LookupHint("LEN", ex.lenslot);
    if (libcode("LEN", ex.lenslot) < 0) return EXPR_FAILED;
  }
  return kind == TOK_STRVAR ? EXPR_STRING : EXPR_NUMERIC;
}

bool ExprEndedLine() { return ex.scanend == '\n'; }

bool ExprJoined() { return ex.concatdone; }

int ExprEndClass() { return ex.scanend; }

bool ExprDouble() { return ex.dbl_result; }

void ResetExpr() {
  for (int i = 0; i < ex.ptr; ++i) ex.stack[i].text.clear();
  ex.ptr = 0;
  ex.lenin = ex.lenpost = 0;
  ex.nops = 0;
  ex.concatdone = false;
  ex.tmpbufs = 1;
  ex.scanend = 0;
  ex.lenslot = -1;
}
