// The classic dialect's rules for each layer, bundled into kClassic
// (classic/dialect.cpp).
#ifndef NOVIK_CLASSIC_RULES_H
#define NOVIK_CLASSIC_RULES_H

#include "diag/diag.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "runtime/runtime.h"
#include "statements/statements.h"

extern const LexRules kClassicLex;              // classic/lex.cpp
extern const ExprRules kClassicExpr;            // classic/expr.cpp
extern const StatementRules kClassicStatements;  // classic/statements.cpp
extern const DiagRules kClassicDiag;            // classic/diag.cpp
extern const RuntimeRules kClassicRuntime;      // classic/runtime.cpp

#endif  // NOVIK_CLASSIC_RULES_H
