// The classic dialect: GW-BASIC's line-numbered programs (--classic).
#include "dialect.h"

#include "classic/classic.h"
#include "classic/diag.h"
#include "classic/lex.h"
#include "classic/rules.h"
#include "classic/statements.h"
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
  running_line = 0;
}

namespace {

void Install() {
  ResetClassic();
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
