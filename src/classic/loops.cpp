// Support code of classic FOR ... NEXT on a run-time FOR stack, the way
// GW-BASIC runs loops whose FOR and NEXT do not pair up as nested blocks.
// Each FOR statement has a number k and belongs to the NEXT (or the name in
// a NEXT list) that ends it in the text; a FOR that runs again first drops
// its earlier run and the loops opened after it. NEXT steps the loop of its
// own FOR, found on the stack (dropping the loops above it), and goes back
// to the statement after that FOR through the label _GwF_k_.
#include "classic/classic.h"
#include "classic/statements.h"

#include <string>

#include "csrc/classic.h"
#include "emit/emit.h"
#include "runtime/checks.h"

namespace {

// With -c a NaN end, step or index, which would never end the loop, stops
// the program as it stops a C for loop ("Illegal function call").
std::string CheckedRoutines() {
  std::string text = std::string("\n") + classic_csrc::kForStack;
  if (!checks.on) return text;
  const std::string at_for = "  *v = start;\n";
  text.insert(text.find(at_for), "  if(end != end || step != step) GwStop_(\"Illegal function call\");\n");
  const std::string at_next = "  GwForTop_ = i + 1;\n";
  text.insert(text.find(at_next), "  if(*v != *v) GwStop_(\"Illegal function call\");\n");
  return text;
}

}  // namespace

void ClassicLoopRuntime() {
  int n = forstack.fors;
  emit(out.fout, "\nint GwForId_[%d];", n);
  emit(out.fout, "\ndouble *GwForVar_[%d];", n);
  emit(out.fout, "\ndouble GwForEnd_[%d];", n);
  emit(out.fout, "\ndouble GwForStep_[%d];", n);
  emit(out.fout, "\nint GwForInt_[%d];", n);
  emit(out.fout, "\nint GwForTop_ = 0;");
  std::string table = "\nlong GwForNx_[] = {0";
  for (int k = 1; k <= n; ++k) table += (k % 10 == 0 ? ",\n  " : ", ") + std::to_string(forstack.next[k]);
  emit(out.fout, "%s};", table.c_str());
  emit(out.fout, "\nint GwFor_();");
  emit(out.fout, "\nint GwNext_();");
  emit(out.ffun, "%s", CheckedRoutines().c_str());
}
