// Support code of classic ON ERROR GOTO, RESUME, ERR and ERL, written only
// for a program that has ON ERROR. A stop (GwStop_) with a handler set and
// no error being handled becomes a jump to the handler: ERR gets GW-BASIC's
// number of the error, ERL its line, and the statement that failed is kept
// for RESUME (it runs again) and RESUME NEXT (the program goes on after it).
// Each statement starts with the label _GwS<n>_ and ends with _GwR<n>_.
#include "classic/classic.h"

#include "csrc/classic.h"
#include "emit/emit.h"
#include "runtime/runtime.h"

ErrorTrap errtrap;

void ResetClassicTrap() { errtrap = ErrorTrap{}; }

void ClassicTrapRuntime() {
  EmitLines(out.fout, classic_csrc::kTrapDeclarations);
  emit(out.ffun, "\n%s", classic_csrc::kTrap);
  emit(out.ftmp, "\n%sif(setjmp(GwErrJmp_) != 0) goto GwErrGo_;", out.indent);
}
