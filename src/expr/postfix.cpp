// Conversion of the scanned token list to postfix order (operator
// precedence with one stack), and the stack itself, which the evaluation
// reuses for operands. Called by expr(); push/pop also by the emitters.
#include <string_view>

#include "expr/internal.h"

std::string postexp[TOKLIST_SIZE];
unsigned typost[TOKLIST_SIZE];
bool postnew[TOKLIST_SIZE];
int postargs[TOKLIST_SIZE];
unsigned lenpost;

std::string stack[STACK_SIZE];
unsigned typstack[STACK_SIZE];
TextAttr stackattr[STACK_SIZE];
int ptr;
int emptystack = 1;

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

bool IsCallable(unsigned c) {
  return c == TOK_NUMARRAY || c == TOK_STRARRAY || c == TOK_BUILTIN || c == TOK_USERFN;
}

bool IsOperatorOrName(unsigned c) {
  return c == '=' || (c >= TOK_NE && c <= TOK_LE) || c == TOK_ADDOP || c == TOK_MULOP || IsCallable(c);
}

int Append(const std::string& text, unsigned cls, bool isnew, int nargs) {
  if (lenpost == TOKLIST_SIZE) {
    error(230);
    return -1;
  }
  postexp[lenpost] = text;
  typost[lenpost] = cls;
  postnew[lenpost] = isnew;
  postargs[lenpost] = nargs;
  ++lenpost;
  return 0;
}

int AppendOperand(const Operand& op) { return Append(op.text, op.kind, false, op.attr.nargs); }

// The argument count of every name, from the commas at the depth of its own
// parentheses, in one pass. A name without a list gets -1. A comma inside
// parentheses that belong to no name separates nothing: error 250.
int CountArgs(int* nargs) {
  int open[TOKLIST_SIZE];  // token index of each open "(", innermost last
  int depth = 0;
  for (unsigned i = 0; i < lenin; ++i) {
    if (IsCallable(typin[i])) nargs[i] = typin[i + 1] == '(' ? 1 : -1;
    if (typin[i] == '(') open[depth++] = static_cast<int>(i);
    if (typin[i] == ')' && depth > 0) --depth;
    if (typin[i] != ',' || depth == 0) continue;
    int owner = open[depth - 1] - 1;
    if (owner < 0 || !IsCallable(typin[owner])) {
      error(250);
      return -1;
    }
    ++nargs[owner];
  }
  return 0;
}

// ")" and ",": move operators to the output up to the enclosing "(".
int PopToParen(bool keepparen) {
  Operand top;
  while (!emptystack) {
    if (pop(top) < 0) return -1;
    if (top.kind == '(') return keepparen ? push("(", '(') : 0;
    if (AppendOperand(top) < 0) return -1;
  }
  return 0;
}

// An operator or name: first move out every waiting entry that binds at
// least as tightly, so equal levels group from the left.
int PushOperator(unsigned i, int nargs) {
  int level = precedence(inexp[i]);
  Operand top;
  while (!emptystack) {
    if (pop(top) < 0) return -1;
    if (precedence(top.text) < level) {
      if (push(top.text, top.kind, top.attr) < 0) return -1;
      break;
    }
    if (AppendOperand(top) < 0) return -1;
  }
  TextAttr attr;
  attr.nargs = nargs;
  return push(inexp[i], typin[i], attr);
}

int ConvertEntry(unsigned i, int nargs) {
  switch (typin[i]) {
    case '(':
      return push(inexp[i], '(');
    case ')':
      return PopToParen(false);
    case ',':
      if (PopToParen(true) < 0) return -1;
      return Append(inexp[i], ',', false, 0);
    default:
      if (IsOperatorOrName(typin[i])) return PushOperator(i, nargs);
      return Append(inexp[i], typin[i], innew[i], 0);
  }
}

}  // namespace

int precedence(const std::string& s) {
  std::string_view v(s);
  for (const Precedence& p : kPrecedence)
    if (v == p.text) return p.level;
  int slot = lookup(s.c_str());
  if (slot >= 0 && IsCallable(symtab[slot].type)) return kNameLevel;
  error(226);
  throw FatalExit{1};
}

int push(const std::string& s, unsigned typ, const TextAttr& attr) {
  if (ptr == STACK_SIZE) {
    error(230);
    return -1;
  }
  stack[ptr] = s;
  typstack[ptr] = typ;
  stackattr[ptr] = attr;
  ++ptr;
  emptystack = 0;
  return 0;
}

int pop(Operand& op) {
  if (ptr == 0) {
    error(250);
    return -1;
  }
  --ptr;
  op.text = std::move(stack[ptr]);
  stack[ptr].clear();
  op.kind = typstack[ptr];
  op.attr = stackattr[ptr];
  emptystack = ptr == 0 ? 1 : 0;
  return 0;
}

// Token list entries 0..lenin-1 to the postfix list; parentheses drop out.
int intopost() {
  while (ptr > 0) stack[--ptr].clear();
  emptystack = 1;
  lenpost = 0;
  int nargs[TOKLIST_SIZE] = {};
  if (CountArgs(nargs) < 0) return -1;
  for (unsigned i = 0; i < lenin; ++i)
    if (ConvertEntry(i, nargs[i]) < 0) return -1;
  Operand top;
  while (!emptystack) {
    if (pop(top) < 0 || AppendOperand(top) < 0) return -1;
  }
  return 0;
}
