// The classic dialect's DEF FN: a function may be called only once its DEF
// has run; an integer parameter and an integer or single-precision result
// take their values in the function's types; a function that can call
// itself again counts its depth; a function known ahead (the look over the
// program found a call of it) whose DEF never comes stops when called.
#include <set>
#include <string>
#include <vector>

#include "classic/classic.h"
#include "classic/lex.h"
#include "classic/statements.h"
#include "diag/diag.h"
#include "emit/emit.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "statements/statements.h"

FnState fnstate;

void ResetFunctions() { fnstate = FnState{}; }

namespace {

// whether the calls recorded so far lead from `name` back to
// itself (directly or through other functions).
bool CallsItself(const std::string& name) {
  std::set<std::string> seen;
  std::vector<std::string> next(1, name);
  while (!next.empty()) {
    auto it = fnstate.calls.find(next.back());
    next.pop_back();
    if (it == fnstate.calls.end()) continue;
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

// a call before the DEF has run stops the program; an integer
// parameter takes its argument rounded (Overflow outside -32768..32767).
void ClassicFunctionEntry(const Function* fn) {
  emit(out.ffun, "\n  if(!GwDef_%s) GwStop_(\"Undefined user function\");", fn->name);
  for (int i = 0; i < fn->ArgCount; ++i)
    if (ClassicIntName(fn->Arg[i])) emit(out.ffun, "\n  %s = GwCint_(%s);", fn->Arg[i], fn->Arg[i]);
}

// the value of the body in the function's type, as a store
// into a variable of that type makes it (FNA% rounds, FNA# of a single
// precision body keeps its single-precision value).
std::string ClassicResult(const char* name, const char* body) {
  char type = ClassicNumType(name);
  if (type == '%') return std::string("GwCint_((double)(") + body + "))";
  if ((type == '#') != ExprDouble()) return std::string("GwSng_((double)(") + body + "))";
  return body;
}

// the body of a function that can call itself again. Every
// cycle of calls is closed by the DEF translated last of its functions,
// which counts its depth here; a call that runs for ever passes it again
// and again.
void ClassicCountedBody(const Function* fn) {
  if (!fnstate.depth) emit(out.fout, "\nint GwFnDepth_ = 0;");
  fnstate.depth = true;
  emit(out.ffun, "\n  if(++GwFnDepth_ > %d) { GwFnDepth_ = 0; GwStop_(\"Out of memory\"); }", kFnDepth);
  emit(out.ffun, "\n  GwFnV_ = %s;", ClassicResult(fn->name, exprstr).c_str());
  emit(out.ffun, "\n  GwFnDepth_--;");
  emit(out.ffun, "\n  return(GwFnV_);");
}

// whether `name` is a function known ahead of its DEF (the
// look over the program found it) whose DEF this is; it is then no longer
// waiting for one.
bool DeclaredAhead(const char* name) {
  std::vector<std::string>& pending = fnstate.pending;
  for (size_t i = 0; i < pending.size(); ++i) {
    if (pending[i] != name) continue;
    pending.erase(pending.begin() + static_cast<long>(i));
    return true;
  }
  return false;
}

// the function may be called once its DEF has run.
void ClassicDefRuns(const Function* fn) {
  emit(out.fout, "\nint GwDef_%s = 0;", fn->name);
  emit(out.ftmp, "\n%sGwDef_%s = 1;", out.indent, fn->name);
}


// DEF's name in `word`: a function known ahead is no longer waiting for its
// DEF; any other function name is defined twice.
int KnownFunction(int tok) {
  if (tok != TOK_USERFN) return 0;
  return DeclaredAhead(lexer.word) ? 1 : error(E_DUPLICATE_DEFINITION);
}

void FunctionBody(const Function* fn) {
  bool counted = CallsItself(fn->name);
  if (counted) emit(out.ffun, "\n  double GwFnV_;");
  ClassicFunctionEntry(fn);
  if (counted)
    ClassicCountedBody(fn);
  else
    emit(out.ffun, "\n  return(%s);", ClassicResult(fn->name, exprstr).c_str());
}

}  // namespace

const DefForm kClassicDef = {KnownFunction, FunctionBody, ClassicDefRuns};

// At the end: a function known ahead whose DEF the translation
// never met stops the program when it is called.
void ClassicUndefinedFunctions() {
  for (const std::string& name : fnstate.pending) {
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

