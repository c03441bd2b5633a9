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
#include "classic/expr.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "classic/classic.h"
#include "runtime/runtime.h"
#include "statements/statements.h"

namespace {

int StringsIllegal() {
  return ErrorNear(E_TEXT, "Strings illegal in User Defined Functions");
}

std::vector<bool> TakenSlots() {
  std::vector<bool> taken(SYMTAB_SIZE);
  for (int s = 0; s < SYMTAB_SIZE; ++s) taken[s] = symtab[s].name != nullptr;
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
  for (int s = 0; s < SYMTAB_SIZE; ++s)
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

// Classic mode: whether the calls recorded so far lead from `name` back to
// itself (directly or through other functions).
bool CallsItself(const std::string& name) {
  std::set<std::string> seen;
  std::vector<std::string> next(1, name);
  while (!next.empty()) {
    auto it = classic.fn_calls.find(next.back());
    next.pop_back();
    if (it == classic.fn_calls.end()) continue;
    for (const std::string& callee : it->second) {
      if (callee == name) return true;
      if (seen.insert(callee).second) next.push_back(callee);
    }
  }
  return false;
}

// The deepest nesting of calls of the functions that count their depth;
// past it the program stops with "Out of memory", as GW-BASIC does when a
// function calls itself without end.
constexpr int kFnDepth = 255;

// Classic mode: a call before the DEF has run stops the program; an integer
// parameter takes its argument rounded (Overflow outside -32768..32767).
void ClassicFunctionEntry(const Function* fn) {
  emit(out.ffun, "\n  if(!GwDef_%s) GwStop_(\"Undefined user function\");", fn->name);
  for (int i = 0; i < fn->ArgCount; ++i)
    if (lexrules->num_type(fn->Arg[i]) == '%') emit(out.ffun, "\n  %s = GwCint_(%s);", fn->Arg[i], fn->Arg[i]);
}

// Classic mode: the value of the body in the function's type, as a store
// into a variable of that type makes it (FNA% rounds, FNA# of a single
// precision body keeps its single-precision value).
std::string ClassicResult(const char* name, const char* body) {
  char type = lexrules->num_type(name);
  if (type == '%') return std::string("GwCint_((double)(") + body + "))";
  if ((type == '#') != ExprDouble()) return std::string("GwSng_((double)(") + body + "))";
  return body;
}

// Classic mode: the body of a function that can call itself again. Every
// cycle of calls is closed by the DEF translated last of its functions,
// which counts its depth here; a call that runs for ever passes it again
// and again.
void ClassicCountedBody(const Function* fn) {
  if (!classic.fn_depth) emit(out.fout, "\nint GwFnDepth_ = 0;");
  classic.fn_depth = true;
  emit(out.ffun, "\n  if(++GwFnDepth_ > %d) { GwFnDepth_ = 0; GwStop_(\"Out of memory\"); }", kFnDepth);
  emit(out.ffun, "\n  GwFnV_ = %s;", ClassicResult(fn->name, exprstr).c_str());
  emit(out.ffun, "\n  GwFnDepth_--;");
  emit(out.ffun, "\n  return(GwFnV_);");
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
  bool counted = classic.on && CallsItself(fn->name);
  if (counted) emit(out.ffun, "\n  double GwFnV_;");
  if (classic.on) ClassicFunctionEntry(fn);
  if (counted)
    ClassicCountedBody(fn);
  else
    emit(out.ffun, "\n  return(%s);", classic.on ? ClassicResult(fn->name, exprstr).c_str() : exprstr);
  emit(out.ffun, "\n}");
  EmitCodeMark(out.ffun);
}

// Classic mode: whether `name` is a function known ahead of its DEF (the
// look over the program found it) whose DEF this is; it is then no longer
// waiting for one.
bool DeclaredAhead(const char* name) {
  std::vector<std::string>& pending = classic.fn_pending;
  for (size_t i = 0; i < pending.size(); ++i) {
    if (pending[i] != name) continue;
    pending.erase(pending.begin() + static_cast<long>(i));
    return true;
  }
  return false;
}

// The function's name: a numeric variable not seen before. Returns its
// slot, or -1; *ahead tells a classic function declared ahead.
int FunctionName(bool* ahead) {
  int tok = lex();
  if (tok < 0) return -1;
  if (tok == TOK_STRVAR) return StringsIllegal();
  *ahead = classic.on && tok == TOK_USERFN && DeclaredAhead(lexer.word);
  if (*ahead) return lookup(lexer.word);
  if (classic.on && tok == TOK_USERFN) return error(E_DUPLICATE_DEFINITION);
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

// Classic mode: the function may be called once its DEF has run.
void ClassicDefRuns(const Function* fn) {
  emit(out.fout, "\nint GwDef_%s = 0;", fn->name);
  emit(out.ftmp, "\n%sGwDef_%s = 1;", out.indent, fn->name);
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
  if (classic.on) ClassicDefRuns(fn);
  return 0;
}

// Classic mode, at the end: a function known ahead whose DEF the translation
// never met stops the program when it is called.
void ClassicUndefinedFunctions() {
  for (const std::string& name : classic.fn_pending) {
    const Function* fn = FunSearch(name.c_str());
    if (!fn) continue;
    emit(out.fout, "\ndouble %s();", fn->name);
    emit(out.ffun, "\ndouble %s(", fn->name);
    for (int i = 0; i < fn->ArgCount; ++i) emit(out.ffun, "%sdouble p%d", i > 0 ? "," : "", i);
    emit(out.ffun, ")");
    emit(out.ffun, "\n{");
    emit(out.ffun, "\n  GwStop_(\"Undefined user function\");");
    emit(out.ffun, "\n  return 0.0;");
    emit(out.ffun, "\n}");
  }
}

