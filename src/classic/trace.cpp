// TRON and TROFF: while the trace is on, each numbered line that starts to
// run prints its number between brackets ("[30]") at the console's cursor,
// as GW-BASIC does. A line starts to run when control reaches its start:
// falling in from the line before, a GOTO, GOSUB, ON ... GOTO, THEN n,
// RESUME n; a RETURN, NEXT, WEND or RESUME NEXT that goes back into the
// middle of a line prints nothing; RESUME to the first statement of a line
// prints the line again, as GW-BASIC runs it from the line's start. Only a program that has TRON gets the
// trace: the prescan finds the word, and without it no line carries any
// trace code.
#include "classic/classic.h"
#include "classic/statements.h"

#include <string>

#include "csrc/classic.h"
#include "emit/emit.h"
#include "runtime/runtime.h"

namespace {

bool traced = false;  // the program has TRON
// In a program with ON ERROR, the line whose trace waits for its first
// statement's label ("" for none), the one RESUME goes back to.
std::string pending;

void Trace(const std::string& label) {
  emit(out.ftmp, "\n%sif(GwTron_) GwTrace_(%sL);", out.indent, label.c_str());
}

int Switch(int on) {
  EmitSource();
  emit(out.ftmp, "\n%sGwTron_ = %d;", out.indent, on);
  return 0;
}

}  // namespace

void ResetClassicTrace() {
  traced = false;
  pending.clear();
}

void ClassicTraceFound() { traced = true; }

void ClassicTraceLine(const char* label) {
  if (!traced) return;
  ClassicTracePending();  // a line without statements
  if (errtrap.on)
    pending = label;
  else
    Trace(label);
}

void ClassicTracePending() {
  if (pending.empty()) return;
  Trace(pending);
  pending.clear();
}

void ClassicTraceRuntime() {
  if (!traced) return;
  EmitLines(out.fout, classic_csrc::kTraceDeclarations);
  emit(out.ffun, "\n%s", classic_csrc::kTrace);
}

int ClassicTron() { return Switch(1); }

// Without TRON in the program the trace is never on: TROFF has nothing to do.
int ClassicTroff() {
  if (!traced) {
    EmitSource();
    return 0;
  }
  return Switch(0);
}
