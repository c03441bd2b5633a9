// Support code of classic FOR ... NEXT on a run-time FOR stack, the way
// GW-BASIC runs loops whose FOR and NEXT do not pair up as nested blocks.
// Each FOR statement has a number k and belongs to the NEXT (or the name in
// a NEXT list) that ends it in the text; a FOR that runs again first drops
// its earlier run and the loops opened after it. NEXT steps the loop of its
// own FOR, found on the stack (dropping the loops above it), and goes back
// to the statement after that FOR through the label _GwF_k_.
#include "classic/classic.h"

#include <string>

#include "emit/emit.h"
#include "runtime/checks.h"

namespace {

const char kRoutines[] = R"(
/* FOR statement k runs: it stops the program when the text has no NEXT for
   it, sets the index and opens its loop. 1 when the body is not to run at
   all: the program goes on at its NEXT, which steps the index once. An
   integer index (whole, 1) is stepped as an integer, another one in single
   precision. STEP 0 always runs the body. */
int GwFor_(int k, double *v, int whole, double start, double end, double step)
{
  int i;
  if(GwForNx_[k] < 0) GwStop_("FOR without NEXT");
  if(GwForNx_[k] > 0) {
    GwLine_ = GwForNx_[k];
    GwStop_("NEXT without FOR"); }
  *v = start;
  for(i = GwForTop_ - 1; i >= 0 && GwForId_[i] != k; i--)
    ;
  if(i >= 0) GwForTop_ = i;
  i = GwForTop_++;
  GwForId_[i] = k;
  GwForVar_[i] = v;
  GwForEnd_[i] = end;
  GwForStep_[i] = step;
  GwForInt_[i] = whole;
  return step > 0.0 ? start > end : step < 0.0 && end > start;
}
/* The NEXT of FOR k: 1 when the loop goes on, 0 when it has ended (STEP 0
   ends it when the index is below the end). */
int GwNext_(int k)
{
  int i;
  double *v;
  for(i = GwForTop_ - 1; i >= 0 && GwForId_[i] != k; i--)
    ;
  if(i < 0) GwStop_("NEXT without FOR");
  v = GwForVar_[i];
  *v = GwForInt_[i] ? GwCint_(*v + GwForStep_[i]) : GwSng_(*v + GwForStep_[i]);
  GwForTop_ = i + 1;
  if(GwForStep_[i] > 0.0 ? *v > GwForEnd_[i] : GwForEnd_[i] > *v) {
    GwForTop_ = i;
    return 0; }
  return 1;
}
)";

// With -c a NaN end, step or index, which would never end the loop, stops
// the program as it stops a C for loop ("Illegal function call").
std::string CheckedRoutines() {
  std::string text = kRoutines;
  if (!checks.on) return text;
  const std::string at_for = "  *v = start;\n";
  text.insert(text.find(at_for), "  if(end != end || step != step) GwStop_(\"Illegal function call\");\n");
  const std::string at_next = "  GwForTop_ = i + 1;\n";
  text.insert(text.find(at_next), "  if(*v != *v) GwStop_(\"Illegal function call\");\n");
  return text;
}

}  // namespace

void ClassicLoopRuntime() {
  int n = classic.fors;
  emit(out.fout, "\nint GwForId_[%d];", n);
  emit(out.fout, "\ndouble *GwForVar_[%d];", n);
  emit(out.fout, "\ndouble GwForEnd_[%d];", n);
  emit(out.fout, "\ndouble GwForStep_[%d];", n);
  emit(out.fout, "\nint GwForInt_[%d];", n);
  emit(out.fout, "\nint GwForTop_ = 0;");
  std::string table = "\nlong GwForNx_[] = {0";
  for (int k = 1; k <= n; ++k) table += (k % 10 == 0 ? ",\n  " : ", ") + std::to_string(classic.for_next[k]);
  emit(out.fout, "%s};", table.c_str());
  emit(out.fout, "\nint GwFor_();");
  emit(out.fout, "\nint GwNext_();");
  emit(out.ffun, "%s", CheckedRoutines().c_str());
}
