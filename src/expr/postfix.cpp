// Conversion of the scanned token list to postfix order (operator
// precedence with one stack), and the stack itself, which the evaluation
// reuses for operands. Called by expr(); push/pop also by the emitters.
#include <string_view>

#include "expr/internal.h"

namespace {

// The levels of the parentheses, below every operator's: ")" never waits on
// the stack, and a "(" there stops the operators pushed after it.
constexpr int kCloseLevel = 1;
constexpr int kOpenLevel = 2;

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

// The level of an operator (its row), a "(" or a name; anything else is
// looked up by its text.
int Level(const Entry& e) {
  if (e.row) return e.row->level;
  if (e.cls == '(') return kOpenLevel;
  if (IsCallable(e.cls)) return exprrules->name_level;  // the lexer found it in the table as such
  return precedence(e.text.str());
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
// operand: it moves nothing out (a dialect may let it follow an operator).
int PushOperator(const Entry& e) {
  int level = Level(e);
  bool prefix = IsOp(e, Op::Not);
  while (!prefix && ex.nops > 0) {
    const Entry& top = *ex.ops[ex.nops - 1];
    if (Level(top) < level) break;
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

int precedence(const std::string& s) {
  if (s == ")") return kCloseLevel;
  if (s == "(") return kOpenLevel;
  for (size_t i = 0; i < exprrules->noperators; ++i)
    if (s == exprrules->operators[i].text) return exprrules->operators[i].level;
  int slot = lookup(s.c_str());
  if (slot >= 0 && IsCallable(symtab[slot].type)) return exprrules->name_level;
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
