// The classic dialect: GW-BASIC's line-numbered programs (--classic).
#include "dialect.h"

#include "classic/classic.h"
#include "classic/diag.h"
#include "classic/lex.h"
#include "classic/rules.h"
#include "classic/statements.h"
#include "lexer/source.h"
#include "statements/statements.h"

void ResetClassic() {
  ResetClassicLex();
  ResetClassicDiag();
  ResetClassicTrap();
  ResetClassicCalls();
  ResetClassicRadix();
  ResetForStack();
  ResetFunctions();
  ResetClassicDim();
  ResetClassicFor();
  ResetClassicInput();
  ResetClassicRead();
  ResetClassicTrace();
  ResetClassicHalt();
  running_line = 0;
}

namespace {

// Every line number is a name of the symbol table: room for 65529 lines and
// their variables (a prime, for the probes).
constexpr int kClassicSymbols = 131071;

void Install() {
  ResetClassic();
  ResizeSymbols(kClassicSymbols);
  ClassicInit();
}

void NoHint(const char*) {}

}  // namespace

const Dialect kClassic = {
    "classic",     &kClassicLex, &kClassicExpr, &kClassicStatements,
    &kClassicDiag, &kClassicRuntime,
    Install,
    ClassicScan,          // prescan: FOR/NEXT pairing and the DEF FN functions
    ClassicRuntime,       // main_head
    ClassicFlowEnd,       // main_tail
    ClassicRestoreCheck,  // finish
    false,                // warn_unused_labels: every line has a number
    NoHint,               // explain_failure
};
