// A dialect of BASIC as one value: the rules that each layer reads, bundled.
// The driver chooses a dialect once, before the translation, and hands each
// layer its own part (UseDialect); no layer asks which dialect it is in, it
// follows its rules. The structured dialect's rules live with each layer;
// the classic dialect (GW-BASIC's line-numbered programs) is all in
// src/classic/.
#ifndef NOVIK_DIALECT_H
#define NOVIK_DIALECT_H

#include "diag/diag.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "runtime/runtime.h"
#include "statements/statements.h"

struct Dialect {
  const char* name;
  const LexRules* lex;
  const ExprRules* expr;
  const StatementRules* statements;
  const DiagRules* diag;
  const RuntimeRules* runtime;
  // After the fixed vocabulary is installed: the dialect's state from its
  // start, its own words.
  void (*install)();
  // A look over the whole program before its translation.
  void (*prescan)(const char* path);
  // The dialect's support code, written where main() begins, and what main()
  // needs before it returns.
  void (*main_head)();
  void (*main_tail)();
  // The checks of the whole program once it has been read, after those of
  // its labels; whether a label that nothing refers to is worth a warning.
  void (*finish)();
  bool warn_unused_labels;
  // After a translation with errors, under --explain: a hint about the
  // program as a whole (the source file's path).
  void (*explain_failure)(const char* path);
};

extern const Dialect kStructured;  // driver/dialect.cpp
extern const Dialect kClassic;     // classic/dialect.cpp

// Hands each layer its rules from `d`; the structured dialect's are in
// place until then.
void UseDialect(const Dialect& d);

#endif  // NOVIK_DIALECT_H
