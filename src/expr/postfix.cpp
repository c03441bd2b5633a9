// Conversion of the scanned token list to postfix order (operator
// precedence with one stack), and the stack itself, which the evaluation
// reuses for operands. Called by expr(); push/pop also by the emitters.
#include <string_view>

#include "expr/internal.h"

#include "classic/expr.h"
#include "classic/classic.h"

namespace {

struct Precedence {
  std::string_view text;
  int level;  // higher binds tighter
};
constexpr Precedence kPrecedence[] = {
    {")", 1},  {"(", 2},  {"OR", 3}, {"AND", 4}, {"NOT", 5}, {"=", 6},  {"!=", 6},
    {"<", 7},  {"<=", 7}, {">", 7},  {">=", 7},  {"+", 8},   {"-", 8},  {"*", 9},
    {"/", 9},  {"\\", 9}, {"MOD", 9}, {"^", 10},
};
constexpr int kNameLevel = 11;  // builtins, user functions and arrays

bool IsOperatorOrName(unsigned c) {
  return IsRelational(c) || c == TOK_ADDOP || c == TOK_MULOP || IsCallable(c);
}

// An entry of the postfix list.
int Append(const Entry& e) {
  if (ex.lenpost == TOKLIST_SIZE) return error(E_TOO_COMPLEX);
  ex.postexp[ex.lenpost++] = &e;
  return 0;
}

// An entry onto the operator stack; it has the room of the operand stack.
int PushOp(const Entry& e) {
  if (ex.nops == STACK_SIZE) return error(E_TOO_COMPLEX);
  ex.ops[ex.nops++] = &e;
  return 0;
}

// The level of an operator or name from its class, the text telling apart
// only what shares a class; anything else is looked up by its text.
int Level(unsigned cls, std::string_view t) {
  if (classic.on) return precedence(std::string(t));  // classic mode has levels of its own
  switch (cls) {
    case '(': return 2;
    case '=': case TOK_NE: return 6;
    case TOK_LT: case TOK_LE: case TOK_GT: case TOK_GE: return 7;
    case TOK_ADDOP:
      if (t == "+" || t == "-") return 8;
      if (t == "NOT") return 5;
      break;
    case TOK_MULOP:
      if (t == "*" || t == "/" || t == "\\" || t == "MOD") return 9;
      if (t == "^") return 10;
      if (t == "OR") return 3;
      if (t == "AND") return 4;
      break;
    default:
      if (IsCallable(cls)) return 11;  // the lexer found it in the table as such
      break;
  }
  return precedence(std::string(t));
}

// The argument count of every name, from the commas at the depth of its own
// parentheses, in one pass. A name without a list gets -1, every other entry
// 0. A comma inside parentheses that belong to no name separates nothing:
// error 250.
int CountArgs() {
  Entry* e = ex.inexp;
  int open[TOKLIST_SIZE];  // token index of each open "(", innermost last
  int depth = 0;
  for (unsigned i = 0; i < ex.lenin; ++i) {
    e[i].nargs = !IsCallable(e[i].cls) ? 0 : e[i + 1].cls == '(' ? 1 : -1;
    if (e[i].cls == '(') open[depth++] = static_cast<int>(i);
    if (e[i].cls == ')' && depth > 0) --depth;
    if (e[i].cls != ',' || depth == 0) continue;
    int owner = open[depth - 1] - 1;
    if (owner < 0 || !IsCallable(e[owner].cls)) return error(E_SYNTAX);
    ++e[owner].nargs;
  }
  return 0;
}

// ")" and ",": move operators to the output up to the enclosing "(".
int PopToParen(bool keepparen) {
  while (ex.nops > 0) {
    const Entry& top = *ex.ops[ex.nops - 1];
    if (top.cls == '(') {
      if (!keepparen) --ex.nops;
      return 0;
    }
    --ex.nops;
    if (Append(top) < 0) return -1;
  }
  return 0;
}

// An operator or name: first move out every waiting entry that binds at
// least as tightly, so equal levels group from the left. NOT has no left
// operand: it moves nothing out (classic mode lets it follow an operator).
int PushOperator(const Entry& e) {
  int level = Level(e.cls, e.text.view());
  bool prefix = e.cls == TOK_ADDOP && e.text == "NOT";
  while (!prefix && ex.nops > 0) {
    const Entry& top = *ex.ops[ex.nops - 1];
    if (Level(top.cls, top.text.view()) < level) break;
    --ex.nops;
    if (Append(top) < 0) return -1;
  }
  return PushOp(e);
}

int ConvertEntry(const Entry& e) {
  switch (e.cls) {
    case '(':
      return PushOp(e);
    case ')':
      return PopToParen(false);
    case ',':
      if (PopToParen(true) < 0) return -1;
      return Append(e);
    default:
      if (IsOperatorOrName(e.cls)) return PushOperator(e);
      return Append(e);
  }
}

}  // namespace

namespace {

int OperatorLevel(std::string_view s) {
  if (classic.on) return ClassicOperatorLevel(s);
  for (const Precedence& p : kPrecedence)
    if (s == p.text) return p.level;
  return -1;
}

}  // namespace

int precedence(const std::string& s) {
  int level = OperatorLevel(s);
  if (level >= 0) return level;
  int slot = lookup(s.c_str());
  if (slot >= 0 && IsCallable(symtab[slot].type)) return classic.on ? kClassicNameLevel : kNameLevel;
  error(E_ILLEGAL_OPERATOR);
  throw FatalExit{1};
}

int push(std::string_view s, unsigned typ, const TextAttr& attr) {
  if (ex.ptr == STACK_SIZE) return error(E_TOO_COMPLEX);
  Operand& top = ex.stack[ex.ptr++];
  top.text.assign(s.data(), s.size());
  top.kind = typ;
  top.attr = attr;
  return 0;
}

int PopRef(const Operand*& op) {
  if (ex.ptr == 0) return error(E_SYNTAX);
  op = &ex.stack[--ex.ptr];
  return 0;
}

int pop(Operand& op) {
  if (ex.ptr == 0) return error(E_SYNTAX);
  Operand& top = ex.stack[--ex.ptr];
  op.text = top.text;
  top.text.clear();
  op.kind = top.kind;
  op.attr = top.attr;
  return 0;
}

// Token list entries 0..lenin-1 to the postfix list; parentheses drop out.
int intopost() {
  while (ex.ptr > 0) ex.stack[--ex.ptr].text.clear();
  ex.lenpost = 0;
  ex.nops = 0;
  if (CountArgs() < 0) return -1;
  for (unsigned i = 0; i < ex.lenin; ++i)
    if (ConvertEntry(ex.inexp[i]) < 0) return -1;
  while (ex.nops > 0) {
    if (Append(*ex.ops[--ex.nops]) < 0) return -1;
  }
  return 0;
}
