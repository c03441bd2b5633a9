// Classic mode's checked calls of the library routines: a stand-in for each
// routine whose argument GW-BASIC refuses, which stops the program as
// GW-BASIC does ("Illegal function call in 30", through GwStop_) before the
// routine's own stop (which names no line) could, and otherwise calls the
// routine. EXP past GW-BASIC's range prints "Overflow" and goes on; HEX$ and
// OCT$ take 16-bit numbers; STR$ shows a number as PRINT does ("STR_D" is
// its stand-in for a double-precision number). A stand-in is written into the program at its
// routine's first use, so it only calls routines the program has.
#include <cstring>

#include "csrc/classic.h"
#include "emit/emit.h"
#include "classic/classic.h"

namespace {

unsigned calls_written = 0;  // the checked calls written so far, one bit each

}  // namespace

void ResetClassicCalls() { calls_written = 0; }

namespace {

struct CheckedCall {
  const char* routine;      // the library routine's C name
  const char* name;         // its stand-in's
  const char* declaration;  // old-style, ahead of main()
  const char* definition;   // its C file (csrc/)
  void (*helper)();         // writes what the stand-in calls besides, or nullptr
};

const CheckedCall kCalls[] = {
    {"SQR", "GwSQR_", "double GwSQR_();", classic_csrc::kCallSqr, nullptr},
    {"LOG", "GwLOG_", "double GwLOG_();", classic_csrc::kCallLog, nullptr},
    {"EXP", "GwEXP_", "double GwEXP_();", classic_csrc::kCallExp, nullptr},
    {"CHR_", "GwCHR_", "char *GwCHR_();", classic_csrc::kCallChr, nullptr},
    {"ASC", "GwASC_", "double GwASC_();", classic_csrc::kCallAsc, nullptr},
    {"STRING_", "GwSTRING_", "char *GwSTRING_();", classic_csrc::kCallString, nullptr},
    {"SPACE_", "GwSPACE_", "char *GwSPACE_();", classic_csrc::kCallSpace, nullptr},
    {"LEFT_", "GwLEFT_", "char *GwLEFT_();", classic_csrc::kCallLeft, nullptr},
    {"RIGHT_", "GwRIGHT_", "char *GwRIGHT_();", classic_csrc::kCallRight, nullptr},
    {"MID_", "GwMID_", "char *GwMID_();", classic_csrc::kCallMid, nullptr},
    {"INSTR", "GwINSTR_", "int GwINSTR_();", classic_csrc::kCallInstr, nullptr},
    {"HEX_", "GwHEX_", "char *GwHEX_();", classic_csrc::kCallHex, nullptr},
    {"OCT_", "GwOCT_", "char *GwOCT_();", classic_csrc::kCallOct, nullptr},
    {"STR_", "GwSTR_", "char *GwSTR_();", classic_csrc::kCallStr, nullptr},
    {"STR_D", "GwSTRD_", "char *GwSTRD_();", classic_csrc::kCallStrd, nullptr},
    // GW-BASIC's truth is -1: WHILE NOT EOF(1) must end (NOT 1 is -2). A
    // file number that is not open stops EOF and LOF.
    {"eof", "GwEOF_", "int GwEOF_();", classic_csrc::kCallEof, nullptr},
    {"LOF", "GwLOF_", "double GwLOF_();", classic_csrc::kCallLof, nullptr},
    // VAL reads &H and &O numbers too.
    {"VAL", "GwVAL_", "double GwVAL_();", classic_csrc::kCallVal, ClassicRadixReader},
};

}  // namespace

const char* ClassicCheckedCall(const std::string& routine) {
  constexpr unsigned kCount = sizeof kCalls / sizeof kCalls[0];
  static_assert(kCount <= 32, "one bit of ClassicState::calls each");
  for (unsigned i = 0; i < kCount; ++i) {
    const CheckedCall& c = kCalls[i];
    if (routine != c.routine) continue;
    // The argument helpers (GwInRange_: a whole number as GW-BASIC takes it,
    // Overflow past 16 bits, that must lie in lo..hi) come before the first.
    if (calls_written == 0) emit(out.ffun, "\n%s", classic_csrc::kCallArgs);
    if ((calls_written & (1u << i)) == 0) {
      emit(out.fout, "\n%s", c.declaration);
      emit(out.ffun, "\n%s", c.definition);
      if (c.helper) c.helper();
      calls_written |= 1u << i;
    }
    return c.name;
  }
  return nullptr;
}
