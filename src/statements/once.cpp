// The temporaries of values that a statement computes once (see
// ExprComputeOnce): _val_ for a value used right away (the selector of ON,
// the time of SLEEP) and _to<n>_, _by<n>_ for the end and step of the n-th
// FOR that keeps them for the whole loop. Each is a double declared once in
// the declarations, at its first use; BASIC names are upper case and never
// begin with "_", so none of them can meet a program's own name.
#include <cstdio>
#include <set>
#include <string>

#include "emit/emit.h"
#include "expr/expr.h"
#include "statements/statements.h"

namespace {

struct OnceState {
  std::set<std::string> declared;  // temporaries declared so far in this run
  int fors = 0;                    // FOR loops given temporaries so far
};
OnceState once;

void Declare(const std::string& name) {
  if (!once.declared.insert(name).second) return;
  emit(out.fout, "\ndouble %s = 0.0;", name.c_str());
}

}  // namespace

void ResetOnce() { once = OnceState{}; }

void ValueOnce() {
  if (!ExprComputeOnce()) return;
  Declare("_val_");
  emit(out.ftmp, "\n%s_val_ = %s;", out.indent, exprstr);
  std::snprintf(exprstr, sizeof exprstr, "%s", "_val_");
}

int NextForTemporaries() { return ++once.fors; }

std::string ForTemporary(const char* role, int n) {
  std::string name = "_" + std::string(role) + std::to_string(n) + "_";
  Declare(name);
  return name;
}
