// Numbers that a classic program reads from text at run time may be
// written as GW-BASIC's &H (hexadecimal), &O or & (octal) constants: VAL's
// argument, a DATA item that READ takes into a number, an item of INPUT.
// GwRadix_ (csrc/radix.c) reads them, written into the program once, at
// the first of these that needs it; INPUT reads its numbers through
// GwGetNum_ (csrc/input_num.c), which hands every other item to getnum().
#include "classic/classic.h"
#include "csrc/classic.h"
#include "emit/emit.h"

namespace {

bool radix_written = false;
bool input_written = false;

}  // namespace

void ResetClassicRadix() {
  radix_written = false;
  input_written = false;
}

void ClassicRadixReader() {
  if (radix_written) return;
  radix_written = true;
  emit(out.fout, "\nint GwRadix_();");
  emit(out.ffun, "\n%s", classic_csrc::kRadix);
}

std::string ClassicInputNumber(const std::string& stream) {
  if (!input_written) {
    input_written = true;
    ClassicRadixReader();
    emit(out.fout, "\ndouble GwGetNum_();");
    emit(out.ffun, "\n%s", classic_csrc::kInputNum);
  }
  return "GwGetNum_(" + stream + ")";
}
