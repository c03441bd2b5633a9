// Classic mode's switch, its extra vocabulary and the support code of a
// classic program's PRINT: numbers in the shortest single-precision form
// (seven significant digits, E-form for large and very small values) between
// a sign or blank and a trailing blank, 14-column print zones, TAB and SPC,
// the output column of each stream and the wrap at 80 columns on the
// console (files have no width).
#include "classic/classic.h"
#include "classic/rules.h"
#include "classic/statements.h"

#include <string>

#include "csrc/classic.h"
#include "emit/emit.h"
#include "lexer/lexer.h"


void ClassicInit() {
  instal("TAB", TOK_KEYWORD, 0);
  instal("SPC", TOK_KEYWORD, 0);
  // The modes of OPEN ... FOR (INPUT is a statement already).
  for (const char* mode : {"OUTPUT", "APPEND", "RANDOM"}) instal(mode, TOK_KEYWORD, 0);
  InstallClassicStatements();
  InstallOperatorWords(kClassicExpr);
}

namespace {

// The routines, in the order they are written: the columns of the streams,
// the numbers as PRINT shows them, the zones, TAB and SPC, and the
// arithmetic as GW-BASIC does it. Each writing one returns EOF when the
// stream fails.
std::string Routines() {
  return std::string(classic_csrc::kOutput) + classic_csrc::kNumbers + classic_csrc::kZones + classic_csrc::kArith;
}

// With ON ERROR a handler set makes Overflow and Division by zero stops
// that it traps, as GW-BASIC does (in the handler they end the program).
std::string TrappedRoutines() {
  std::string text = "\n" + Routines();
  if (!errtrap.on) return text;
  for (const char* what : {"Overflow", "Division by zero"}) {
    const std::string head = std::string("  GwStr_(stdout, \"") + what + "\");\n";
    text.insert(text.find(head), std::string("  if(GwOnErr_) GwStop_(\"") + what + "\");\n");
  }
  return text;
}

}  // namespace

// The declarations ahead of main() are old-style, as stdio.h comes after them.
void ClassicRuntime() {
  EmitLines(out.fout, classic_csrc::kRuntimeDeclarations);
  emit(out.ffun, "%s", TrappedRoutines().c_str());
  ClassicIoRuntime();
  if (errtrap.on) ClassicTrapRuntime();
  ClassicTraceRuntime();
}

const RuntimeRules kClassicRuntime = {
    classic_csrc::kPopReturn,  // pop_return: the stop names the line, as GW-BASIC does
    classic_csrc::kCheckStop,  // check_stop: the same through GwStop_
    true,                      // numbered_gosub: classic programs have no designed GOSUB text
};
