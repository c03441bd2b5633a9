// DEF: one-line numeric user functions. Each becomes a forward declaration
// in the declarations (fout), a C function among the functions (ffun), and a
// record on FunList that the call side checks arguments against.
// Other files call defstat and FunSearch.
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "diag/diag.h"
#include "emit/emit.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "runtime/runtime.h"
#include "statements/statements.h"

namespace {

int StringsIllegal() {
  return ErrorNear(E_TEXT, "Strings illegal in User Defined Functions");
}

std::vector<bool> TakenSlots() {
  std::vector<bool> taken(static_cast<size_t>(symtab_size));
  for (int s = 0; s < symtab_size; ++s) taken[s] = symtab[s].name != nullptr;
  return taken;
}

bool IsParameter(const Function* fn, int count, const char* name) {
  for (int i = 0; i < count; ++i)
    if (std::strcmp(fn->Arg[i], name) == 0) return true;
  return false;
}

// parameter { , parameter } )
// Stores the parameters in fn; `installed` receives the names that the list
// itself brought into the symbol table. Returns their number, or -1.
int ParamList(Function* fn, std::vector<std::string>& installed) {
  for (int n = 0;;) {
    int tok = lex();
    if (tok < 0) return -1;
    if (tok == TOK_STRVAR) return StringsIllegal();
    if (tok != TOK_NUMVAR) return error(E_VARIABLE_EXPECTED);
    if (IsParameter(fn, n, lexer.word)) {  // C rejects a repeated parameter name
      return error(E_DUPLICATE_DEFINITION);
    }
    if (!(fn->Arg[n] = estrdup(lexer.word))) return -1;
    fn->ArgType[n] = TOK_NUMVAR;
    if (lexer.AlreadyDefined == 0) installed.push_back(lexer.word);
    ++n;
    if ((tok = lex()) < 0) return -1;
    if (tok == ')') return n;
    if (tok != ',') return error(E_CLOSE_PAREN);
    if (n == MAX_FN_ARGS) return error(E_TOO_MANY_ARGUMENTS);
  }
}

// Moves each of the given entries to the first free slot of its own probe
// sequence, until none has a free slot ahead of it (a search stops there).
void CloseHoles(std::vector<int> slots) {
  for (bool moved = true; moved;) {
    moved = false;
    for (int& s : slots) {
      int t = hash(symtab[s].name);
      if (t < 0 || t == s) continue;
      symtab[t] = symtab[s];
      symtab[s] = symbol{};
      s = t;
      moved = true;
    }
  }
}

// Takes the parameters that the list installed out of the symbol table.
// Every other entry installed since the definition began (later parameters,
// new variables of the body) may have a freed slot on its probe sequence and
// is moved up; older entries lie on no freed slot's path.
void RemoveParameters(const std::vector<std::string>& installed, const std::vector<bool>& before) {
  std::vector<int> slots;  // all found before the first one is freed
  for (const std::string& name : installed) slots.push_back(lookup(name.c_str()));
  for (int s : slots) {
    if (s < 0) continue;
    std::free(symtab[s].name);
    symtab[s] = symbol{};
  }
  std::vector<int> recent;
  for (int s = 0; s < symtab_size; ++s)
    if (symtab[s].name && !before[s]) recent.push_back(s);
  CloseHoles(recent);
}

// = expression, up to the end of the statement. A body whose value needs
// statements of its own (a concatenation) is refused as too complex: those
// statements would run once, in main(), not at each call.
int FunctionBody(const Function* fn) {
  OperandRule rule;
  rule.shown = "=";
  rule.inline_only = true;
  rule.report_failed = false;
  names.defining = fn;
  int r = NumericOperand(rule);
  names.defining = nullptr;
  if (r < 0) return -1;
  return EndAfterExpr();
}

void EmitFunction(const Function* fn) {
  emit(out.fout, "\ndouble %s();", fn->name);
  EmitLineMark(out.ffun, lexer.lincount);
  emit(out.ffun, "\ndouble %s(", fn->name);
  for (int i = 0; i < fn->ArgCount; ++i) {
    if (i > 0) emit(out.ffun, ",");
    emit(out.ffun, "double %s", fn->Arg[i]);
  }
  emit(out.ffun, ")");
  emit(out.ffun, "\n{");
  stmtrules->def->body(fn);
  emit(out.ffun, "\n}");
  EmitCodeMark(out.ffun);
}

// The function's name: a numeric variable not seen before. Returns its
// slot, or -1; *ahead tells a classic function declared ahead.
int FunctionName(bool* ahead) {
  int tok = lex();
  if (tok < 0) return -1;
  if (tok == TOK_STRVAR) return StringsIllegal();
  int known = stmtrules->def->known(tok);
  if (known < 0) return -1;
  *ahead = known == 1;
  if (*ahead) return lookup(lexer.word);
  if (tok != TOK_NUMVAR) return error(E_VARIABLE_EXPECTED);
  if (lexer.AlreadyDefined == 1) return error(E_DUPLICATE_DEFINITION);
  return lookup(lexer.word);
}

// The record of the function: a new one, or the one made ahead.
Function* FunctionRecord(int slot, bool ahead) {
  if (ahead) return FunSearch(symtab[slot].name);
  symtab[slot].type = TOK_USERFN;
  auto* fn = static_cast<Function*>(emalloc(sizeof(Function)));
  if (!fn) return nullptr;
  *fn = Function{};
  fn->name = symtab[slot].name;
  return fn;
}

}  // namespace

// DEF name ( parameter { , parameter } ) = expression
int defstat() {
  bool ahead = false;
  int slot = FunctionName(&ahead);
  if (slot < 0) return -1;
  Function* fn = FunctionRecord(slot, ahead);
  if (!fn) return -1;
  int declared = fn->ArgCount;
  if (Expect('(', E_INVALID_SYMBOL) < 0) return -1;
  std::vector<bool> before = TakenSlots();
  std::vector<std::string> installed;
  if ((fn->ArgCount = ParamList(fn, installed)) < 0) return -1;
  if (ahead && fn->ArgCount != declared) return ErrorNear(E_ARGUMENT_COUNT, fn->name);
  if (!ahead) {
    fn->next = names.FunList;
    names.FunList = fn;
  }
  if (Expect('=', E_EQUALS_EXPECTED) < 0 || FunctionBody(fn) < 0) return -1;
  RemoveParameters(installed, before);
  EmitFunction(fn);
  stmtrules->def->defined(fn);
  return 0;
}


namespace {

int NewFunction(int) { return 0; }
void ReturnBody(const Function*) { emit(out.ffun, "\n  return(%s);", exprstr); }
void NothingMore(const Function*) {}

}  // namespace

const DefForm kStructuredDef = {NewFunction, ReturnBody, NothingMore};
