// STOP and SYSTEM. STOP prints "Break in N" on a line of its own, N the
// line it stands on, and ends the program, as GW-BASIC shows a break (there
// it waits for a command; CONT could go on). A break is not an error: an
// ON ERROR handler does not see it and the exit status is 0. SYSTEM, which
// leaves GW-BASIC, ends the program as END does.
#include "classic/classic.h"
#include "classic/statements.h"

#include "csrc/classic.h"
#include "emit/emit.h"
#include "runtime/runtime.h"

namespace {

bool halted = false;  // the program has a STOP: GwHalt_() is written at the end

}  // namespace

void ResetClassicHalt() { halted = false; }

int ClassicStop() {
  EmitSource();
  emit(out.ftmp, "\n%sGwHalt_();", out.indent);
  halted = true;
  return 0;
}

int ClassicSystem() { return haltprc(); }

void ClassicHaltRuntime() {
  if (!halted) return;
  EmitLines(out.fout, classic_csrc::kHaltDeclarations);
  emit(out.ffun, "\n%s", classic_csrc::kHalt);
}
