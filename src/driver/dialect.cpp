// The structured dialect (the default) and the choice of a dialect.
#include "dialect.h"

#include "diag/explain.h"

namespace {

void Nothing() {}
void NoPrescan(const char*) {}

}  // namespace

const Dialect kStructured = {
    "structured",       &kStructuredLex, &kStructuredExpr, &kStructuredStatements,
    &kStructuredDiag,   &kStructuredRuntime,
    Nothing,            // install: the fixed vocabulary is the whole of it
    NoPrescan,          // prescan
    Nothing,            // main_head
    Nothing,            // main_tail
    Nothing,            // finish
    true,               // warn_unused_labels
    HintNumberedLines,  // explain_failure
};

void UseDialect(const Dialect& d) {
  lexrules = d.lex;
  exprrules = d.expr;
  stmtrules = d.statements;
  diagrules = d.diag;
  rtrules = d.runtime;
}
