// Support code of a classic program's console INPUT, WRITE, PRINT USING and
// stops: the line label of the running statement (GwLine_, set at each
// numbered line), the stop that names it as GW-BASIC does ("Out of DATA in
// 140"), the INPUT prompt and its "?Redo from start", WRITE's items and the
// PRINT USING formatter. All of it writes through the classic output
// routines, so the column of each stream stays right.
#include "classic/classic.h"

#include <cstdlib>
#include <string>

#include "classic/diag.h"
#include "csrc/classic.h"
#include "emit/emit.h"
#include "lexer/lexer.h"
#include "runtime/runtime.h"

long running_line = 0;

// The declarations ahead of main() are old-style, as stdio.h comes after them.
void ClassicIoRuntime() {
  EmitLines(out.fout, classic_csrc::kIoDeclarations);
  // The stop and console INPUT, WRITE, PRINT USING.
  std::string routines = std::string("\n") + classic_csrc::kConsole + classic_csrc::kWrite + classic_csrc::kUsing;
  if (errtrap.on) {  // a stop goes to the handler first
    const std::string head = "void GwStop_(const char *msg)\n{\n";
    routines.insert(routines.find(head) + head.size(), "  GwTrap_(msg);\n");
  }
  emit(out.ffun, "%s", routines.c_str());
}

void ClassicLineLabel(const char* label) {
  ClassicNoteLabel(lexer.lincount, label);
  for (const char* p = label; *p != '\0'; ++p)
    if (*p < '0' || *p > '9') return;
  running_line = std::atol(label);
  emit(out.ftmp, "\n%sGwLine_ = %sL;", out.indent, label);
  ClassicTraceLine(label);
}
